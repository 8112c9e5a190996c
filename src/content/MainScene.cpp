#include "content/MainScene.h"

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
    scene.appDelegate = BuildAppDelegate();
    BuildAdNetworks();
    BuildPanelSwitcher(scene);
    BuildLoadingPanel(scene);
    return scene;
}

}  // namespace content
