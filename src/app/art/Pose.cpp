/*
 * Computes the part matrices of a model from a motion and a time, keeping nothing between calls.
 * The motion first sets a few angles and offsets, then these are turned into matrices about the
 * mesh's pivots. The eyes and dress build on the head's matrix, so the head has to be worked out
 * before them.
 */
#include "app/art/Pose.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace app::art {
namespace {

// Moves the pivot to the origin, turns, and moves back, so the pivot itself stays where it was.
glm::mat4 TurnAbout(const glm::vec3& pivot, float radians, const glm::vec3& axis) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), pivot);
    m = glm::rotate(m, radians, axis);
    return glm::translate(m, -pivot);
}

}  // namespace

Pose::Bones Pose::Of(const ArtMesh& mesh, Motion motion, float t, float eyeOpen) {
    Bones bones;
    bones.fill(glm::mat4(1.0f));
    const glm::vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    const auto& p = mesh.pivots;
    float bob = 0, legSwing = 0, wingFlap = 0.15f * std::sin(t * 2.0f), tailSway = 0.25f * std::sin(t * 1.5f);
    float headNod = 0.05f * std::sin(t * 1.3f), lunge = 0;
    switch (motion) {
        case Motion::Idle:
            bob = 0.03f * std::sin(t * 2.0f);
            break;
        case Motion::Walk:
            legSwing = 0.5f * std::sin(t * 7.0f);
            // The absolute value gives two rises per leg cycle, highest when the legs are furthest
            // apart.
            bob = 0.06f * std::abs(std::sin(t * 7.0f));
            wingFlap = 0.35f * std::sin(t * 4.0f);
            tailSway = 0.4f * std::sin(t * 3.5f);
            headNod = 0.08f * std::sin(t * 7.0f);
            break;
        case Motion::Attack: {
            // Rises from 0 to 1 at 0.4 s and falls back to 0 at 0.8 s; the cap holds the rest pose
            // after that.
            const float k = std::sin(std::min(t / kAttackSeconds, 1.0f) * glm::pi<float>());
            lunge = 0.5f * k;
            headNod = 0.45f * k;
            wingFlap = 0.9f * k * std::sin(t * 18.0f) + 0.6f * k;
            tailSway = 0.6f * k * std::sin(t * 10.0f);
            break;
        }
    }
    const glm::mat4 root = glm::translate(glm::mat4(1.0f), {0, bob, lunge});
    bones[kRoot] = root;
    bones[kBody] = root;
    bones[kHead] = root * TurnAbout(p[kHead], headNod, x);
    bones[kDress] = bones[kHead];
    // Legs take the lunge but not the bob, so the body rises without lifting the feet. Diagonal
    // pairs swing together, against the other pair.
    bones[kLegFrontLeft] = glm::translate(glm::mat4(1.0f), {0, 0, lunge}) * TurnAbout(p[kLegFrontLeft], legSwing, x);
    bones[kLegBackRight] = glm::translate(glm::mat4(1.0f), {0, 0, lunge}) * TurnAbout(p[kLegBackRight], legSwing, x);
    bones[kLegFrontRight] = glm::translate(glm::mat4(1.0f), {0, 0, lunge}) * TurnAbout(p[kLegFrontRight], -legSwing, x);
    bones[kLegBackLeft] = glm::translate(glm::mat4(1.0f), {0, 0, lunge}) * TurnAbout(p[kLegBackLeft], -legSwing, x);
    bones[kWingLeft] = root * TurnAbout(p[kWingLeft], -wingFlap, z);
    bones[kWingRight] = root * TurnAbout(p[kWingRight], wingFlap, z);
    bones[kTail] = root * TurnAbout(p[kTail], tailSway, y);
    // Blinking squeezes the eyes towards their middle line.
    const glm::vec3 e = p[kEyes];
    glm::mat4 blink = glm::translate(glm::mat4(1.0f), e);
    // The floor of 0.08 leaves shut eyes as a thin slit instead of a flat, zero-height shape.
    blink = glm::scale(blink, {1.0f, std::max(eyeOpen, 0.08f), 1.0f});
    blink = glm::translate(blink, -e);
    bones[kEyes] = bones[kHead] * blink;
    return bones;
}

}  // namespace app::art
