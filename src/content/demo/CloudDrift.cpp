/*
 * Scatters tinted cloud pieces through a box and moves them with the wind, wrapping them in x and
 * z. Start fills clouds_; Update advances each stored position and then writes it to the object.
 */
#include "content/demo/CloudDrift.h"

#include <cmath>

#include "content/demo/EffectPieces.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace content::demo {

void CloudDrift::Start() {
    using engine::Random;
    for (int i = 0; i < count; ++i) {
        // Spread evenly along the wind with a little jitter, so the first picture is not bunched up.
        const float share = (static_cast<float>(i) + Random::Range(0.1f, 0.9f)) / static_cast<float>(count);
        // With ten clouds in the default box, the first share lies between 0.01 and 0.09, which
        // puts x between -35.28 and -29.52.
        glm::vec3 at{box.min.x + share * box.size().x, Random::Range(box.min.y, box.max.y),
                     Random::Range(box.min.z, box.max.z)};
        auto* object = AddTintedPiece(asset, &gameObject(), at, colour, Random::Range(minScale, maxScale));
        object->transform().SetLocalEulerAngles({0.0f, Random::Range(0.0f, 360.0f), 0.0f});
        clouds_.push_back({object, at, Random::Range(0.7f, 1.3f), Random::Range(0.0f, 6.28f)});
    }
}

void CloudDrift::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime);
    time_ += dt;
    for (Cloud& c : clouds_) {
        c.at += wind * c.pace * dt;
        const glm::vec3 before = c.at;
        c.at.x = Wrap(c.at.x, box.min.x, box.max.x);
        c.at.z = Wrap(c.at.z, box.min.z, box.max.z);
        // Wrap returns a value inside the range unchanged, so this exact comparison holds only
        // after a real wrap. Wrapping on both axes at once counts as one.
        if (c.at != before) ++wrapped_;
        const float bob = 0.35f * std::sin(static_cast<float>(time_) * 0.5f + c.phase);
        // The bob is left out of c.at, so it does not add up over the frames.
        c.object->transform().localPosition = c.at + glm::vec3(0.0f, bob, 0.0f);
    }
}

std::vector<engine::GameObject*> CloudDrift::clouds() const {
    std::vector<engine::GameObject*> out;
    for (const Cloud& c : clouds_) out.push_back(c.object);
    return out;
}

}  // namespace content::demo
