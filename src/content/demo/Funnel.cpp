/*
 * Places grains on a spiral round a swaying axis and moves the whole object to and fro. Start
 * gives each grain a random angle, height, spread and pace; Update raises and turns it, then takes
 * the centre from AxisAt and the distance from RadiusAt.
 */
#include "content/demo/Funnel.h"

#include <algorithm>
#include <cmath>

#include "content/demo/EffectPieces.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace content::demo {
namespace {
constexpr float kTau = 6.2831853f;
}

void Funnel::Start() {
    using engine::Random;
    // Update sets the position from home_ each time, so a position set elsewhere after Start is
    // overwritten.
    home_ = transform().localPosition;
    for (int i = 0; i < count; ++i) {
        Grain g{nullptr, Random::Range(0.0f, kTau), Random::Range(0.0f, height), Random::Range(0.75f, 1.15f),
                Random::Range(0.7f, 1.3f)};
        g.object = AddPiece(asset, &gameObject(), glm::vec3(0.0f), Random::Range(minScale, maxScale));
        grains_.push_back(g);
    }
    Update();  // the first frame already shows the funnel, not a heap of grains at its foot
}

glm::vec3 Funnel::AxisAt(float h) const {
    const float t = static_cast<float>(time_);
    // Squaring keeps the foot still: halfway up the bend is a quarter, and at the top it is full.
    const float bend = (h / height) * (h / height);
    return {sway * bend * std::sin(kTau * t / swayPeriod + h * 0.18f), h,
            sway * 0.5f * bend * std::cos(kTau * t / (swayPeriod * 1.3f))};
}

float Funnel::RadiusAt(float h) const {
    const float s = std::clamp(h / height, 0.0f, 1.0f);
    // With the defaults, half height gives 0.5 + 0.7875 + 0.675 = 1.9625, and the top gives 5.
    return footRadius + (topRadius - footRadius) * s * s * 0.7f + (topRadius - footRadius) * s * 0.3f;
}

void Funnel::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime);
    time_ += dt;
    const float t = static_cast<float>(time_);
    transform().localPosition = home_ + glm::vec3(wander * std::sin(kTau * t / wanderPeriod), 0.0f, 0.0f);
    for (Grain& g : grains_) {
        g.h += rise * g.pace * dt;
        if (g.h >= height) {
            // Subtracting the height keeps the overshoot, so a grain that reaches 13.05 goes on
            // from 0.05 with no jolt in the flow.
            g.h -= height;
            g.angle = engine::Random::Range(0.0f, kTau);
            ++recycled_;
        }
        // Narrow at the foot, the wind is fastest: the angle turns quicker there.
        const float s = g.h / height;
        // A spin of 2.6 gives 3.64 radians a second at the foot and 1.56 at the top.
        g.angle += spin * (1.4f - 0.8f * s) * dt;
        const float r = RadiusAt(g.h) * g.spread;
        g.object->transform().localPosition = AxisAt(g.h) + glm::vec3(std::cos(g.angle) * r, 0.0f, std::sin(g.angle) * r);
        g.object->transform().SetLocalEulerAngles({0.0f, -glm::degrees(g.angle), t * 90.0f * g.pace});
    }
}

std::vector<engine::GameObject*> Funnel::grains() const {
    std::vector<engine::GameObject*> out;
    for (const Grain& g : grains_) out.push_back(g.object);
    return out;
}

}  // namespace content::demo
