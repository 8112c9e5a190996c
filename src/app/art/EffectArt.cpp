#include "app/art/EffectArt.h"

#include <cmath>
#include <cstdint>

#include "app/art/MeshShapes.h"

namespace app::art {
namespace {

using glm::vec3;
constexpr float kPi = 3.14159265f;

// A small fixed dice, so every cloud of one name has the same lumps on every run.
struct Dice {
    std::uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>((state >> 8) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

void CloudPuff(MeshShapes& s, Dice dice, const vec3& light, const vec3& shade, bool flatBottom) {
    // A big lump in the middle, smaller ones to the sides and on top; the underside in shade.
    s.Sphere(Place({0, 0.3f, 0}, {1.7f, 1.2f, 1.3f}), light, 10, 7);
    for (int i = 0; i < 9; ++i) {
        const float x = dice.Range(-2.2f, 2.2f);
        const float r = 1.15f - std::abs(x) * 0.25f + dice.Range(-0.15f, 0.15f);
        const float y = dice.Range(0.0f, 0.7f) + (flatBottom ? 0.25f : 0.0f);
        s.Sphere(Place({x, y, dice.Range(-0.7f, 0.7f)}, vec3(r, r * 0.85f, r)), glm::mix(shade, light, dice.Range(0.55f, 1.0f)), 9, 6);
    }
    // A rain cloud hangs low and heavy: a row of squashed dark lumps along its underside.
    if (flatBottom)
        for (int i = 0; i < 5; ++i)
            s.Sphere(Place({-2.0f + static_cast<float>(i), -0.1f, dice.Range(-0.3f, 0.3f)}, {0.95f, 0.65f, 0.9f}), shade, 9, 5);
}

void Arrow(MeshShapes& s, float direction, const vec3& plate, const vec3& arrow) {
    // A round plate facing the camera (-z), the arrow standing proud of it towards the viewer.
    // Each layer stands proud of the one behind it, so no two faces share a depth and flicker.
    s.Cone(Place({0, 0, 0.06f}, {1.0f, 0.12f, 1.0f}, {-90, 0, 0}), plate, 20, 1.0f);
    s.Cone(Place({0, 0, 0.03f}, {0.84f, 0.12f, 0.84f}, {-90, 0, 0}), glm::mix(plate, vec3(1.0f), 0.25f), 20, 1.0f);
    s.SetSurface(kGlow);
    s.Box(Place({-0.02f * direction, 0, -0.12f}, {0.78f, 0.18f, 0.12f}), arrow);
    s.Box(Place({0.25f * direction, 0.16f, -0.12f}, {0.5f, 0.18f, 0.12f}, {0, 0, -45.0f * direction}), arrow);
    s.Box(Place({0.25f * direction, -0.16f, -0.12f}, {0.5f, 0.18f, 0.12f}, {0, 0, 45.0f * direction}), arrow);
    s.SetSurface(kPlain);
}

std::uint32_t HashOf(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

bool EffectArt::Names(const std::string& name) { return name.rfind("effect/", 0) == 0; }

ArtMesh EffectArt::Build(const std::string& name) {
    ArtMesh mesh;
    MeshShapes s(mesh);
    const std::string piece = Names(name) ? name.substr(7) : name;
    if (piece == "cloud_puff") {
        CloudPuff(s, Dice{HashOf(name)}, {1.0f, 1.0f, 1.0f}, {0.78f, 0.82f, 0.9f}, false);
    } else if (piece == "storm_cloud") {
        CloudPuff(s, Dice{HashOf(name)}, {0.66f, 0.69f, 0.76f}, {0.4f, 0.42f, 0.49f}, true);
    } else if (piece == "rain_streak") {
        // Thin and long along the fall, pale blue, brightest at its head.
        s.Box(Place({0, -0.3f, 0}, {0.05f, 0.6f, 0.05f}), {0.62f, 0.74f, 0.95f});
        s.Box(Place({0, 0.15f, 0}, {0.035f, 0.3f, 0.035f}), {0.5f, 0.6f, 0.8f});
    } else if (piece == "snowflake") {
        s.SetSurface(kGlow);
        for (int arm = 0; arm < 3; ++arm)
            s.Box(Place({0, 0, 0}, {0.3f, 0.05f, 0.05f}, {0, 0, 60.0f * static_cast<float>(arm)}), {0.95f, 0.97f, 1.0f});
        s.Sphere(Place({0, 0, 0}, vec3(0.06f)), {1.0f, 1.0f, 1.0f}, 5, 3);
    } else if (piece == "hailstone") {
        // Ice catches what light a storm has: it stays pale however dark the clouds above it are.
        s.SetSurface(kGlow);
        s.Sphere(Place({0, 0, 0}, vec3(0.1f)), {0.78f, 0.85f, 0.94f}, 6, 4);
        s.Sphere(Place({0.04f, 0.03f, -0.04f}, vec3(0.055f)), {0.95f, 0.97f, 1.0f}, 5, 3);
    } else if (piece == "sand_grain") {
        s.Box(Place({0, 0, 0}, vec3(0.16f, 0.1f, 0.12f), {20, 35, 10}), {0.86f, 0.7f, 0.45f});
    } else if (piece == "funnel_grain") {
        // A puff of grey-brown dust, flattened along the swirl.
        Dice dice{HashOf(name)};
        for (int i = 0; i < 3; ++i)
            s.Sphere(Place({dice.Range(-0.3f, 0.3f), dice.Range(-0.15f, 0.15f), dice.Range(-0.2f, 0.2f)},
                           vec3(dice.Range(0.3f, 0.5f), dice.Range(0.2f, 0.3f), dice.Range(0.25f, 0.4f))),
                     glm::mix(vec3(0.74f, 0.64f, 0.5f), vec3(0.9f, 0.82f, 0.66f), dice.Next()), 6, 4);
    } else if (piece == "bolt") {
        // Jagged from its top (y = 0) down to the ground (y = -10), with one fork; lit from inside.
        s.SetSurface(kGlow);
        Dice dice{HashOf(name) ^ 0x9e3779b9u};
        vec3 at{0, 0, 0};
        const vec3 colour{0.95f, 0.95f, 1.0f};
        for (int i = 0; i < 9; ++i) {
            const vec3 next{at.x + dice.Range(-0.9f, 0.9f), -10.0f * static_cast<float>(i + 1) / 9.0f, at.z + dice.Range(-0.3f, 0.3f)};
            const vec3 mid = (at + next) * 0.5f;
            const float len = glm::length(next - at);
            const float lean = glm::degrees(std::atan2(next.x - at.x, at.y - next.y));
            s.Box(Place(mid, {0.16f, len, 0.16f}, {0, 0, lean}), colour);
            s.Box(Place(mid, {0.36f, len * 0.9f, 0.06f}, {0, 0, lean}), {0.6f, 0.65f, 1.0f});
            if (i == 3) {
                vec3 fork = next;
                for (int j = 0; j < 3; ++j) {
                    const vec3 end{fork.x + 0.8f + dice.Range(0.0f, 0.6f), fork.y - 1.1f, fork.z};
                    s.Box(Place((fork + end) * 0.5f, {0.1f, glm::length(end - fork), 0.1f},
                                {0, 0, glm::degrees(std::atan2(end.x - fork.x, fork.y - end.y))}),
                          colour);
                    fork = end;
                }
            }
            at = next;
        }
    } else if (piece == "aurora_ribbon") {
        // One strip of the curtain: 1 wide, 6 tall, brightest at the foot, fading upwards in steps.
        s.SetSurface(kGlow);
        for (int band = 0; band < 4; ++band) {
            const float y = static_cast<float>(band) * 1.5f;
            const float fade = 1.0f - static_cast<float>(band) * 0.22f;
            s.Box(Place({0, y + 0.75f, 0}, {1.0f, 1.5f, 0.08f}), vec3(fade));
        }
    } else if (piece == "loading_icon") {
        // A ring of twelve dots, each a little fainter, so the ring reads as a spinning tail.
        s.SetSurface(kGlow);
        for (int i = 0; i < 12; ++i) {
            const float a = kPi * 0.5f - static_cast<float>(i) * (2.0f * kPi / 12.0f);
            const float shade = 1.0f - static_cast<float>(i) * 0.07f;
            s.Sphere(Place({std::cos(a), std::sin(a), 0}, vec3(0.17f - static_cast<float>(i) * 0.008f)), vec3(shade, shade, 1.0f), 6, 4);
        }
    } else if (piece == "back_button") {
        Arrow(s, -1.0f, {0.2f, 0.42f, 0.75f}, {1.0f, 1.0f, 1.0f});
    } else if (piece == "next_button") {
        Arrow(s, 1.0f, {0.85f, 0.5f, 0.15f}, {1.0f, 1.0f, 1.0f});
    } else {
        s.Box(Place({0, 0, 0}, vec3(0.3f)), {0.5f, 0.5f, 0.5f});
    }
    MeshShapes::Finish(mesh);
    return mesh;
}

}  // namespace app::art
