#include "content/MainScene.h"

#include "content/SceneDressing.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "startup/AppDelegate.h"

namespace content {

engine::GameObject* BuildAppDelegate() {
    auto* object = engine::GameObject::Create(kAppDelegateName);
    auto* app = object->AddComponent<AppDelegate>();
    app->preDragonActitivity = EmptyObject("preDragonActitivity");
    return object;
}

MainScene BuildMainScene() {
    MainScene scene;
    // The start-up singleton opens the store as it wakes; the dragon models are made from the catalogue.
    scene.appDelegate = BuildAppDelegate();
    // A store that could not open has stopped the game already; the scene is still built, without kinds.
    if (engine::Engine::Instance().FatalMessage()) RegisterProductTemplates(std::vector<int>{});
    else RegisterProductTemplates();
    BuildSceneDressing();
    BuildAdNetworks();
    BuildPanelSwitcher(scene);
    BuildLoadingPanel(scene);
    BuildDemoMenuDoor();
    return scene;
}

}  // namespace content
