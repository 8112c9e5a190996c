/*
 * Alternates between a random wait and a short flash that changes the ambient light, the sun and
 * the sky together. Update counts the wait down, starts a strike and follows its age; Light writes
 * the scene's lighting, and Calm uses it to go back. Start must run before Update, which uses
 * bolt_ unchecked.
 */
#include "content/demo/LightningStorm.h"

#include "content/DemoAssetNames.h"
#include "content/demo/EffectPieces.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/RenderSettings.h"
#include "engine/Time.h"

namespace content::demo {

void LightningStorm::Start() {
    bolt_ = AddPiece(assets::effect::kBolt, &gameObject(), glm::vec3(0.0f), boltHeight / 10.0f);
    bolt_->SetActive(false);
    Light(0.0f);
    ScheduleNext();
}

void LightningStorm::ScheduleNext() { untilNext_ = engine::Random::Range(minInterval, maxInterval); }

void LightningStorm::Light(float brightness) {
    brightness_ = brightness;
    engine::RenderSettings::ambientLight() = glm::mix(calmAmbient, flashAmbient, brightness);
    if (sun) sun->intensity = calmSun + (flashSun - calmSun) * brightness;
    if (auto& sky = engine::RenderSettings::skybox())
        sky->SetFloat("_Blend", calmSkyBlend + (flashSkyBlend - calmSkyBlend) * brightness);
}

// Runs at the end of a flash and from EffectSwitcher::Next. It sets no new wait, so a storm
// stopped in mid-flash strikes again at its next Update.
void LightningStorm::Calm() {
    flashing_ = false;
    if (bolt_) bolt_->SetActive(false);
    Light(0.0f);
}

void LightningStorm::Update() {
    const double dt = engine::Time::deltaTime;
    if (!flashing_) {
        untilNext_ -= dt;
        if (untilNext_ > 0.0) return;
        flashing_ = true;
        flashAge_ = 0.0;
        ++strikes_;
        using engine::Random;
        // Strikes from the top of the box down to the ground, leaning a little each time.
        bolt_->transform().localPosition = {Random::Range(box.min.x, box.max.x), box.min.y + boltHeight,
                                            Random::Range(box.min.z, box.max.z)};
        bolt_->transform().SetLocalEulerAngles({0.0f, Random::Range(0.0f, 360.0f), Random::Range(-8.0f, 8.0f)});
        bolt_->SetActive(true);
    } else {
        flashAge_ += dt;
    }
    // This also returns when flashSeconds is zero or less, so the division below never meets a
    // zero.
    if (flashAge_ >= flashSeconds) {
        Calm();
        ScheduleNext();
        return;
    }
    // A real flash flickers: a bright stroke, a short dark gap, a second stroke that fades.
    const double f = flashAge_ / flashSeconds;
    // The second stroke starts at full brightness at 0.4 and fades evenly: at 0.7 it is down to
    // half.
    const float brightness = f < 0.25 ? 1.0f : f < 0.4 ? 0.25f : static_cast<float>(1.0 - (f - 0.4) / 0.6);
    bolt_->SetActive(f < 0.25 || f >= 0.4);
    Light(brightness);
}

}  // namespace content::demo
