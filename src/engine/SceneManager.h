#pragma once
#include <functional>
#include <string>

namespace engine {

// Scenes by build index, as the game's build lists them. Loading a scene destroys every object of the scene
// on show (they take no further calls from that moment and go at the end of the frame, as Destroy does) and
// builds the new one at the start of the next frame that begins, before anything of that frame starts.
class SceneManager {
public:
    // Registering again under an index replaces the scene.
    static void RegisterScene(int buildIndex, std::string name, std::function<void()> build);
    static bool HasScene(int buildIndex);
    // False (and nothing changes) for an index with no scene.
    static bool LoadScene(int buildIndex);
    // The index of the scene last loaded, -1 before any.
    static int activeSceneIndex();
    static std::string activeSceneName();
    // Forgets the scenes (also done by ProcessState::ResetAll).
    static void Clear();
};

}  // namespace engine
