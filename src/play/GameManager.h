#pragma once
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/Template.h"

// Owner of the month counter ("TotalBattleId": feed presses and egg taps). Also the scene switcher of the
// showcase scene: one character of the environment's dress on show, the camera touring its points.
class GameManager : public engine::Component {
public:
    static constexpr const char* kTotalBattleIdKey = "TotalBattleId";
    // The month counter; 1 before the first increment.
    static int getTotalBattleId();
    // Adds one to the counter as stored (a missing counter counts as 0, so the first increment gives 1).
    static void UpdateTotalBattleId();

    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> charecter;
    std::vector<engine::Template> normalCharecters;
    std::vector<engine::Template> winterCharecters;
    std::vector<engine::Template> summerCharecters;
    std::vector<engine::Ref<engine::GameObject>> environments;
    std::array<std::vector<engine::Template>, 6> dressCatagory;
    int activeCharecter = 0;
    int activeEnv = 0;
    int activeCharecterDress = 0;
    engine::Ref<engine::GameObject> directionalLight;
    std::shared_ptr<engine::Material> skyboxMatday;
    std::shared_ptr<engine::Material> skyboxMatNight;
    std::vector<engine::Ref<engine::GameObject>> cameras;
    engine::Ref<engine::Camera> MainCamera;
    glm::vec3 targetCampos{0.0f};
    int camNumber = 0;
    float closeRange = 1.0f;
    bool autoCamEnabled = false;

    void Start() override;
    void LateUpdate() override;

    void activateEnv(int E);
    void randomize();
    void autocamOffOn();
    void disableEnvironments();
    void disableCameras();

private:
    void ShowOnly(int environment);
    void SetSunAndSky();
    void PlaceCharacter();
};
