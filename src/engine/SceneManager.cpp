/*
 * Maps build indices to builder functions and changes scene in two steps: LoadScene destroys the
 * current roots, then posts the new scene's builder to the main-thread queue. The active index
 * moves at once, so between the two steps activeSceneName already answers the new scene.
 */
#include "engine/SceneManager.h"

#include <map>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/ProcessState.h"

namespace engine {
namespace {
struct Scene {
    std::string name;
    std::function<void()> build;
};
struct State {
    std::map<int, Scene> scenes;
    int active = -1;
};
State& S() {
    static State state;
    return state;
}
ResetHook resetScenes([] { SceneManager::Clear(); });
}  // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, std::function<void()> build) {
    S().scenes[buildIndex] = Scene{std::move(name), std::move(build)};
}

bool SceneManager::HasScene(int buildIndex) { return S().scenes.count(buildIndex) != 0; }

bool SceneManager::LoadScene(int buildIndex) {
    auto it = S().scenes.find(buildIndex);
    // Checked before any object is destroyed, so an unknown index leaves the current scene
    // standing.
    if (it == S().scenes.end()) {
        Log::Error("Scene " + std::to_string(buildIndex) + " is not in the build");
        return false;
    }
    for (GameObject* root : Engine::Instance().Roots()) Destroy(root);
    S().active = buildIndex;
    // Copied, because the scene may be replaced or cleared before the posted call runs.
    std::function<void()> build = it->second.build;
    MainThread::Post([build] {
        // A scene may be registered without a builder; calling an empty std::function would throw.
        if (build) build();
    });
    return true;
}

int SceneManager::activeSceneIndex() { return S().active; }

std::string SceneManager::activeSceneName() {
    auto it = S().scenes.find(S().active);
    return it == S().scenes.end() ? std::string() : it->second.name;
}

void SceneManager::Clear() { S() = State{}; }

}  // namespace engine
