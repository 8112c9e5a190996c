#include "engine/Button.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ScreenCover.h"

namespace engine {

std::size_t Button::AddListener(Listener listener) {
    listeners_.push_back(std::move(listener));
    return listeners_.size() - 1;
}

void Button::RemoveAllListeners() { listeners_.clear(); }

bool Button::Click() {
    if (!interactable || !enabled || !gameObject().activeInHierarchy()) return false;
    if (!ScreenCover::AllowsPress(gameObject())) return false;
    // A listener may add or remove listeners (a panel rewiring its buttons); work on a copy so that is safe.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) Engine::Guard(gameObject(), "button listener", listener);
    return true;
}

}  // namespace engine
