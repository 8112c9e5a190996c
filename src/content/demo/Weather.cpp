/*
 * Scatters the drops through the whole height of the area at the start, then moves and reuses the
 * same objects. A drop starts over above the top once it is below zero or, for a width of 30,
 * further than 20 from the middle in x. Positions are local.
 */
#include "content/demo/Weather.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Time.h"

namespace content::demo {

void Weather::Start() {
    for (int i = 0; i < count; ++i) {
        auto* drop = engine::GameObject::Create(particle, &gameObject());
        drop->AddComponent<engine::SkinnedMeshRenderer>()->mesh = particle;
        drop->transform().localPosition = {dice_.Range(-area.x / 2, area.x / 2), dice_.Range(0, area.y), dice_.Range(-area.z / 2, area.z / 2)};
        drops_.push_back({drop, dice_.Range(0, 6.28f)});
    }
}

void Weather::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime);
    const float t = static_cast<float>(engine::Time::time);
    for (Drop& d : drops_) {
        glm::vec3& p = d.object->transform().localPosition;
        p += (wind + glm::vec3(0, -speed, 0)) * dt;
        if (wobble > 0) p.x += std::sin(t * 2.0f + d.phase) * wobble * dt;
        if (p.y < 0 || std::abs(p.x) > area.x / 2 + 5) {
            // Shifts the start against the wind: with wind.x 4 and width 30, x lies between -17
            // and 13.
            p = {dice_.Range(-area.x / 2, area.x / 2) - wind.x * 0.5f, area.y + dice_.Range(0, 2), dice_.Range(-area.z / 2, area.z / 2)};
        }
    }
}

}  // namespace content::demo
