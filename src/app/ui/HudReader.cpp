#include "app/ui/HudReader.h"

namespace app::ui {

HudModel HudReader::Read(const SceneView& view) {
    HudModel m;
    if (view.loading) {
        m.loading = HudModel::Loading{view.loading->progress, view.loading->text};
        return m;
    }
    for (const auto& p : view.panels) m.panelTitle += (m.panelTitle.empty() ? "" : ", ") + p;
    for (const auto& e : view.ui) {
        HudModel::Other o;
        o.text = e.text ? *e.text : std::string();
        o.fill = e.fill;
        if (e.interactable) {
            HudButton b;
            b.text = o.text.empty() ? e.object : o.text;
            b.interactable = *e.interactable;
            o.button = b;
        }
        if (o.button || o.fill || !o.text.empty()) m.others.push_back(std::move(o));
    }
    return m;
}

}  // namespace app::ui
