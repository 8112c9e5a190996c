/*
 * Builds the panel switcher with its two canvases, and the loading panel with its bar, status line
 * and loader. BuildPanelSwitcher has to run first on the same scene, because BuildLoadingPanel
 * reads `scene.gameCanvas`, which is null until then.
 */
#include "content/MainScene.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "startup/GameLoader.h"
#include "startup/UIManager.h"

namespace content {

void BuildPanelSwitcher(MainScene& scene) {
    scene.uiManager = engine::GameObject::Create(kUIManagerName);
    auto* ui = scene.uiManager->AddComponent<UIManager>();
    scene.gameCanvas = engine::GameObject::Create(kGameCanvasName, scene.uiManager);
    scene.animationCanvas = engine::GameObject::Create(kAnimationCanvasName, scene.uiManager);
    ui->GameCanvas = scene.gameCanvas;
    ui->AnimationCanvas = scene.animationCanvas;
    ui->panelTemplateList = PanelTemplates();
}

void BuildLoadingPanel(MainScene& scene) {
    scene.loadingPanel = engine::GameObject::Create(kLoadingPanelName, scene.gameCanvas);

    auto* bar = engine::GameObject::Create(kProgressBarName, scene.loadingPanel)->AddComponent<engine::Image>();
    bar->sprite = "ui/loading_bar";
    bar->setFillAmount(0.0f);

    auto* line = engine::GameObject::Create(kLoadingTextName, scene.loadingPanel)->AddComponent<engine::Text>();
    line->fontSize = 28;

    scene.loader = engine::GameObject::Create(kLoaderName, scene.loadingPanel);
    // The loader comes last because it is handed the bar and the line built above. They are filled
    // in after AddComponent, so they are not yet set while AddComponent runs.
    auto* loader = scene.loader->AddComponent<GameLoader>();
    loader->progressBarImg = bar;
    loader->loadingText = line;
}

}  // namespace content
