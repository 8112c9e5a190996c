/*
 * Builds every model in code from its asset name, with no model files read here. ParseAssetName
 * turns a name into an AssetKey (kind, kind of dragon, stage, environment, variant), and Build
 * switches on that key to a builder that adds shapes through a MeshShapes bound to the mesh it
 * returns. MeshShapes keeps a current part and surface, so the order of SetPart and SetSurface
 * calls decides what later shapes hang from and how they are lit. Scattered details come from a
 * Dice seeded by the key or by a constant, so a model looks the same each time it is built. A name
 * that matches no word becomes a box coloured from its hash.
 */
#include "app/art/AssetArt.h"

#include "app/art/EffectArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "app/art/MeshShapes.h"

namespace app::art {
namespace {

using glm::vec3;

// The cast to unsigned char is needed because tolower is undefined for negative values other than
// EOF, which a plain char can hold for bytes above 127.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Matches anywhere in the name and minds case, so the name must have been through Lower and the
// piece must be written in lower case.
bool Has(const std::string& lower, const char* piece) { return lower.find(piece) != std::string::npos; }

// A small deterministic generator, so the same environment always has its props in the same places.
struct Dice {
    // The seed is the whole state, and each draw moves it on. Adding, removing or reordering a
    // draw therefore changes all the numbers after it, and with them the props placed later.
    std::uint32_t state;
    // One step of a linear congruential generator; the unsigned product wraps at 32 bits, as it
    // should. The low bits of such a generator repeat soonest, so the lowest 8 are dropped, and
    // the other 24 fit a float exactly, giving a value from 0 up to but not including 1.
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    // Scales one draw to run from a to b, so Range(14, 26) on a draw of 0.5 gives 20.
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

// 32-bit FNV-1a. Unlike std::hash its result is fixed by the algorithm, so the colours and
// variants picked from a name stay the same from one run or library to the next.
std::uint32_t Hash(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// A blend from a at t = 0 to b at t = 1; t is not clamped, so callers keep it in that range.
vec3 Mix(const vec3& a, const vec3& b, float t) { return a + (b - a) * t; }

constexpr vec3 kEyeWhite{0.97f, 0.97f, 0.95f};
constexpr vec3 kPupil{0.08f, 0.07f, 0.1f};

// Leaves kEyes as the current part, so a caller must set the part again before it adds anything
// that is not an eye.
void Eyes(MeshShapes& s, float y, float z, float spread, float size) {
    s.SetPart(kEyes);
    for (float side : {-1.0f, 1.0f}) {
        // White, pupil and glint each sit further forward than the one before, their centres at z,
        // z + 0.75 size and z + 1.15 size, so the smaller ones show in front of the larger.
        s.Sphere(Place({side * spread, y, z}, vec3(size)), kEyeWhite, 8, 6);
        s.Sphere(Place({side * spread * 1.05f, y + size * 0.1f, z + size * 0.75f}, vec3(size * 0.55f)), kPupil, 6, 4);
        // The glint's shift of 0.15 size is not multiplied by side, so both eyes shine on the same
        // side, as they would under one light.
        s.Sphere(Place({side * spread * 1.05f + size * 0.15f, y + size * 0.35f, z + size * 1.15f}, vec3(size * 0.16f)),
                 vec3(1.0f), 4, 3);
    }
}

// Environment dress worn by a grown dragon, placed from its head and neck.
void Dress(MeshShapes& s, int environment, const vec3& head, float headSize, const vec3& neck, const vec3& chest) {
    // The case numbers are those EnvironmentOfName returns. Positions are in the dragon's unscaled
    // space, so Dragon must call this before it scales the mesh.
    s.SetPart(kDress);
    switch (environment) {
        case 2: {  // winter: a striped scarf and a cap of snow
            const vec3 red{0.85f, 0.12f, 0.15f}, white{0.95f, 0.95f, 0.97f};
            // Ten boxes stand in a ring of radius 0.42, 36 degrees apart, each turned by its own
            // angle to lie along the ring. The gap between centres is about 0.26, less than a
            // box's width of 0.3, so the scarf closes without holes.
            for (int i = 0; i < 10; ++i) {
                const float a = i / 10.0f * glm::two_pi<float>();
                s.Box(Place(neck + vec3(std::sin(a) * 0.42f, 0, std::cos(a) * 0.42f), {0.3f, 0.22f, 0.3f},
                            {0, glm::degrees(a), 0}),
                      i % 2 ? red : white);
            }
            s.Box(Place(neck + vec3(0.25f, -0.35f, 0.4f), {0.2f, 0.6f, 0.08f}, {10, 0, 15}), red);
            s.Sphere(Place(head + vec3(0, headSize * 0.85f, -0.05f), {headSize * 0.75f, headSize * 0.3f, headSize * 0.75f}),
                     white, 8, 4);
            break;
        }
        case 3: {  // valentine: a heart on the chest, two over the head
            s.Heart(Place(chest, vec3(0.5f), {0, 0, 0}), {0.92f, 0.16f, 0.35f});
            s.Heart(Place(head + vec3(-0.35f, headSize * 1.5f, 0), vec3(0.28f), {0, 0, -15}), {1.0f, 0.45f, 0.6f});
            s.Heart(Place(head + vec3(0.4f, headSize * 1.8f, 0), vec3(0.22f), {0, 0, 15}), {0.95f, 0.2f, 0.4f});
            break;
        }
        case 4: {  // easter: long ears and a bow
            for (float side : {-1.0f, 1.0f}) {
                s.Sphere(Place(head + vec3(side * 0.22f, headSize * 1.35f, -0.1f), {0.12f, 0.45f, 0.08f}, {0, 0, side * -12}),
                         {0.98f, 0.96f, 0.96f}, 6, 5);
                s.Sphere(Place(head + vec3(side * 0.22f, headSize * 1.35f, -0.04f), {0.07f, 0.35f, 0.05f}, {0, 0, side * -12}),
                         {0.98f, 0.7f, 0.8f}, 6, 5);
            }
            s.Cone(Place(neck + vec3(-0.18f, 0, 0.35f), {0.16f, 0.22f, 0.12f}, {0, 0, 90}), {0.55f, 0.8f, 0.98f}, 4);
            s.Cone(Place(neck + vec3(0.18f, 0, 0.35f), {0.16f, 0.22f, 0.12f}, {0, 0, -90}), {0.55f, 0.8f, 0.98f}, 4);
            break;
        }
        case 5: {  // cinco: a wide straw hat with a red band
            const vec3 straw{0.93f, 0.8f, 0.38f};
            s.Cone(Place(head + vec3(0, headSize * 0.8f, -0.05f), {headSize * 2.1f, 0.08f, headSize * 2.1f}), straw, 12, 1.0f);
            s.Cone(Place(head + vec3(0, headSize * 0.85f, -0.05f), {headSize * 0.75f, headSize * 0.9f, headSize * 0.75f}),
                   straw, 10, 0.45f);
            s.Cone(Place(head + vec3(0, headSize * 0.88f, -0.05f), {headSize * 0.78f, 0.12f, headSize * 0.78f}),
                   {0.85f, 0.15f, 0.1f}, 10, 1.0f);
            break;
        }
        case 6: {  // halloween: a pointed witch's hat
            const vec3 hat{0.22f, 0.1f, 0.3f};
            s.Cone(Place(head + vec3(0, headSize * 0.8f, -0.05f), {headSize * 1.6f, 0.06f, headSize * 1.6f}), hat, 12, 1.0f);
            s.Cone(Place(head + vec3(0, headSize * 0.83f, -0.05f), {headSize * 0.7f, headSize * 2.0f, headSize * 0.7f},
                         {-12, 0, 0}),
                   hat, 10);
            s.Cone(Place(head + vec3(0, headSize * 0.86f, -0.05f), {headSize * 0.72f, 0.14f, headSize * 0.72f}),
                   {0.95f, 0.55f, 0.1f}, 10, 1.0f);
            break;
        }
        default:
            break;
    }
}

// Proportions are worked out first in an unscaled space with the feet at y = 0, the parts are
// built around those points, and the whole is scaled last. Parts may be added in any order, as
// long as SetPart comes before the shapes that belong to it.
ArtMesh Dragon(const AssetKey& key) {
    ArtMesh mesh;
    mesh.skinned = true;
    MeshShapes s(mesh);
    const auto c = AssetArt::ColoursOfKind(key.kindId);
    // ParseWhole gives dragons a stage from 1 to 5, but Build also takes a key from a caller, so
    // other values are brought into the range the proportions below are made for.
    const int stage = std::clamp(key.stage, 1, 5);
    const float g = (stage - 1) / 4.0f;  // 0 for a hatchling, 1 for an elder

    // A hatchling is mostly head; an elder is long, horned and winged.
    const float headSize = 0.62f - 0.12f * g;
    // With g = 0 the head's centre is at y 2.15 and z 0.95, with g = 1 at y 2.6 and z 1.3. Body,
    // neck and head move apart together, so a change to one of these formulas shows in every part
    // placed from them.
    const vec3 bodyAt{0, 1.15f, 0}, bodySize{0.78f, 0.72f, 0.95f + 0.35f * g};
    const vec3 neck{0, 1.65f + 0.25f * g, 0.65f + 0.2f * g};
    const vec3 head{0, 2.15f + 0.45f * g, 0.95f + 0.35f * g};

    s.SetPart(kBody);
    s.Sphere(Place(bodyAt, bodySize), c.body, 10, 7);
    s.Sphere(Place(bodyAt + vec3(0, -0.12f, 0.3f), bodySize * vec3(0.75f, 0.7f, 0.75f)), c.belly, 8, 6);
    const int spikes = 2 + stage;
    // The spikes run from front to back along the body: stage 1 has three, at 0.6, -0.1 and -0.8
    // of bodySize.z. The further a spike is from the middle, the lower it is set, to follow the
    // curve of the back.
    for (int i = 0; i < spikes; ++i) {
        const float t = spikes == 1 ? 0.5f : static_cast<float>(i) / (spikes - 1);
        const float z = glm::mix(0.6f, -0.8f, t) * bodySize.z;
        s.Cone(Place({0, bodyAt.y + bodySize.y * 0.92f - std::abs(z) * 0.15f, z}, {0.1f, 0.18f + 0.12f * g, 0.16f}, {-20, 0, 0}),
               c.horn, 4);
    }

    // The neck belongs to the head part, so it swings with the head about the pivot set further
    // down instead of staying behind with the body.
    s.SetPart(kHead);
    // The cone is tilted from upright by the angle of the line from body to neck point. For a
    // hatchling that line rises 0.5 and goes forward 0.65, which gives about 52 degrees and a
    // length of 0.82; the extra 0.4 carries the neck on into the head.
    s.Cone(Place(bodyAt + vec3(0, 0.3f, 0.55f), {0.32f, glm::length(neck - bodyAt) + 0.4f, 0.32f},
                 {glm::degrees(std::atan2(neck.z - bodyAt.z, neck.y - bodyAt.y)), 0, 0}),
           c.body, 8, 0.75f);
    s.Sphere(Place(head, vec3(headSize, headSize * 0.9f, headSize)), c.body, 10, 7);
    s.Sphere(Place(head + vec3(0, -headSize * 0.32f, headSize * 0.75f), {headSize * 0.55f, headSize * 0.4f, headSize * 0.6f}),
             Mix(c.body, c.belly, 0.5f), 8, 5);
    for (float side : {-1.0f, 1.0f})
        s.Box(Place(head + vec3(side * headSize * 0.18f, -headSize * 0.2f, headSize * 1.3f), vec3(0.05f)), kPupil);
    // Horns grow with every stage; a hatchling has only nubs.
    const float hornLength = 0.12f + 0.22f * stage;
    // Multiplying the sideways lean by side mirrors the horns. Their length runs from 0.34 at
    // stage 1 to 1.22 at stage 5.
    for (float side : {-1.0f, 1.0f}) {
        s.Cone(Place(head + vec3(side * headSize * 0.45f, headSize * 0.6f, -headSize * 0.2f),
                     {0.09f + 0.02f * stage, hornLength, 0.09f + 0.02f * stage}, {-35, 0, side * -18}),
               c.horn, 6);
        // Stages 4 and 5 get a second pair lower on the head, leaning further back and out, at 55
        // percent of the main horns' length: 0.55 at stage 4, where the main ones are 1.0 long.
        if (stage >= 4)
            s.Cone(Place(head + vec3(side * headSize * 0.8f, headSize * 0.15f, -headSize * 0.4f), {0.06f, hornLength * 0.55f, 0.06f},
                         {-70, 0, side * -50}),
                   c.horn, 5);
    }
    Eyes(s, head.y + headSize * 0.22f, head.z + headSize * 0.66f, headSize * 0.42f, headSize * (0.26f + 0.05f * g));
    // Set between the two eyes and close to their height, so that a movement about this pivot
    // keeps them in their place on the face.
    mesh.pivots[kEyes] = head + vec3(0, headSize * 0.25f, headSize * 0.7f);

    const float legLength = 0.8f + 0.15f * g;
    // Hips are set at a height of legLength, so taking legLength off again puts the feet at y = 0.
    // The order of the corners must match that of legs below, since one index reads both.
    const vec3 hips[4] = {{-0.45f, legLength, 0.45f * bodySize.z}, {0.45f, legLength, 0.45f * bodySize.z},
                          {-0.45f, legLength, -0.5f * bodySize.z}, {0.45f, legLength, -0.5f * bodySize.z}};
    const Bone legs[4] = {kLegFrontLeft, kLegFrontRight, kLegBackLeft, kLegBackRight};
    for (int i = 0; i < 4; ++i) {
        s.SetPart(legs[i]);
        // The leg is 0.15 longer than the hip is high, so its top ends inside the body and no gap
        // opens at the joint.
        s.Cone(Place(hips[i] - vec3(0, legLength, 0), {0.17f, legLength + 0.15f, 0.17f}), c.body, 7, 1.25f);
        // The offset is subtracted, so its negative z moves the foot forward: the foot is centred
        // 0.07 above the ground and 0.1 in front of the hip. The toes below use the same trick and
        // end up 0.32 in front.
        s.Box(Place(hips[i] - vec3(0, legLength - 0.07f, -0.1f), {0.32f, 0.14f, 0.42f}), c.belly);
        for (float toe : {-0.1f, 0.0f, 0.1f})
            s.Cone(Place(hips[i] - vec3(-toe, legLength - 0.05f, -0.32f), {0.04f, 0.12f, 0.04f}, {90, 0, 0}), c.horn, 4);
        mesh.pivots[legs[i]] = hips[i];
    }

    // Wings: stubs on a hatchling, sails on an elder. Both faces are drawn, so a wing reads from either side.
    const float span = 0.45f + 0.45f * stage;
    for (float side : {-1.0f, 1.0f}) {
        const Bone bone = side < 0 ? kWingLeft : kWingRight;
        s.SetPart(bone);
        // The five corners grow with span, which is 0.9 at stage 1 and 2.7 at stage 5, while the
        // root stays on the body. Triangles that meet along an edge use the same corners, so the
        // sail has no cracks when a corner is moved.
        const vec3 root{side * 0.45f, bodyAt.y + bodySize.y * 0.6f, 0.15f};
        const vec3 elbow = root + vec3(side * span * 0.6f, span * 0.45f, -0.1f);
        const vec3 tip = root + vec3(side * span, span * 0.25f, -0.5f * span);
        const vec3 back = root + vec3(side * span * 0.45f, -0.1f, -0.7f * span);
        const vec3 mid = root + vec3(side * span * 0.8f, -0.05f, -0.65f * span);
        const vec3 faces[3][3] = {{root, elbow, back}, {elbow, mid, back}, {elbow, tip, mid}};
        for (const auto& f : faces) {
            // The second triangle swaps the last two corners to face the other way. Mirroring by
            // side also reverses the winding, so drawing both spares the code from telling left
            // from right here.
            s.Triangle(f[0], f[1], f[2], c.wing);
            s.Triangle(f[0], f[2], f[1], c.wing);
        }
        // A strut along the wing's front edge from root to elbow. Its lean is atan2(0.6, 0.45),
        // about 53 degrees whatever the span, and the minus sign is there because a positive turn
        // about z would lean it towards negative x.
        s.Cone(Place(root, {0.06f, glm::length(elbow - root), 0.06f}, {0, 0, side * -glm::degrees(std::atan2(span * 0.6f, span * 0.45f))}),
               c.horn, 4);
        mesh.pivots[bone] = root;
    }

    s.SetPart(kTail);
    const int tailPieces = 2 + stage;
    // The point where the next piece begins. The pivot is taken from its first value, before the
    // loop moves it on, so the whole tail swings from where it meets the body.
    vec3 at = bodyAt + vec3(0, -0.05f, -bodySize.z * 0.85f);
    mesh.pivots[kTail] = at;
    float radius = 0.3f;
    for (int i = 0; i < tailPieces; ++i) {
        const float length = 0.35f + 0.05f * stage;
        // Each piece is tilted 6 degrees more than the last, so the tail curves downwards. It is
        // 0.05 longer than the step to the next piece, and its top ratio of 0.72 is close to the
        // 0.75 by which the radius shrinks, so the pieces join almost smoothly.
        s.Cone(Place(at, {radius, length + 0.05f, radius}, {-100 - 6.0f * i, 0, 0}), c.body, 7, 0.72f);
        at += vec3(0, -0.04f - 0.02f * i, -length);
        radius *= 0.75f;
    }
    // After the loop the point stands at the end of the last piece, which is where the tip goes.
    s.Cone(Place(at, {0.22f, 0.35f, 0.07f}, {-95, 0, 0}), c.horn, 4);

    Dress(s, key.environment, head, headSize, neck, bodyAt + vec3(0, 0.1f, bodySize.z * 0.95f));
    // The head turns about the neck point, and the dress has the same pivot, so a hat or scarf
    // given the head's rotation keeps its place on the head.
    mesh.pivots[kHead] = neck;
    mesh.pivots[kBody] = bodyAt;
    mesh.pivots[kDress] = neck;

    // The stage sets the size: a hatchling stands knee-high to an elder. The head ends where the scene
    // expects it, 2 + 0.8 per stage tall, since fruit flies to it.
    const float scale = (2.0f + 0.8f * stage) / (head.y + headSize * 0.9f);
    // At stage 1 the top of the head is at 2.15 + 0.9 * 0.62 = 2.708, so the scale is 2.8 / 2.708,
    // about 1.03; at stage 5 it is 6 / 3.05, about 1.97. Horns and hats rise above the height this
    // sets. The pivots need the same scale as the vertices, or the limbs would turn about points
    // away from their joints.
    for (Vertex& v : mesh.vertices) v.position *= scale;
    for (vec3& p : mesh.pivots) p *= scale;
    return mesh;
}

// The shell is built and narrowed first, and the spots are then placed on the narrowed shape.
// Spots added before the narrowing loop would be squeezed by it as well.
ArtMesh Egg(const AssetKey& key) {
    ArtMesh mesh;
    MeshShapes s(mesh);
    const auto c = AssetArt::ColoursOfKind(key.kindId);
    s.SetPart(kBody, kShell);
    const vec3 shell = Mix(c.body, vec3(1.0f), 0.55f);
    const std::size_t first = mesh.vertices.size();
    s.Sphere(Place({0, 0.95f, 0}, {0.68f, 0.95f, 0.68f}), shell, 14, 10);
    // An egg is narrower at its top.
    for (std::size_t i = first; i < mesh.vertices.size(); ++i) {
        Vertex& v = mesh.vertices[i];
        // The width is unchanged up to the middle at y = 0.95 and falls in a straight line to 0.78
        // of itself at the top, y = 1.9. Halfway up the upper half, at 1.425, the factor is 0.89.
        const float k = v.position.y > 0.95f ? 1.0f - 0.22f * (v.position.y - 0.95f) / 0.95f : 1.0f;
        v.position.x *= k;
        v.position.z *= k;
    }
    // Seeded from the kind alone, so eggs of one kind have the same spots whatever their
    // environment.
    Dice dice{static_cast<std::uint32_t>(key.kindId * 7919 + 17)};
    for (int i = 0; i < 9; ++i) {
        const float a = dice.Range(0, glm::two_pi<float>()), y = dice.Range(0.45f, 1.55f);
        // The radius of the shell at height y, from the sphere's cross-section and the same
        // narrowing as above; change both together. At y = 1.425 it is 0.66 * 0.866 * 0.89, about
        // 0.51. Using 0.66 where the shell has 0.68 sinks the spots' centres just under the
        // surface.
        const float r = 0.66f * std::sin(std::acos(std::clamp((y - 0.95f) / 0.95f, -1.0f, 1.0f))) *
                        (y > 0.95f ? 1.0f - 0.22f * (y - 0.95f) / 0.95f : 1.0f);
        s.Sphere(Place({std::cos(a) * r, y, std::sin(a) * r}, vec3(dice.Range(0.08f, 0.15f))), Mix(c.body, c.wing, 0.4f), 6, 4);
    }
    // The nest is scaled by the same 1.6, so the two keep fitting only if both factors change
    // together.
    for (Vertex& v : mesh.vertices) v.position *= 1.6f;
    MeshShapes::Finish(mesh);
    return mesh;
}

ArtMesh Nest() {
    ArtMesh mesh;
    MeshShapes s(mesh);
    s.SetPart(kRoot);
    s.Cone(Place({0, 0.0f, 0}, {1.0f, 0.2f, 1.0f}), {0.62f, 0.48f, 0.25f}, 12, 1.0f);
    Dice dice{99};
    for (int layer = 0; layer < 3; ++layer)
        for (int i = 0; i < 16; ++i) {
            // The twigs of a layer are 22.5 degrees apart and each layer is turned 0.2 radians,
            // about 11.5 degrees, further than the one below, so its twigs lie over the gaps.
            const float a = i / 16.0f * glm::two_pi<float>() + layer * 0.2f;
            const float r = 0.95f + layer * 0.08f;
            const vec3 brown = Mix({0.45f, 0.3f, 0.15f}, {0.7f, 0.55f, 0.3f}, dice.Next());
            // The twig is long in x, and a turn of 90 degrees less its angle on the ring lays it
            // along the ring: the one at angle 0, out on the x axis, points along z. The random
            // turns come on top of that.
            s.Box(Place({std::cos(a) * r, 0.12f + layer * 0.13f, std::sin(a) * r}, {0.5f, 0.1f, 0.12f},
                        {dice.Range(-15, 15), -glm::degrees(a) + 90 + dice.Range(-20, 20), dice.Range(-20, 20)}),
                  brown);
        }
    for (Vertex& v : mesh.vertices) v.position *= 1.6f;  // the egg sits in it
    return mesh;
}

ArtMesh Fruit(int variant) {
    ArtMesh mesh;
    MeshShapes s(mesh);
    s.SetPart(kRoot);
    // In C++ the remainder keeps the sign of the left side, so 3 is added before the second one. A
    // variant of -1 gives 2, a plum, and 3 gives 0, an apple.
    switch (((variant % 3) + 3) % 3) {
        case 0:  // apple
            s.Sphere(Place({0, 0, 0}, {0.4f, 0.36f, 0.4f}), {0.85f, 0.12f, 0.1f}, 10, 7);
            s.Cone(Place({0, 0.3f, 0}, {0.03f, 0.2f, 0.03f}), {0.4f, 0.25f, 0.1f}, 4, 1.0f);
            s.Sphere(Place({0.1f, 0.42f, 0}, {0.12f, 0.03f, 0.06f}, {0, 0, 25}), {0.3f, 0.7f, 0.2f}, 5, 3);
            break;
        case 1:  // pear
            s.Sphere(Place({0, -0.08f, 0}, {0.34f, 0.32f, 0.34f}), {0.75f, 0.85f, 0.3f}, 10, 7);
            s.Sphere(Place({0, 0.22f, 0}, {0.2f, 0.26f, 0.2f}), {0.75f, 0.85f, 0.3f}, 8, 6);
            s.Cone(Place({0, 0.4f, 0}, {0.03f, 0.18f, 0.03f}, {0, 0, 10}), {0.4f, 0.25f, 0.1f}, 4, 1.0f);
            break;
        default:  // plum
            s.Sphere(Place({0, 0, 0}, {0.33f, 0.36f, 0.33f}), {0.45f, 0.15f, 0.45f}, 10, 7);
            s.Cone(Place({0, 0.3f, 0}, {0.025f, 0.15f, 0.025f}), {0.35f, 0.25f, 0.1f}, 4, 1.0f);
            s.Sphere(Place({-0.1f, 0.4f, 0}, {0.14f, 0.03f, 0.06f}, {0, 0, -25}), {0.3f, 0.65f, 0.25f}, 5, 3);
            break;
    }
    // Fruit flies at a fifth of its size; drawn at this scale it reads at a glance beside the dragon.
    for (Vertex& v : mesh.vertices) v.position *= 3.0f;
    return mesh;
}

ArtMesh Hand() {
    ArtMesh mesh;
    MeshShapes s(mesh);
    const vec3 glove{0.98f, 0.96f, 0.92f}, cuff{0.3f, 0.55f, 0.95f};
    s.Box(Place({0, 0.2f, 0}, {0.5f, 0.45f, 0.22f}), glove);
    // Turned 180 degrees about x so that it hangs down: from y = -0.05 it reaches to about -0.6,
    // the lowest point of the model, which is where the hand points.
    s.Cone(Place({-0.12f, -0.05f, 0}, {0.09f, 0.55f, 0.09f}, {180, 0, 0}), glove, 6, 1.0f);  // pointing finger
    for (float x : {0.0f, 0.12f, 0.22f}) s.Box(Place({x, -0.05f, 0.06f}, {0.11f, 0.16f, 0.16f}), glove);
    s.Box(Place({-0.3f, 0.22f, 0.04f}, {0.12f, 0.28f, 0.12f}, {0, 0, 30}), glove);
    s.Cone(Place({0, 0.42f, 0}, {0.3f, 0.25f, 0.16f}), cuff, 8, 1.0f);
    return mesh;
}

// Body, head and eyes are separate parts so they can be moved. The body's pivot is left at the
// origin, at its feet. Eyes comes last among the shapes because it changes the current part.
ArtMesh Speaker() {
    ArtMesh mesh;
    mesh.skinned = true;
    MeshShapes s(mesh);
    s.SetPart(kBody);
    s.Cone(Place({0, 0, 0}, {0.55f, 1.3f, 0.55f}), {0.25f, 0.45f, 0.3f}, 10, 0.45f);
    s.SetPart(kHead);
    s.Sphere(Place({0, 1.6f, 0}, vec3(0.38f)), {0.96f, 0.8f, 0.65f}, 10, 7);
    s.Sphere(Place({0, 1.35f, 0.2f}, {0.32f, 0.3f, 0.2f}), {0.95f, 0.95f, 0.95f}, 8, 5);  // beard
    s.Cone(Place({0, 1.85f, 0}, {0.5f, 0.12f, 0.5f}), {0.55f, 0.35f, 0.2f}, 10, 1.0f);
    s.Cone(Place({0, 1.9f, 0}, {0.3f, 0.35f, 0.3f}), {0.55f, 0.35f, 0.2f}, 10, 0.8f);
    Eyes(s, 1.68f, 0.3f, 0.13f, 0.07f);
    mesh.pivots[kEyes] = {0, 1.68f, 0.32f};
    mesh.pivots[kHead] = {0, 1.3f, 0};
    return mesh;
}

ArtMesh Cloud(int variant) {
    ArtMesh mesh;
    MeshShapes s(mesh);
    // The variant is the seed; ParseWhole picks one from 0 to 6 by the name's hash, so clouds
    // under different names can have up to seven shapes.
    Dice dice{static_cast<std::uint32_t>(variant * 31 + 5)};
    for (int i = 0; i < 7; ++i)
        s.Sphere(Place({dice.Range(-1.6f, 1.6f), dice.Range(-0.2f, 0.5f), dice.Range(-0.6f, 0.6f)}, vec3(dice.Range(0.6f, 1.1f))),
                 Mix({0.9f, 0.92f, 0.96f}, vec3(1.0f), dice.Next()), 8, 6);
    return mesh;
}

ArtMesh Tornado() {
    ArtMesh mesh;
    MeshShapes s(mesh);
    for (int i = 0; i < 12; ++i) {
        // Rings are 0.55 apart but 0.6 high, so they overlap. The last argument of Cone makes a
        // ring's top as wide as the next ring's foot: the first goes from 0.25 to 0.41, a ratio of
        // 1.64. Change the growth of 0.16 in both places.
        const float y = i * 0.55f, r = 0.25f + i * 0.16f;
        s.Cone(Place({std::sin(i * 0.7f) * 0.25f, y, 0}, {r, 0.6f, r}, {0, i * 17.0f, 0}),
               Mix({0.45f, 0.43f, 0.4f}, {0.75f, 0.73f, 0.7f}, i / 12.0f), 9, (r + 0.16f) / r);
    }
    return mesh;
}

ArtMesh Spinner() {
    ArtMesh mesh;
    MeshShapes s(mesh);
    s.SetSurface(kGlow);
    for (int i = 0; i < 12; ++i) {
        const float a = i / 12.0f * glm::two_pi<float>();
        // A turn of a + 90 degrees points the bar's long side at the middle, like a spoke. The
        // angle is divided by 12 so the last bar does not land on the first, the colour by 11 so
        // the last bar reaches the full end colour.
        s.Box(Place({std::cos(a), std::sin(a), 0}, {0.18f, 0.45f, 0.18f}, {0, 0, glm::degrees(a) + 90}),
              Mix({0.2f, 0.4f, 0.9f}, {1.0f, 0.75f, 0.2f}, i / 11.0f));
    }
    return mesh;
}

ArtMesh Unknown(const std::string& name) {
    ArtMesh mesh;
    MeshShapes s(mesh);
    // Three base-7 digits of the hash become the colour channels, from 0.4 to 0.9, so the box is
    // not black under any name. A hash of 100 gives digits 2, 0 and 2, so 0.57, 0.4 and 0.57. The
    // turn stays below 90 degrees because a square box looks the same again after that.
    const std::uint32_t h = Hash(name);
    s.Box(Place({0, 0.5f, 0}, vec3(1.0f), {0, static_cast<float>(h % 90), 0}),
          {0.4f + (h % 7) / 12.0f, 0.4f + (h / 7 % 7) / 12.0f, 0.4f + (h / 49 % 7) / 12.0f});
    return mesh;
}

// --- environments -------------------------------------------------------------------------------------

void Tree(MeshShapes& s, const vec3& at, float size, const vec3& leaves, bool snowy) {
    s.Cone(Place(at, {0.25f * size, 1.2f * size, 0.25f * size}), {0.45f, 0.3f, 0.18f}, 6, 0.7f);
    for (int i = 0; i < 3; ++i) {
        // The three cones start at 1.0, 1.8 and 2.6 times size and are 1.4 times size high, so
        // each reaches 0.6 into the next and the trunk stays covered.
        const float y = (1.0f + i * 0.8f) * size, r = (1.5f - i * 0.35f) * size;
        s.Cone(Place(at + vec3(0, y, 0), {r, 1.4f * size, r}), leaves, 8);
        // At 0.85 up, the leaves have narrowed to about 0.39 of r, and the cap starts at 0.42 and
        // ends a little above the tip. It thus lies just outside the leaves instead of sharing
        // their surface.
        if (snowy) s.Cone(Place(at + vec3(0, y + 0.85f * size, 0), {r * 0.42f, 0.58f * size, r * 0.42f}), vec3(0.96f), 8);
    }
}

void RoundTree(MeshShapes& s, const vec3& at, float size, const vec3& leaves) {
    s.Cone(Place(at, {0.28f * size, 1.8f * size, 0.28f * size}), {0.45f, 0.3f, 0.18f}, 6, 0.7f);
    s.Sphere(Place(at + vec3(0, 2.4f * size, 0), vec3(1.3f * size)), leaves, 8, 6);
    // A smaller, slightly darker ball to one side breaks the round outline and gives the crown
    // some depth.
    s.Sphere(Place(at + vec3(0.7f * size, 2.0f * size, 0.3f * size), vec3(0.8f * size)), leaves * 0.9f, 7, 5);
}

// Takes one draw from the caller's dice for its turn. The centre is at ground height, so the lower
// half is buried and the rock does not seem to float.
void Rock(MeshShapes& s, Dice& d, const vec3& at, float size, const vec3& colour) {
    s.Sphere(Place(at, {size, size * 0.6f, size * 0.8f}, {0, d.Range(0, 180), 0}), colour, 5, 4);
}

void Pumpkin(MeshShapes& s, const vec3& at, float size) {
    for (int i = 0; i < 6; ++i) {
        // Six overlapping lobes make the ribs. The front pair reaches z of about 0.71 times size,
        // so the face below, at 0.72 and 0.74, sits just in front of them and looks along positive
        // z.
        const float a = i / 6.0f * glm::two_pi<float>();
        s.Sphere(Place(at + vec3(std::cos(a) * 0.3f * size, 0.55f * size, std::sin(a) * 0.3f * size), {0.45f * size, 0.55f * size, 0.45f * size}),
                 {0.95f, 0.48f, 0.08f}, 8, 6);
    }
    s.Cone(Place(at + vec3(0, 1.0f * size, 0), {0.08f * size, 0.3f * size, 0.08f * size}), {0.3f, 0.4f, 0.1f}, 5, 0.8f);
    s.SetSurface(kGlow);
    for (float x : {-0.25f, 0.25f}) s.Cone(Place(at + vec3(x * size, 0.65f * size, 0.72f * size), vec3(0.13f * size), {90, 0, 0}), {1.0f, 0.85f, 0.3f}, 3);
    s.Box(Place(at + vec3(0, 0.38f * size, 0.74f * size), {0.4f * size, 0.08f * size, 0.05f * size}), {1.0f, 0.85f, 0.3f});
    // The surface stays set in the shared MeshShapes, so without this line the next pumpkin or
    // tree would glow too.
    s.SetSurface(kPlain);
}

void Snowman(MeshShapes& s, const vec3& at, float size) {
    // The balls overlap so that no gap shows: the lowest goes from -0.1 to 1.5 times size, the
    // middle one starts at 1.25, and the head starts at 2.17 inside the middle one's top at 2.35.
    s.Sphere(Place(at + vec3(0, 0.7f * size, 0), vec3(0.8f * size)), vec3(0.97f), 10, 7);
    s.Sphere(Place(at + vec3(0, 1.8f * size, 0), vec3(0.55f * size)), vec3(0.97f), 10, 7);
    s.Sphere(Place(at + vec3(0, 2.55f * size, 0), vec3(0.38f * size)), vec3(0.97f), 8, 6);
    s.Cone(Place(at + vec3(0, 2.55f * size, 0.3f * size), {0.07f * size, 0.4f * size, 0.07f * size}, {90, 0, 0}), {1.0f, 0.5f, 0.1f}, 5);
    for (float x : {-0.13f, 0.13f}) s.Box(Place(at + vec3(x * size, 2.65f * size, 0.33f * size), vec3(0.07f * size)), kPupil);
    s.Cone(Place(at + vec3(0, 2.85f * size, 0), {0.3f * size, 0.45f * size, 0.3f * size}), {0.15f, 0.15f, 0.18f}, 8, 1.0f);
}

void Cactus(MeshShapes& s, const vec3& at, float size) {
    const vec3 green{0.3f, 0.6f, 0.3f};
    s.Cone(Place(at, {0.35f * size, 3.0f * size, 0.35f * size}), green, 8, 0.9f);
    s.Sphere(Place(at + vec3(0, 3.0f * size, 0), vec3(0.32f * size)), green, 8, 5);
    for (float side : {-1.0f, 1.0f}) {
        // The arm goes out sideways from 0.3 to 0.9 times size, and the upright piece stands at
        // 0.85, so the two meet in an elbow.
        s.Cone(Place(at + vec3(side * 0.3f * size, 1.3f * size, 0), {0.2f * size, 0.6f * size, 0.2f * size}, {0, 0, side * -90}), green, 6, 1.0f);
        s.Cone(Place(at + vec3(side * 0.85f * size, 1.3f * size, 0), {0.2f * size, 0.9f * size, 0.2f * size}), green, 6, 0.9f);
    }
    s.Sphere(Place(at + vec3(0, 3.3f * size, 0), vec3(0.15f * size)), {0.95f, 0.3f, 0.5f}, 6, 4);
}

void GiantEgg(MeshShapes& s, const vec3& at, float size, const vec3& a, const vec3& b) {
    // A band's foot radius falls off with its distance from 1.5, giving 0.52, 0.64, 0.64, 0.52 and
    // 0.40 times size. The ratio gives the top nearly the radius of the next band's foot; the
    // first widens to 0.63. After five bands of 0.45 the ball at 2.25 closes the top.
    for (int band = 0; band < 5; ++band)
        s.Cone(Place(at + vec3(0, band * 0.45f * size, 0), {(0.7f - std::abs(band - 1.5f) * 0.12f) * size, 0.45f * size,
                                                           (0.7f - std::abs(band - 1.5f) * 0.12f) * size}),
               band % 2 ? a : b, 10, (0.7f - std::abs(band - 0.5f) * 0.14f) / (0.7f - std::abs(band - 1.5f) * 0.12f));
    s.Sphere(Place(at + vec3(0, 2.25f * size, 0), vec3(0.38f * size)), a, 8, 5);
}

void Tombstone(MeshShapes& s, Dice& d, const vec3& at, float size) {
    const vec3 grey{0.5f, 0.5f, 0.55f};
    s.Box(Place(at + vec3(0, 0.6f * size, 0), {0.9f * size, 1.2f * size, 0.25f * size}, {d.Range(-8, 8), d.Range(-30, 30), d.Range(-6, 6)}), grey);
    // Its radii of 0.45 and 0.125 are half the slab's width and thickness, so the rounded top is
    // as wide and as thick as the stone.
    s.Sphere(Place(at + vec3(0, 1.2f * size, 0), {0.45f * size, 0.3f * size, 0.125f * size}), grey, 8, 4);
}

void DeadTree(MeshShapes& s, const vec3& at, float size) {
    const vec3 bark{0.22f, 0.16f, 0.14f};
    s.Cone(Place(at, {0.3f * size, 4.0f * size, 0.3f * size}), bark, 6, 0.3f);
    for (int i = 0; i < 4; ++i)
        s.Cone(Place(at + vec3(0, (2.0f + i * 0.5f) * size, 0), {0.09f * size, 1.6f * size, 0.09f * size},
                     {30.0f + i * 5, i * 95.0f, 50}),
               bark, 4, 0.3f);
}

// The heart is flat, so turn, in degrees about the upright axis, decides which way it faces; the
// round parts need no turning.
void HeartBush(MeshShapes& s, const vec3& at, float size, float turn) {
    s.Cone(Place(at, {0.08f * size, 1.4f * size, 0.08f * size}), {0.35f, 0.5f, 0.2f}, 5, 1.0f);
    s.Heart(Place(at + vec3(0, 1.9f * size, 0), vec3(1.3f * size), {0, turn, 0}), {0.9f, 0.15f, 0.35f});
    s.Sphere(Place(at + vec3(0, 0.3f * size, 0), {0.7f * size, 0.4f * size, 0.7f * size}), {0.3f, 0.55f, 0.3f}, 7, 4);
}

// Colours must point to at least colourCount entries, and colourCount must be above 0 because it
// is a divisor. With three colours the five flowers take 0, 1, 2, 0, 1.
void Flowers(MeshShapes& s, Dice& d, const vec3& at, const vec3* colours, int colourCount) {
    for (int i = 0; i < 5; ++i) {
        const vec3 p = at + vec3(d.Range(-1.2f, 1.2f), 0, d.Range(-1.2f, 1.2f));
        s.Cone(Place(p, {0.03f, 0.5f, 0.03f}), {0.3f, 0.6f, 0.25f}, 3, 1.0f);
        s.Sphere(Place(p + vec3(0, 0.55f, 0), vec3(0.14f)), colours[i % colourCount], 5, 3);
    }
}

// The two ends must differ, as the direction between them is normalised. With no flags nothing is
// added.
void Bunting(MeshShapes& s, const vec3& from, const vec3& to, int flags) {
    static const vec3 colours[] = {{0.9f, 0.15f, 0.2f}, {0.1f, 0.6f, 0.3f}, {0.98f, 0.8f, 0.1f}, {0.2f, 0.4f, 0.9f}, {0.9f, 0.3f, 0.7f}};
    for (int i = 0; i < flags; ++i) {
        // The added half centres the flags in equal shares of the line, so none hangs on a post:
        // nine flags start at 1/18 and end at 17/18.
        const float t = (i + 0.5f) / flags;
        vec3 p = glm::mix(from, to, t);
        // The sag is zero at both ends, where the line is tied, and 0.8 in the middle.
        p.y -= std::sin(t * glm::pi<float>()) * 0.8f;
        const vec3 dir = glm::normalize(to - from) * 0.35f;
        s.Triangle(p - dir, p + dir, p + vec3(0, -0.7f, 0), colours[i % 5]);
        s.Triangle(p + dir, p - dir, p + vec3(0, -0.7f, 0), colours[i % 5]);
    }
}

}  // namespace

AssetKey ParseWhole(const std::string& name);

// Returns 0 when no environment is named, which callers also use as false. The first match wins.
// The numbers choose the case in Dress and in BuildEnvironment and index the ground colours, so a
// new one has to be added in all of those places.
int EnvironmentOfName(const std::string& piece) {
    const std::string l = Lower(piece);
    if (Has(l, "normal")) return 1;
    if (Has(l, "winter")) return 2;
    if (Has(l, "valentine")) return 3;
    if (Has(l, "easter")) return 4;
    if (Has(l, "cinco")) return 5;
    if (Has(l, "halloween")) return 6;
    return 0;
}

// The kind is read from the full name, so the last piece counts towards it too. A last piece from
// the list is then split off: "dragon_2358_productC_x/Wings" gives part "wings" and model
// "dragon_2358_productC_x". Any other last piece stays in the model.
AssetKey ParseAssetName(const std::string& name) {
    AssetKey key = ParseWhole(name);
    // Set after ParseWhole because several of its branches replace the whole key with an empty
    // model. Effects need it, as EffectArt builds from this name.
    key.model = name;
    if (const auto slash = name.rfind('/'); slash != std::string::npos) {
        const std::string last = Lower(name.substr(slash + 1));
        static const char* parts[] = {"body", "head", "wings", "tail", "skin", "shell", "ground", "props", "straw"};
        for (const char* p : parts)
            if (last == p) {
                key.part = last;
                key.model = name.substr(0, slash);
            }
    }
    return key;
}

// The tests run from the most particular to the most general, and the first that fits decides. A
// new word belongs ahead of any word that could also be found in the same names.
AssetKey ParseWhole(const std::string& name) {
    AssetKey key;
    const std::string l = Lower(name);
    // The demo scenes' effect pieces have art of their own (EffectArt), whatever else their names contain.
    if (EffectArt::Names(l)) {
        key.kind = AssetKey::Kind::Effect;
        return key;
    }
    // The first run of digits is the kind of dragon.
    for (std::size_t i = 0; i < l.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(l[i]))) {
            std::size_t j = i;
            while (j < l.size() && std::isdigit(static_cast<unsigned char>(l[j]))) ++j;
            // Runs of one or two digits are passed over as numbering: "v2_dragon_2358" gives 2358.
            // At most nine digits are converted, since 999999999 still fits a 32-bit int and stoi
            // would throw on a larger number.
            if (j - i >= 3) {
                key.kindId = std::stoi(l.substr(i, std::min<std::size_t>(j - i, 9)));
                break;
            }
            i = j;
        }
    if (l.rfind("ui/menu_", 0) == 0) {  // an entry of the demo menu: a tile its title is written on
        key.kind = AssetKey::Kind::MenuTile;
        // The 6 is the number of tile colours in Build; the two must stay in step.
        key.variant = static_cast<int>(Hash(l) % 6);
        return key;
    }
    // Assigned only when one is named, so other names keep the key's default environment.
    if (int env = EnvironmentOfName(l)) key.environment = env;
    if (const auto p = l.find("product"); p != std::string::npos && p + 8 < l.size() && l[p + 7] >= 'a' && l[p + 7] <= 'e' &&
                                          (l[p + 8] == '_' || p + 8 == l.size())) {
        key.kind = AssetKey::Kind::Dragon;
        // The letter after "product" is the stage, a to e for 1 to 5, so "productC_" is stage 3.
        // This comes before the word tests, so a dragon whose name also holds "egg" or "nest"
        // stays a dragon.
        key.stage = l[p + 7] - 'a' + 1;
        return key;
    }
    // An environment's name alone makes a ground, but that is tested last, so a winter egg is
    // still an egg. Fruit keeps the kind and environment found above, while clouds, hail, sand and
    // aurora start from a fresh key. A tutorial's egg falls through to the later words, so a
    // tutorial hand can still be found.
    if (Has(l, "egg") && !Has(l, "tutorial")) key.kind = AssetKey::Kind::Egg;
    else if (Has(l, "nest")) key.kind = AssetKey::Kind::Nest;
    else if (Has(l, "apple")) key = {AssetKey::Kind::Fruit, key.kindId, 0, key.environment, 0, {}, {}};
    else if (Has(l, "pear")) key = {AssetKey::Kind::Fruit, key.kindId, 0, key.environment, 1, {}, {}};
    else if (Has(l, "plum")) key = {AssetKey::Kind::Fruit, key.kindId, 0, key.environment, 2, {}, {}};
    else if (Has(l, "fruit") || Has(l, "food")) key = {AssetKey::Kind::Fruit, key.kindId, 0, key.environment, static_cast<int>(Hash(l) % 3), {}, {}};
    else if (Has(l, "hand")) key.kind = AssetKey::Kind::Hand;
    else if (Has(l, "speaker")) key.kind = AssetKey::Kind::Speaker;
    else if (Has(l, "cloud")) key = {AssetKey::Kind::Cloud, 0, 0, 1, static_cast<int>(Hash(l) % 7), {}, {}};
    else if (Has(l, "rain") || Has(l, "drop")) key.kind = AssetKey::Kind::RainDrop;
    else if (Has(l, "hail") || Has(l, "snowflake")) key = {AssetKey::Kind::RainDrop, 0, 0, 1, 1, {}, {}};
    else if (Has(l, "sand")) key = {AssetKey::Kind::RainDrop, 0, 0, 1, 2, {}, {}};
    else if (Has(l, "northern_lights") || Has(l, "aurora")) key = {AssetKey::Kind::Aurora, 0, 0, 1, static_cast<int>(Hash(l) % 5), {}, {}};
    else if (Has(l, "lightning") || Has(l, "bolt")) key.kind = AssetKey::Kind::Bolt;
    else if (Has(l, "tornado")) key.kind = AssetKey::Kind::Tornado;
    else if (Has(l, "loading") || Has(l, "spinner")) key.kind = AssetKey::Kind::Spinner;
    else if (Has(l, "environment") || Has(l, "ground") || EnvironmentOfName(l)) key.kind = AssetKey::Kind::Ground;
    // When no word fitted, the kind is still the key's default.
    return key;
}

AssetArt::KindColours AssetArt::ColoursOfKind(int kindId) {
    static const KindColours palettes[] = {
        {{0.3f, 0.68f, 0.35f}, {0.93f, 0.86f, 0.55f}, {0.2f, 0.45f, 0.55f}, {0.96f, 0.93f, 0.8f}},   // meadow green
        {{0.85f, 0.3f, 0.2f}, {0.98f, 0.78f, 0.4f}, {0.6f, 0.15f, 0.15f}, {0.3f, 0.2f, 0.15f}},      // ember red
        {{0.3f, 0.5f, 0.9f}, {0.75f, 0.9f, 0.98f}, {0.55f, 0.35f, 0.85f}, {0.95f, 0.95f, 1.0f}},     // sky blue
        {{0.6f, 0.35f, 0.8f}, {0.95f, 0.75f, 0.9f}, {0.95f, 0.55f, 0.3f}, {0.98f, 0.9f, 0.6f}},      // dusk violet
        {{0.95f, 0.72f, 0.2f}, {0.99f, 0.93f, 0.7f}, {0.85f, 0.4f, 0.15f}, {0.55f, 0.3f, 0.15f}},    // sun gold
        {{0.2f, 0.65f, 0.65f}, {0.8f, 0.95f, 0.85f}, {0.15f, 0.35f, 0.45f}, {0.95f, 0.85f, 0.6f}},   // lagoon teal
        {{0.35f, 0.35f, 0.4f}, {0.75f, 0.72f, 0.65f}, {0.75f, 0.2f, 0.25f}, {0.9f, 0.85f, 0.7f}},    // slate
        {{0.95f, 0.5f, 0.65f}, {1.0f, 0.88f, 0.9f}, {0.6f, 0.3f, 0.75f}, {1.0f, 0.97f, 0.85f}},      // blossom pink
    };
    // The start dragon is green; the others follow in catalogue order when their ids run on, else by hash.
    const int index = kindId <= 0 ? 0 : (kindId - 2358 >= 0 && kindId - 2358 < 64) ? (kindId - 2358) % 8
                                                                                   : static_cast<int>(Hash(std::to_string(kindId)) % 8);
    // Ids from 2358 to 2421 take the palettes in turn: 2358 is green, 2361 violet, and 2366 green
    // again. Zero and below are green, and other ids go by hash. All three ways give 0 to 7, so a
    // palette added above needs both divisors changed.
    return palettes[index];
}

// Unknown is dealt with here because the box is made from the name, which the other Build does not
// have.
ArtMesh AssetArt::Build(const std::string& name) {
    AssetKey key = ParseAssetName(name);
    if (key.kind == AssetKey::Kind::Unknown) {
        ArtMesh mesh = Unknown(name);
        MeshShapes::Finish(mesh);
        return mesh;
    }
    return Build(key);
}

// Builders fill the mesh, and Finish runs once after the switch for the kinds that break out of
// it.
ArtMesh AssetArt::Build(const AssetKey& key) {
    ArtMesh mesh;
    switch (key.kind) {
        case AssetKey::Kind::Dragon: mesh = Dragon(key); break;
        case AssetKey::Kind::Egg: mesh = Egg(key); break;
        case AssetKey::Kind::Nest: mesh = Nest(); break;
        case AssetKey::Kind::Fruit: mesh = Fruit(key.variant); break;
        case AssetKey::Kind::Hand: mesh = Hand(); break;
        case AssetKey::Kind::Speaker: mesh = Speaker(); break;
        case AssetKey::Kind::Ground: mesh = BuildEnvironment(key.environment); break;
        case AssetKey::Kind::Cloud: mesh = Cloud(key.variant); break;
        case AssetKey::Kind::RainDrop: {
            MeshShapes s(mesh);
            if (key.variant == 1) {  // hail, snow: bright whatever the light
                s.SetSurface(kGlow);
                s.Sphere(Place({0, 0, 0}, vec3(0.12f)), {0.97f, 0.98f, 1.0f}, 5, 4);
            }
            else if (key.variant == 2) s.Box(Place({0, 0, 0}, vec3(0.1f), {30, 45, 0}), {0.85f, 0.7f, 0.45f});  // sand
            else s.Sphere(Place({0, 0, 0}, {0.04f, 0.35f, 0.04f}), {0.6f, 0.75f, 0.95f}, 4, 3);                // rain
            break;
        }
        case AssetKey::Kind::Aurora: {
            // A curtain of light: a wavy ribbon, green at its foot and violet at its top, seen from both sides.
            MeshShapes s(mesh);
            s.SetSurface(kGlow);
            const int pieces = 24;
            for (int i = 0; i < pieces; ++i) {
                // Gives corner k of the ribbon at height y, with x from -7.2 to 7.2. Neighbouring
                // pieces ask for the same corner and get the same point, so the ribbon has no
                // gaps. The variant shifts the wave, which sets auroras apart.
                auto at = [&](int k, float y) {
                    const float x = (k - pieces / 2) * 0.6f;
                    return vec3(x, y, std::sin(k * 0.45f + key.variant) * 1.2f);
                };
                const vec3 green{0.3f, 1.0f, 0.6f}, violet{0.6f, 0.35f, 1.0f};
                const vec3 a = at(i, 0), b = at(i + 1, 0), c = at(i + 1, 3.5f), d = at(i, 3.5f);
                s.Triangle(a, b, c, Mix(green, violet, 0.3f));
                s.Triangle(a, c, d, Mix(green, violet, 0.6f));
                // The same two triangles with their corners reversed, for the other side of the
                // curtain.
                s.Triangle(a, c, b, Mix(green, violet, 0.3f));
                s.Triangle(a, d, c, Mix(green, violet, 0.6f));
            }
            break;
        }
        case AssetKey::Kind::Bolt: {
            MeshShapes s(mesh);
            s.SetSurface(kGlow);
            vec3 at{0, 0, 0};
            for (int i = 0; i < 6; ++i) {
                // Steps go down 1.2 and swing left by 0.5 and right by 0.6 in turn, so the bolt
                // zigzags and drifts slowly to one side, ending at x = 0.3 and y = -7.2.
                const vec3 next = at + vec3(i % 2 ? 0.6f : -0.5f, -1.2f, 0);
                // A box centred halfway between the two points, as long as the distance between
                // them and leaned to match. The first step gives a length of 1.3 and a lean of
                // about -23 degrees.
                s.Box(Place((at + next) * 0.5f, {0.18f, glm::length(next - at), 0.18f}, {0, 0, glm::degrees(std::atan2(next.x - at.x, at.y - next.y))}),
                      {1.0f, 0.97f, 0.75f});
                at = next;
            }
            break;
        }
        case AssetKey::Kind::Tornado: mesh = Tornado(); break;
        case AssetKey::Kind::MenuTile: {
            static const vec3 tiles[] = {{0.25f, 0.45f, 0.8f}, {0.2f, 0.6f, 0.5f}, {0.6f, 0.35f, 0.75f},
                                         {0.8f, 0.45f, 0.25f}, {0.3f, 0.55f, 0.75f}, {0.55f, 0.6f, 0.3f}};
            MeshShapes s(mesh);
            // The variant must not be negative, since the remainder would be too; ParseWhole gives
            // 0 to 5.
            s.Box(Place({0, 0, 0.1f}, {2.2f, 0.8f, 0.2f}), tiles[key.variant % 6]);
            // A darker slab, slightly wider and lower, that starts at z = 0.14, behind the tile's
            // face at 0. Seen from negative z it shows as a rim at the sides and the foot.
            s.Box(Place({0, -0.05f, 0.2f}, {2.3f, 0.85f, 0.12f}), tiles[key.variant % 6] * 0.6f);
            break;
        }
        case AssetKey::Kind::Spinner: mesh = Spinner(); break;
        // Returns at once, so Finish is not run here on effect meshes. A key built by hand for an
        // effect needs its model filled in.
        case AssetKey::Kind::Effect: return EffectArt::Build(key.model);
        // Gives an empty mesh; the box for unknown names comes from the overload that takes a
        // name.
        case AssetKey::Kind::Unknown: break;
    }
    // Egg and BuildEnvironment have already run Finish on their meshes, so it must stay harmless
    // to run a second time.
    MeshShapes::Finish(mesh);
    return mesh;
}

ArtMesh AssetArt::BuildEnvironment(int environment) {
    ArtMesh mesh;
    MeshShapes s(mesh);
    struct Look {
        vec3 ground, edge;
    };
    static const Look looks[7] = {
        {{0.4f, 0.62f, 0.32f}, {0.3f, 0.5f, 0.26f}},    // (no environment)
        {{0.42f, 0.68f, 0.3f}, {0.3f, 0.52f, 0.25f}},   // normal meadow
        {{0.9f, 0.93f, 0.98f}, {0.75f, 0.82f, 0.92f}},  // winter snow
        {{0.96f, 0.72f, 0.8f}, {0.85f, 0.5f, 0.62f}},   // valentine blush
        {{0.7f, 0.9f, 0.62f}, {0.95f, 0.9f, 0.6f}},     // easter spring
        {{0.9f, 0.74f, 0.45f}, {0.8f, 0.55f, 0.32f}},   // cinco desert
        {{0.24f, 0.2f, 0.26f}, {0.16f, 0.13f, 0.18f}},  // halloween night soil
    };
    // Out-of-range numbers take the nearest entry of the table, so 9 becomes 6, halloween.
    const int env = std::clamp(environment, 0, 6);
    const Look& look = looks[env];
    s.SetPart(kRoot, kGround);
    s.Cone(Place({0, -0.3f, -5}, {150, 0.3f, 150}), look.ground, 32, 1.0f);
    // Back to plain, or the props would get the ground's pattern as well.
    s.SetPart(kRoot, kPlain);
    // All props draw from this one sequence, so changing a count or adding a draw moves those that
    // come after it in the same environment.
    Dice d{static_cast<std::uint32_t>(env * 101 + 7)};
    // Props stand in a ring around the play area (the dragons stand within 12 of the middle).
    // The camera glides up to 60 units around the yard: tall scenery stands beyond that, and only small
    // things (flowers, stones, pumpkins) near the dragons.
    auto ringSpot = [&](float inner, float outer) {
        // An inner value below 15 means the near ring, 14 to 26 whatever the outer value.
        // Otherwise only the difference counts: (20, 55) gives 70 to 140. The ring's centre is 7
        // in front of the ground's, so that reaches 147 of the ground's 150, and a difference
        // above about 36 could put props past the edge.
        const bool near = inner < 15.0f;
        const float a = d.Range(0, glm::two_pi<float>());
        const float r = near ? d.Range(14.0f, 26.0f) : d.Range(70.0f, 70.0f + (outer - inner) * 2.0f);
        return vec3(std::cos(a) * r, -0.05f, std::sin(a) * r + 2);
    };
    switch (env) {
        case 2:
            // Far trees need to be large to be seen: size comes out between 3 and 6, and a tree is
            // about four times its size high, so 12 to 24 units.
            for (int i = 0; i < 26; ++i) Tree(s, ringSpot(20, 55), 2.5f * d.Range(1.2f, 2.4f), {0.15f, 0.4f, 0.3f}, true);
            for (int i = 0; i < 4; ++i) Snowman(s, ringSpot(16, 26), 2.5f * d.Range(0.9f, 1.3f));
            for (int i = 0; i < 10; ++i) Rock(s, d, ringSpot(15, 40), d.Range(0.6f, 1.6f), {0.75f, 0.85f, 0.98f});
            break;
        case 3:
            for (int i = 0; i < 16; ++i) HeartBush(s, ringSpot(16, 45), 2.5f * d.Range(1.0f, 2.0f), d.Range(-40, 40));
            for (int i = 0; i < 12; ++i) RoundTree(s, ringSpot(25, 55), 2.5f * d.Range(1.0f, 1.8f), {0.98f, 0.6f, 0.75f});
            for (int i = 0; i < 8; ++i) {
                static const vec3 c[] = {{0.95f, 0.1f, 0.25f}, {1.0f, 1.0f, 1.0f}, {0.98f, 0.5f, 0.7f}};
                Flowers(s, d, ringSpot(14, 24), c, 3);
            }
            break;
        case 4:
            for (int i = 0; i < 10; ++i) {
                static const vec3 pastels[] = {{0.6f, 0.8f, 0.98f}, {0.98f, 0.7f, 0.85f}, {0.98f, 0.95f, 0.55f}, {0.7f, 0.95f, 0.7f}, {0.8f, 0.7f, 0.98f}};
                // The second colour is two places further round the list of five, so an egg's
                // bands differ in colour.
                GiantEgg(s, ringSpot(15, 35), d.Range(0.9f, 1.6f), pastels[i % 5], pastels[(i + 2) % 5]);
            }
            for (int i = 0; i < 14; ++i) RoundTree(s, ringSpot(25, 55), 2.5f * d.Range(1.0f, 1.8f), {0.55f, 0.82f, 0.4f});
            for (int i = 0; i < 10; ++i) {
                static const vec3 c[] = {{0.98f, 0.4f, 0.5f}, {0.98f, 0.85f, 0.2f}, {0.6f, 0.5f, 0.95f}};
                Flowers(s, d, ringSpot(14, 26), c, 3);
            }
            break;
        case 5:
            for (int i = 0; i < 18; ++i) Cactus(s, ringSpot(16, 50), 2.5f * d.Range(0.8f, 1.5f));
            for (int i = 0; i < 6; ++i) {
                const vec3 p = ringSpot(40, 60);
                s.Cone(Place(p, {d.Range(5, 9), d.Range(5, 10), d.Range(5, 9)}), {0.8f, 0.45f, 0.25f}, 7, 0.75f);
            }
            for (int i = 0; i < 3; ++i) {
                // The three lines start at x = -18, -6 and 6 and are 12 long, so they join into
                // one row up to 18. They stand at fixed places behind the yard, tied at 5.4, just
                // under the tops of the 5.5 posts.
                const float x = -18.0f + i * 12.0f;
                s.Cone(Place({x, 0, -26}, {0.12f, 5.5f, 0.12f}), {0.5f, 0.35f, 0.2f}, 5, 1.0f);
                s.Cone(Place({x + 12, 0, -26}, {0.12f, 5.5f, 0.12f}), {0.5f, 0.35f, 0.2f}, 5, 1.0f);
                Bunting(s, {x, 5.4f, -26}, {x + 12, 5.4f, -26}, 9);
            }
            for (int i = 0; i < 10; ++i) Rock(s, d, ringSpot(15, 40), d.Range(0.5f, 1.4f), {0.75f, 0.55f, 0.4f});
            break;
        case 6:
            for (int i = 0; i < 12; ++i) Pumpkin(s, ringSpot(14, 30), d.Range(0.8f, 1.6f));
            for (int i = 0; i < 12; ++i) DeadTree(s, ringSpot(20, 50), 2.5f * d.Range(1.0f, 1.8f));
            for (int i = 0; i < 12; ++i) Tombstone(s, d, ringSpot(16, 35), d.Range(0.8f, 1.3f));
            break;
        // Environments 0 and 1 share these props but not their places, as their seeds are 7 and
        // 108.
        default:
            for (int i = 0; i < 14; ++i) RoundTree(s, ringSpot(20, 55), 2.5f * d.Range(1.0f, 2.0f), {0.25f, 0.55f, 0.22f});
            for (int i = 0; i < 10; ++i) Tree(s, ringSpot(25, 55), 2.5f * d.Range(1.2f, 2.2f), {0.2f, 0.45f, 0.25f}, false);
            for (int i = 0; i < 10; ++i) Rock(s, d, ringSpot(15, 40), d.Range(0.5f, 1.5f), {0.55f, 0.55f, 0.58f});
            for (int i = 0; i < 8; ++i) {
                static const vec3 c[] = {{0.98f, 0.9f, 0.2f}, {1.0f, 1.0f, 1.0f}, {0.9f, 0.35f, 0.35f}};
                Flowers(s, d, ringSpot(14, 24), c, 3);
            }
            break;
    }
    MeshShapes::Finish(mesh);
    return mesh;
}

}  // namespace app::art
