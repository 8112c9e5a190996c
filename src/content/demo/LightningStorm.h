#pragma once
#include <glm/glm.hpp>

#include "content/demo/EffectBox.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class Light;
}

namespace content::demo {

// A thunderstorm's lightning. At random intervals (engine Random, so a seeded run strikes at the same
// moments) a bolt stands somewhere in the box for a moment while the sky, the ambient light and the sun
// flare and flicker once (the sky through the scene sky's "_Blend"); then all of it goes back to the storm's gloom until the next strike.
class LightningStorm : public engine::Component {
public:
    EffectBox box{{-8.0f, 0.0f, 8.0f}, {8.0f, 0.0f, 24.0f}};  // where bolts strike the ground
    float minInterval = 1.5f, maxInterval = 5.0f;                // seconds between strikes
    float flashSeconds = 0.3f;
    float boltHeight = 14.0f;
    engine::Light* sun = nullptr;  // flared with the sky when set
    glm::vec4 calmAmbient{0.18f, 0.2f, 0.26f, 1.0f};
    glm::vec4 flashAmbient{0.62f, 0.64f, 0.75f, 1.0f};
    float calmSun = 0.35f, flashSun = 1.5f;
    // The scene's sky ("_Blend" 0 day .. 1 night): a storm's sky is dark, a flash lights it up, but never
    // as far as a clear day's blue.
    float calmSkyBlend = 0.7f, flashSkyBlend = 0.3f;

    void Start() override;
    void Update() override;
    // Ends a flash at once and puts the gloom back, for a storm that is switched off in the middle of one.
    void Calm();

    bool flashing() const { return flashing_; }
    int strikes() const { return strikes_; }
    // How bright the flash is now, 0 (gloom) to 1.
    float brightness() const { return brightness_; }
    engine::GameObject* bolt() const { return bolt_; }

private:
    void Light(float brightness);
    void ScheduleNext();
    engine::GameObject* bolt_ = nullptr;
    bool flashing_ = false;
    double untilNext_ = 0.0;
    double flashAge_ = 0.0;
    int strikes_ = 0;
    float brightness_ = 0.0f;
};

}  // namespace content::demo
