#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "play/EnvironmentEntry.h"
#include "startup/EnvironmentId.h"

// Shows the environment the calendar month picks, with its music, and runs the slow day and night cycle:
// the sky's "_Blend" (0 day, 1 night), the sun and the two night lights.
class EnvironmentManager : public engine::Component {
public:
    static EnvironmentManager* SharedManager();

    EnvironmentId selectedEnvironmentId = EnvironmentId::Normal;
    // In order; an entry's position also picks its music (SoundManager::BGClips).
    std::vector<EnvironmentEntry> environmentList;
    engine::Ref<engine::GameObject> directionalLight;
    float SkyboxTimer = 0.0f;
    bool nightModeActive = false;
    float nightModeTimeInterval = 60.0f;
    // Its first two children carry the night lights.
    engine::Ref<engine::GameObject> fogLights;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // Hides the environment on show and shows `_environmentId` with its music; an id no entry has shows
    // nothing and leaves the music alone.
    void LoadEnvironment(EnvironmentId _environmentId);

    // The readable name of an environment ("Winter"), for the narration and the screen's description.
    static std::string EnvironmentName(EnvironmentId id);

private:
    void NightBlendStep(float step);
    void DayBlendStep(float step);
    void SetNightLights(float intensity);
};
