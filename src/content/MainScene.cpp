#include "content/MainScene.h"

#include "content/SceneDressing.h"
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
    BuildAdNetworks();
    RegisterProductTemplates();
    BuildSceneDressing();
    BuildPanelSwitcher(scene);
    BuildLoadingPanel(scene);
    return scene;
}

}  // namespace content
