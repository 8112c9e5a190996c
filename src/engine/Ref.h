#pragma once
#include <type_traits>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

// A reference to an object or component in the scene that reads as null once its object is destroyed,
// the way the game's editor-assigned fields behave.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target), owner_(target ? OwnerOf(target) : 0) {}  // NOLINT: implicit like a pointer

    T* get() const { return target_ && Engine::Instance().IsAlive(owner_) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    static ObjectId OwnerOf(T* t) {
        if constexpr (std::is_base_of_v<GameObject, T>) return t->id();
        else return t->gameObject().id();
    }
    T* target_ = nullptr;
    ObjectId owner_ = 0;
};

}  // namespace engine
