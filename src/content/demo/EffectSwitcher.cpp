#include "content/demo/EffectSwitcher.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"

namespace content::demo {

void EffectSwitcher::Start() { Show(current); }

void EffectSwitcher::Show(int index) {
    if (effects.empty()) return;
    current = index % static_cast<int>(effects.size());
    for (std::size_t i = 0; i < effects.size(); ++i) effects[i]->SetActive(static_cast<int>(i) == current);
    shownAt_ = static_cast<float>(engine::Time::time);
}

void EffectSwitcher::Update() {
    if (engine::Input::GetKeyDown("space") || static_cast<float>(engine::Time::time) - shownAt_ >= seconds) Show(current + 1);
}

}  // namespace content::demo
