#include "play/CameraPinchZoom.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Input.h"
#include "engine/Time.h"

namespace {

// Pitch about x, then yaw about the world up, no roll: the order the camera's angles are read in.
glm::quat FromPitchYaw(float pitchDegrees, float yawDegrees) {
    return glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0));
}

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// A blend of two rotations component by component, normalised, as the camera's smoothing has always done.
glm::quat LerpRotation(const glm::quat& a, glm::quat b, float t) {
    t = Clamp01(t);
    if (glm::dot(a, b) < 0.0f) b = -b;
    glm::quat q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    const float len = glm::length(q);
    return len > 0.0f ? q / len : glm::quat(1, 0, 0, 0);
}

// Blends the directions of two points by angle and their lengths linearly.
glm::vec3 SlerpPoint(const glm::vec3& a, const glm::vec3& b, float t) {
    t = Clamp01(t);
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const glm::vec3 na = a / la, nb = b / lb;
    const float cosAngle = std::clamp(glm::dot(na, nb), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle) * t;
    glm::vec3 across = nb - na * cosAngle;
    if (glm::length(across) < 1e-6f) {
        if (cosAngle > 0.0f) return na * (la + (lb - la) * t);
        // Opposite points: any way round is as short; turn about the world up (or x when on that axis).
        across = glm::cross(na, std::abs(na.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0));
    }
    across = glm::normalize(across);
    return (na * std::cos(angle) + across * std::sin(angle)) * (la + (lb - la) * t);
}

float AngleDegrees(const glm::vec3& a, const glm::vec3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

}  // namespace

void CameraPinchZoom::Start() { Init(); }

void CameraPinchZoom::Init() {
    engine::Transform& camera = transform();
    if (!target) {
        // Placed above the player by the first distance; without a player, above the camera itself.
        const glm::vec3 base = player ? player->transform().position() : camera.position();
        engine::GameObject* made = engine::GameObject::Create("Cam Target");
        made->transform().SetPosition(base + (camera.rotation() * glm::vec3(0, 1, 0)) * distance);
        target = made;
    }
    distance = glm::length(camera.position() - target->transform().position());
    currentDistance = distance;
    desiredDistance = distance;
    position = camera.position();
    rotation = camera.rotation();
    currentRotation = rotation;
    desiredRotation = rotation;
    xDeg = AngleDegrees(glm::vec3(1, 0, 0), camera.rotation() * glm::vec3(1, 0, 0));
    yDeg = AngleDegrees(glm::vec3(0, 1, 0), camera.rotation() * glm::vec3(0, 1, 0));
    autoCamEnabled = false;
}

float CameraPinchZoom::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

void CameraPinchZoom::LateUpdate() {
    if (autoCamEnabled) return;
    const float dt = static_cast<float>(engine::Time::deltaTime);
    engine::Transform& camera = transform();
    const int touches = engine::Input::touchCount();
    if (touches == 2) {
        const engine::Touch a = engine::Input::GetTouch(0);
        const engine::Touch b = engine::Input::GetTouch(1);
        const float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
        const float now = glm::length(a.position - b.position);
        desiredDistance += (before - now) * dt * zoomRate * 0.0025f * std::abs(desiredDistance);
    } else if (touches >= 1) {
        const engine::Touch first = engine::Input::GetTouch(0);
        if (first.phase == engine::TouchPhase::Moved) {
            xDeg += first.deltaPosition.x * xSpeed * 0.002f;
            yDeg -= first.deltaPosition.y * ySpeed * 0.002f;
            yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
            desiredRotation = FromPitchYaw(yDeg, xDeg);
            currentRotation = camera.rotation();
            rotation = LerpRotation(currentRotation, desiredRotation, dt * zoomDampening);
            camera.SetRotation(rotation);
        }
    }
    desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);
    currentDistance = currentDistance + (desiredDistance - currentDistance) * Clamp01(dt * zoomDampening);
    // The camera orbits nothing once its target is gone; it stays where it is.
    if (!target) return;
    position = target->transform().position() - (rotation * glm::vec3(0, 0, 1)) * currentDistance - targetOffset;
    camera.SetPosition(position);
}

void CameraPinchZoom::FixedUpdate() {
    if (!autoCamEnabled) return;
    engine::Transform& camera = transform();
    const float step = static_cast<float>(engine::Time::fixedDeltaTime);
    camera.SetPosition(SlerpPoint(camera.position(), targetCampos, step));
    if (target) {
        const glm::vec3 towards = target->transform().position() - camera.position();
        if (glm::length(towards) > 1e-6f) {
            const glm::vec3 dir = glm::normalize(towards);
            // Straight up or down there is no "up" to keep; look with the world forward as up instead.
            const glm::vec3 up = std::abs(dir.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
            camera.SetRotation(glm::quatLookAtLH(dir, up));
        }
    }
    const glm::vec3 at = camera.position();
    if (std::abs(at.x - targetCampos.x) < closeRange && std::abs(at.y - targetCampos.y) < closeRange) Init();
}
