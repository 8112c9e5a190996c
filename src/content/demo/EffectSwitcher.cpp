/*
 * Keeps one effect object active and steps through the list in a circle. Start shows the first;
 * Update calls Next on the key or on a mouse release over the button. Next advances the index, and
 * Show applies it to the objects and the sky.
 */
#include "content/demo/EffectSwitcher.h"

#include "content/demo/LightningStorm.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RenderSettings.h"

namespace content::demo {

void EffectSwitcher::Start() { Show(); }

void EffectSwitcher::Update() {
    using engine::Input;
    const bool clicked = button && Input::pointerOverObject() == button->id() && Input::GetMouseButtonUp(0);
    if (Input::GetKeyDown(key) || clicked) Next();
}

void EffectSwitcher::Next() {
    if (effects.empty()) return;
    // Calm has to come before Show, because it resets the sky's blend and Show may then set the
    // next effect's own.
    if (engine::GameObject* leaving = effects[static_cast<std::size_t>(current_)])
        for (LightningStorm* storm : leaving->GetComponentsInChildren<LightningStorm>(true)) storm->Calm();
    current_ = (current_ + 1) % static_cast<int>(effects.size());
    ++switches_;
    Show();
}

void EffectSwitcher::Show() {
    for (std::size_t i = 0; i < effects.size(); ++i)
        if (effects[i]) effects[i]->SetActive(static_cast<int>(i) == current_);
    const auto& sky = engine::RenderSettings::skybox();
    if (sky && static_cast<std::size_t>(current_) < skyBlends.size()) sky->SetFloat("_Blend", skyBlends[static_cast<std::size_t>(current_)]);
}

std::string EffectSwitcher::currentName() const {
    if (effects.empty() || !effects[static_cast<std::size_t>(current_)]) return {};
    return effects[static_cast<std::size_t>(current_)]->name;
}

}  // namespace content::demo
