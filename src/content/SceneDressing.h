#pragma once
#include <vector>

namespace engine {
class GameObject;
}
class CameraPinchZoom;
class EnvironmentManager;
class SoundManager;
class ProductAnimation;

namespace content {

// Object names of the dressing, for tests and whoever describes the scene.
inline constexpr const char* kMainCameraName = "Main Camera";
inline constexpr const char* kCameraTargetName = "CameraTarget";
inline constexpr const char* kEnvironmentManagerName = "EnvironmentManager";
inline constexpr const char* kSoundManagerName = "SoundManager";
inline constexpr const char* kProductAnimationName = "ProductAnimation";
inline constexpr const char* kSunName = "Directional Light";
inline constexpr const char* kFogLightsName = "FogLights";

// The dressed parts of the main scene, each the component on its object.
struct SceneDressing {
    CameraPinchZoom* camera = nullptr;
    EnvironmentManager* environmentManager = nullptr;
    SoundManager* soundManager = nullptr;
    ProductAnimation* productAnimation = nullptr;
};

// Registers, under their asset names, one ProductTemplate per kind (its egg, 30 grown models), the nest,
// the eye-picture materials of every kind and stage, and every sound. Without a list, the kinds are those
// of the catalogue (which must be open). Registering again replaces what was there.
void RegisterProductTemplates();
void RegisterProductTemplates(const std::vector<int>& kinds);

// Builds the dressing of the main scene: the main camera with its glide points, the sky material (set as
// the scene's sky) with "_Blend", the sun, the two night lights, the six environments in order with their
// music, the sound player and the model source (holding every registered ProductTemplate). Call after
// RegisterProductTemplates and before the first frame.
SceneDressing BuildSceneDressing();

// The demo scenes: scene 0 the menu of the sixteen demo scenes, 1 to 16 the showcase of the weather and
// sky effects (each with its title, the key that goes back to the menu, and a back button and key to the
// game); the showcase of dressed characters (GameManager) as scene 17; and the game's own main scene as
// scene 18, which is where every way back to the game leads.
void RegisterDemoScenes();
inline constexpr int kShowcaseSceneIndex = 17;
inline constexpr int kGameSceneIndex = 18;
// Registers the demo scenes and puts the menu's key handler into the scene being built, so "left alt" on
// the parenting screen opens the menu of demo scenes. Part of the main scene.
void BuildDemoMenuDoor();

}  // namespace content
