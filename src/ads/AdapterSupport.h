#pragma once
// What the scene's ad components share: each kind has one registered copy (its `Instance`), and the adapters
// take the SDK's reports to the main thread and call a stored callback only once.
#include <functional>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "sdk/StandInWorker.h"

namespace ad_adapter {

// Awake: the first copy of a kind registers; a later one removes itself from the scene.
template <typename Component>
void Register(Component* self) {
    if (Component::Instance && Component::Instance != self) {
        engine::Destroy(&self->gameObject());
        return;
    }
    Component::Instance = self;
}

// OnDestroy: only the registered copy leaves the register empty.
template <typename Component>
void Unregister(Component* self) {
    if (Component::Instance == self) Component::Instance = nullptr;
}

// A stored callback, taken out so that whatever it stores anew while it runs stays.
template <typename Callback>
Callback Take(Callback& stored) {
    Callback callback = std::move(stored);
    stored = nullptr;
    return callback;
}

// Calls a stored callback once: it is gone before it runs, so whatever it stores anew stays.
template <typename Callback, typename... Args>
void CallOnce(Callback& stored, Args... args) {
    if (Callback callback = Take(stored)) callback(args...);
}

// A report from the SDK's thread runs on the main thread, with the adapter registered then.
template <typename Adapter>
void OnMain(std::function<void(Adapter&)> handler) {
    sdk::StandInWorker::PostToMain([handler = std::move(handler)] {
        if (Adapter* self = Adapter::Instance) handler(*self);
    });
}

inline const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace ad_adapter
