/*
 * Keeps the stored counter through two static methods and, separately, runs a scene of
 * environments, characters and camera points. Start and randomize draw an environment, set light
 * and sky to suit, and place a character whose dress list has the environment's number.
 * PlaceCharacter reads activeCharecter and activeCharecterDress, so both must be set before it is
 * called. LateUpdate moves the camera on its own, through targetCampos and camNumber.
 */
#include "play/GameManager.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/RenderSettings.h"
#include "engine/Time.h"

int GameManager::getTotalBattleId() { return engine::Prefs::GetInt(kTotalBattleIdKey, 1); }

void GameManager::UpdateTotalBattleId() {
    // The fallback here is 0 but 1 in getTotalBattleId, so a fresh counter reads 1, still 1 after
    // the first increment, then 2.
    engine::Prefs::SetInt(kTotalBattleIdKey, engine::Prefs::GetInt(kTotalBattleIdKey, 0) + 1);
}

// Hides the whole list first, so an index outside it leaves no environment on show.
void GameManager::ShowOnly(int environment) {
    disableEnvironments();
    if (environment >= 0 && environment < static_cast<int>(environments.size()))
        if (engine::GameObject* shown = environments[static_cast<std::size_t>(environment)].get()) shown->SetActive(true);
}

void GameManager::SetSunAndSky() {
    // Environments 3 and 4 are the night scenes.
    const bool night = activeEnv == 3 || activeEnv == 4;
    if (engine::GameObject* sun = directionalLight.get())
        if (auto* light = sun->GetComponent<engine::Light>()) light->enabled = !night;
    const auto& sky = night ? skyboxMatNight : skyboxMatday;
    // Without a material for this time of day, the sky in place stays.
    if (sky) engine::RenderSettings::skybox() = sky;
}

void GameManager::PlaceCharacter() {
    if (activeCharecterDress < 0 || activeCharecterDress >= static_cast<int>(dressCatagory.size())) return;
    const auto& dress = dressCatagory[static_cast<std::size_t>(activeCharecterDress)];
    // A dress list shorter than the character number has no such character: the spot stays empty.
    if (activeCharecter < 0 || activeCharecter >= static_cast<int>(dress.size())) {
        engine::Log::Warn("GameManager: dress " + std::to_string(activeCharecterDress) + " has no character " +
                          std::to_string(activeCharecter));
        return;
    }
    engine::GameObject* made = engine::Instantiate(dress[static_cast<std::size_t>(activeCharecter)]);
    // The player object serves as the marker for position and rotation; without it the character
    // stays where it was instantiated.
    if (made && player) {
        made->transform().SetPosition(player->transform().position());
        made->transform().SetRotation(player->transform().rotation());
    }
    charecter = made;
}

void GameManager::Start() {
    disableEnvironments();
    activeEnv = engine::Random::Range(0, static_cast<int>(environments.size()));
    ShowOnly(activeEnv);
    SetSunAndSky();
    activeCharecter = engine::Random::Range(0, static_cast<int>(normalCharecters.size()));
    activeCharecterDress = activeEnv;
    // The position in this array is the environment number: environment 3 draws from the winter
    // list, 4 from the summer list.
    dressCatagory = {summerCharecters, winterCharecters, normalCharecters,
                     winterCharecters, summerCharecters, normalCharecters};
    PlaceCharacter();
    camNumber = 1;
    // A tour needs a second point to go to; with fewer the camera stays where it was put.
    if (cameras.size() >= 2 && cameras[1]) {
        targetCampos = cameras[1]->transform().position();
        autoCamEnabled = true;
    }
}

void GameManager::LateUpdate() {
    if (!autoCamEnabled || !MainCamera || cameras.empty()) return;
    engine::Transform& cam = MainCamera->transform();
    // A share of the remaining distance is covered per frame, so the camera slows as it nears: a
    // 0.02-second frame moves it 1% of the way. The clamp stops a frame longer than two seconds
    // from overshooting.
    const float t = std::clamp(static_cast<float>(engine::Time::deltaTime) * 0.5f, 0.0f, 1.0f);
    cam.SetPosition(cam.position() + (targetCampos - cam.position()) * t);
    if (player) {
        const glm::vec3 towards = player->transform().position() + glm::vec3(0, 4, 0) - cam.position();
        // A zero vector cannot be normalized, and a view almost straight up or down has no usable
        // up axis, so the old rotation is kept in both cases.
        if (glm::length(towards) > 1e-6f && std::abs(glm::normalize(towards).y) < 0.9999f)
            cam.SetRotation(glm::quatLookAtLH(glm::normalize(towards), glm::vec3(0, 1, 0)));
    }
    // Arrival is judged on x alone; y and z may still be some way off.
    if (std::abs(cam.position().x - targetCampos.x) < closeRange) {
        camNumber = (camNumber + 1) % static_cast<int>(cameras.size());
        // An empty camera reference leaves the target unchanged, so the next frame finds it close
        // again and steps on to the following point.
        if (engine::GameObject* next = cameras[static_cast<std::size_t>(camNumber)].get())
            targetCampos = next->transform().position();
    }
}

void GameManager::activateEnv(int E) {
    engine::Log::Info("pressd" + std::to_string(E));
    ShowOnly(E);
    activeEnv = E;
    activeCharecter = engine::Random::Range(0, 2);
    activeCharecterDress = E;
    if (charecter) engine::Destroy(charecter.get());
    // Cleared because PlaceCharacter may return without making a replacement, and the reference
    // would otherwise still name the destroyed one.
    charecter = {};
    PlaceCharacter();
}

void GameManager::randomize() {
    const int a = engine::Random::Range(0, static_cast<int>(environments.size()));
    engine::Log::Info("pressd" + std::to_string(a));
    ShowOnly(a);
    activeEnv = a;
    SetSunAndSky();
    // With fewer than two characters there is no other one to draw, and drawing until one differs would
    // never end.
    const int count = static_cast<int>(normalCharecters.size());
    if (count >= 2) {
        const int previous = activeCharecter;
        // Draws again until the number differs from the character on show, so a press gives a new
        // number.
        do activeCharecter = engine::Random::Range(0, count);
        while (activeCharecter == previous);
    }
    activeCharecterDress = a;
    if (charecter) engine::Destroy(charecter.get());
    charecter = {};
    PlaceCharacter();
}

void GameManager::autocamOffOn() { autoCamEnabled = !autoCamEnabled; }

void GameManager::disableEnvironments() {
    for (auto& environment : environments)
        if (environment) environment->SetActive(false);
}

void GameManager::disableCameras() {
    for (auto& camera : cameras)
        if (camera) camera->SetActive(false);
}
