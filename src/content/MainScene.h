#pragma once
#include "startup/PanelTemplateList.h"

namespace engine {
class GameObject;
}

namespace content {

// Object names the front-ends look for.
inline constexpr const char* kAppDelegateName = "AppDelegate";
inline constexpr const char* kUIManagerName = "UIManager";
inline constexpr const char* kGameCanvasName = "GameCanvas";
inline constexpr const char* kAnimationCanvasName = "AnimationCanvas";
inline constexpr const char* kLoadingPanelName = "LoadingPanel";
inline constexpr const char* kProgressBarName = "ProgressBar";
inline constexpr const char* kLoadingTextName = "LoadingText";
inline constexpr const char* kLoaderName = "GameLoader";
inline constexpr const char* kParentingPanelName = "ParentingPanel";
inline constexpr const char* kItemGiverPanelName = "ParentingItemGiver";
inline constexpr const char* kSpeakerPanelName = "SpeakerPanel";

struct MainScene {
    engine::GameObject* appDelegate = nullptr;
    engine::GameObject* uiManager = nullptr;
    engine::GameObject* gameCanvas = nullptr;
    engine::GameObject* animationCanvas = nullptr;
    engine::GameObject* loadingPanel = nullptr;
    engine::GameObject* loader = nullptr;
};

// The main scene as the editor would have laid it out. Every object is created (and woken) here; they
// start together on the first frame, which is the order the start-up relies on.
MainScene BuildMainScene();

// The pieces of the main scene, for whoever needs one of them alone.
engine::GameObject* BuildAppDelegate();
// The panel switcher with its two canvases under it; fills `scene.uiManager` and the canvases.
void BuildPanelSwitcher(MainScene& scene);
// The loading panel under `gameCanvas`, with its bar (empty), status line and loader; fills
// `scene.loadingPanel` and `scene.loader`.
void BuildLoadingPanel(MainScene& scene);
PanelTemplateList PanelTemplates();
// The ad mediation and its four network adapters, one object each at the root, and the house adverts the
// stand-in networks show; answers the mediation's object.
engine::GameObject* BuildAdNetworks();
// A template of one empty object named `name` (a literal): the panels and placeholders whose content other
// parts of the game bring.
engine::Template EmptyObject(const char* name);

}  // namespace content
