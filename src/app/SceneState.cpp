#include "app/SceneState.h"
#include "app/AdvertState.h"

#include <fmt/format.h>

#include "sdk/JsonQuote.h"
#include "content/MainScene.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace app {
namespace {

constexpr const char* kLoadingPanel = content::kLoadingPanelName;
constexpr const char* kLoadingText = content::kLoadingTextName;
constexpr const char* kProgressBar = content::kProgressBarName;
constexpr const char* kCanvases[] = {content::kGameCanvasName, content::kAnimationCanvasName};

void Collect(const engine::GameObject& object, std::vector<UiElement>& out) {
    if (!object.activeInHierarchy() || object.destroyPending()) return;
    auto* text = object.GetComponent<engine::Text>();
    auto* image = object.GetComponent<engine::Image>();
    auto* button = object.GetComponent<engine::Button>();
    if (text || image || button) {
        UiElement e;
        e.object = object.name;
        if (text && text->enabled) e.text = text->text;
        if (image && image->enabled) e.fill = image->fillAmount();
        if (button && button->enabled) e.interactable = button->interactable;
        if (e.text || e.fill || e.interactable) out.push_back(std::move(e));
    }
    for (const engine::Transform* child : object.transform().children()) Collect(child->gameObject(), out);
}

std::string Number(double v) {
    std::string s = fmt::format("{:.3f}", v);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

SceneView ReadScene() {
    auto& engine = engine::Engine::Instance();
    SceneView view;
    view.frame = engine::Time::frameCount;
    view.time = engine::Time::time;
    if (auto* panel = engine.FindByName(kLoadingPanel); panel && !panel->destroyPending() && panel->activeInHierarchy()) {
        LoadingView loading;
        if (auto* bar = panel->FindDescendant(kProgressBar))
            if (auto* image = bar->GetComponent<engine::Image>()) loading.progress = image->fillAmount();
        if (auto* line = panel->FindDescendant(kLoadingText))
            if (auto* text = line->GetComponent<engine::Text>()) loading.text = text->text;
        view.loading = loading;
    }
    for (const char* canvasName : kCanvases) {
        auto* canvas = engine.FindByName(canvasName);
        if (!canvas) continue;
        for (const engine::Transform* child : canvas->transform().children()) {
            const auto& panel = child->gameObject();
            if (panel.activeInHierarchy() && !panel.destroyPending() && panel.name != kLoadingPanel)
                view.panels.push_back(panel.name);
        }
    }
    for (engine::GameObject* root : engine.Roots()) Collect(*root, view.ui);
    return view;
}

std::string ToJson(const SceneView& view) {
    std::string out = fmt::format("{{\"frame\":{},\"time\":{},\"loading\":", view.frame, Number(view.time));
    if (view.loading)
        out += fmt::format("{{\"progress\":{},\"text\":{}}}", Number(view.loading->progress),
                           sdk::JsonQuote(view.loading->text));
    else
        out += "null";
    out += ",\"panels\":[";
    for (std::size_t i = 0; i < view.panels.size(); ++i) {
        if (i) out += ',';
        out += sdk::JsonQuote(view.panels[i]);
    }
    out += "],\"ui\":[";
    for (std::size_t i = 0; i < view.ui.size(); ++i) {
        const auto& e = view.ui[i];
        out += i ? ",{" : "{";
        out += "\"object\":" + sdk::JsonQuote(e.object);
        if (e.text) out += ",\"text\":" + sdk::JsonQuote(*e.text);
        if (e.fill) out += ",\"fill\":" + Number(*e.fill);
        if (e.interactable) out += fmt::format(",\"button\":true,\"interactable\":{}", *e.interactable);
        out += "}";
    }
    out += "]";
    out += AdvertJsonMembers();  // adverts: app/AdvertState
    out += "}";
    return out;
}

}  // namespace app
