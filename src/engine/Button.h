#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Component.h"

namespace engine {

// A pressable UI element. Front-ends and tests press it with Click(); only an interactable button on an
// active object calls its listeners, in the order they were added. A listener that throws is logged with
// the object's name and the remaining listeners still run.
class Button : public Component {
public:
    using Listener = std::function<void()>;

    bool interactable = true;

    std::size_t AddListener(Listener listener);
    void RemoveAllListeners();
    std::size_t ListenerCount() const { return listeners_.size(); }

    // True when the press reached the listeners.
    bool Click();

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
