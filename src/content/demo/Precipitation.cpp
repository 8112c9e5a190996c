/*
 * Creates a fixed set of pieces at random places in the box, then moves those same pieces every
 * frame. The stored position p.at advances by the piece's velocity and is recycled or wrapped at
 * the box's edges before the shown position is taken from it. Sway is added only to that shown
 * copy, so it never builds up in the path.
 */
#include "content/demo/Precipitation.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "content/demo/EffectPieces.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Time.h"

namespace content::demo {

void Precipitation::Start() {
    using engine::Random;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 at{Random::Range(box.min.x, box.max.x), Random::Range(box.min.y, box.max.y),
                           Random::Range(box.min.z, box.max.z)};
        auto* object = AddPiece(asset, &gameObject(), at, Random::Range(minScale, maxScale));
        pieces_.push_back({object, at, Random::Range(0.8f, 1.2f), Random::Range(0.0f, 6.28f)});
    }
}

// Pace scales wind and fall together, so pieces differ in speed yet share one slant; a fallSpeed
// of 14 gives 11.2 to 16.8 units a second.
glm::vec3 Precipitation::Velocity(const Piece& p) const { return (wind + glm::vec3(0.0f, -fallSpeed, 0.0f)) * p.pace; }

void Precipitation::Update() {
    using engine::Random;
    const float dt = static_cast<float>(engine::Time::deltaTime);
    time_ += dt;
    const float t = static_cast<float>(time_);
    for (Piece& p : pieces_) {
        const glm::vec3 velocity = Velocity(p);
        p.at += velocity * dt;
        if (p.at.y < box.min.y) {
            // Back to the top at a new place; what it fell past the ground it has already fallen from the top.
            p.at = {Random::Range(box.min.x, box.max.x), Wrap(p.at.y, box.min.y, box.max.y),
                    Random::Range(box.min.z, box.max.z)};
            ++recycled_;
        }
        p.at.x = Wrap(p.at.x, box.min.x, box.max.x);
        p.at.z = Wrap(p.at.z, box.min.z, box.max.z);

        glm::vec3 shown = p.at;
        if (flutter > 0.0f) {
            // The sway stays inside the box: it only bends the path between the walls.
            shown.x += flutter * std::sin(t * 1.3f + p.phase);
            // A different rate and phase from x, so the sway does not run along one straight line.
            shown.z += flutter * 0.6f * std::cos(t * 0.9f + p.phase * 1.7f);
            shown = glm::clamp(shown, box.min, box.max);
        }
        auto& transform = p.object->transform();
        transform.localPosition = shown;
        // The quaternion turns straight down onto the direction of travel. A zero velocity cannot
        // be normalized, so it falls through to the spin case.
        if (alignToFall && glm::length(velocity) > 0.0f)
            transform.localRotation = glm::quat(glm::vec3(0.0f, -1.0f, 0.0f), glm::normalize(velocity));
        else if (spin != 0.0f)
            transform.SetLocalEulerAngles({p.phase * 57.0f + t * spin * 0.5f, p.phase * 30.0f + t * spin, 0.0f});
    }
}

std::vector<engine::GameObject*> Precipitation::pieces() const {
    std::vector<engine::GameObject*> out;
    for (const Piece& p : pieces_) out.push_back(p.object);
    return out;
}

}  // namespace content::demo
