/*
 * Runs the cycle of day and night and switches between the scene's environments. The skybox blend,
 * 0 for day and 1 for night, drives the sun and the night lights. Awake sets the blend to 0 and
 * Start derives the matching lights from it. FixedUpdate then counts up to the interval and takes
 * one blend step per tick, until the step that finishes the blend resets the timer.
 */
#include "play/EnvironmentManager.h"

#include "engine/Light.h"
#include "engine/Narration.h"
#include "engine/ProcessState.h"
#include "engine/RenderSettings.h"
#include "engine/Time.h"
#include "play/SoundManager.h"

namespace {
engine::Ref<EnvironmentManager> sharedInstance;
engine::ResetHook resetEnvironmentManager([] { sharedInstance = {}; });

constexpr const char* kBlend = "_Blend";

engine::Light* LightOf(engine::GameObject* object) { return object ? object->GetComponent<engine::Light>() : nullptr; }

float Lerp(float a, float b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + (b - a) * t;
}
}  // namespace

EnvironmentManager* EnvironmentManager::SharedManager() { return sharedInstance.get(); }

std::string EnvironmentManager::EnvironmentName(EnvironmentId id) {
    if (const char* name = EnvironmentIdName(id)) return name;
    return "Environment " + std::to_string(static_cast<int>(id));
}

void EnvironmentManager::Awake() {
    if (auto& sky = engine::RenderSettings::skybox()) sky->SetFloat(kBlend, 0.0f);
    sharedInstance = this;
    SkyboxTimer = 0.0f;
}

void EnvironmentManager::Start() {
    const auto& sky = engine::RenderSettings::skybox();
    // A scene without a skybox counts as day.
    const bool day = !sky || sky->GetFloat(kBlend) <= 0.3f;
    nightModeActive = !day;
    if (engine::Light* sun = LightOf(directionalLight.get())) {
        sun->intensity = day ? 1.0f : 0.3f;
        sun->shadowStrength = day ? 1.0f : 0.0f;
    }
    SetNightLights(day ? 0.0f : 10.0f);
}

void EnvironmentManager::FixedUpdate() {
    const float step = static_cast<float>(engine::Time::fixedDeltaTime);
    if (SkyboxTimer >= nightModeTimeInterval) {
        // The first step of a blend is when the player sees the sky begin to turn.
        if (SkyboxTimer - step < nightModeTimeInterval)
            engine::Narration::Say(nightModeActive ? "Day breaks." : "Night falls.");
        // nightModeActive names the state being left, and it flips only once the blend is
        // finished. Flipping it sooner would turn the blend round halfway.
        if (nightModeActive) DayBlendStep(step);
        else NightBlendStep(step);
    }
    SkyboxTimer += step;
}

void EnvironmentManager::NightBlendStep(float step) {
    const auto& sky = engine::RenderSettings::skybox();
    if (!sky) return;
    // Each step covers a share of the gap that remains: a step of 0.02 closes 1% of it. The blend
    // slows down as it nears 1, so the end is taken at 0.98, about 390 such steps from 0.
    const float b = Lerp(sky->GetFloat(kBlend), 1.0f, step * 0.5f);
    sky->SetFloat(kBlend, b);
    engine::Light* sun = LightOf(directionalLight.get());
    if (sun) {
        // The sun dims with the blend until it first drops below 0.3, then stays there: a blend of
        // 0.71 sets 0.29, and later steps leave it alone. Night therefore keeps some light.
        if (sun->intensity >= 0.3f) sun->intensity = 1.0f - b;
        sun->shadowStrength = 1.0f - b;
    }
    SetNightLights(b * 10.0f);
    if (b >= 0.98f) {
        SkyboxTimer = 0.0f;
        nightModeActive = true;
        if (sun) sun->shadowStrength = 0.0f;
    }
}

void EnvironmentManager::DayBlendStep(float step) {
    const auto& sky = engine::RenderSettings::skybox();
    if (!sky) return;
    const float b = Lerp(sky->GetFloat(kBlend), 0.0f, step * 0.5f);
    sky->SetFloat(kBlend, b);
    engine::Light* sun = LightOf(directionalLight.get());
    if (sun) {
        // The sun holds its night level until the blend has fallen to 0.7, where 1 - b is 0.3, and
        // brightens from there without a jump.
        if (b <= 0.7f) sun->intensity = 1.0f - b;
        sun->shadowStrength = 1.0f - b;
    }
    SetNightLights(b * 10.0f);
    if (b <= 0.02f) {
        SkyboxTimer = 0.0f;
        nightModeActive = false;
        // The blend stops just short of 0, so the shadows are set to full strength here.
        if (sun) sun->shadowStrength = 1.0f;
    }
}

void EnvironmentManager::SetNightLights(float intensity) {
    engine::GameObject* lights = fogLights.get();
    if (!lights) return;
    // Reaches the first two children at most; a child without a light is passed over.
    for (int i = 0; i < 2 && i < lights->transform().childCount(); ++i)
        if (engine::Light* light = LightOf(&lights->transform().GetChild(i)->gameObject())) light->intensity = intensity;
}

// Hides the old scenery and shows the new in one pass. The entry's position in the list is also
// its music number, so reordering the list changes which track plays. An id not in the list still
// hides the old scenery, but shows and plays nothing.
void EnvironmentManager::LoadEnvironment(EnvironmentId _environmentId) {
    for (std::size_t i = 0; i < environmentList.size(); ++i) {
        const EnvironmentEntry& entry = environmentList[i];
        // Hiding comes before showing, so loading the environment already selected leaves it
        // visible.
        if (entry.environmentId == selectedEnvironmentId && entry.sceneObject) entry.sceneObject->SetActive(false);
        if (entry.environmentId == _environmentId) {
            if (entry.sceneObject) entry.sceneObject->SetActive(true);
            engine::Narration::Say("Environment: " + EnvironmentName(_environmentId));
            if (SoundManager* sound = SoundManager::SharedManager()) sound->PlayBGMusic(static_cast<int>(i));
        }
    }
    // Set after the loop, which still needs the old id to find what to hide.
    selectedEnvironmentId = _environmentId;
}
