#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;

// A named factory that builds an object tree under a parent (the scene root when null) and returns its root.
// Instantiating a template is how the game copies the objects that an editor would have prepared.
struct Template {
    std::string name;
    std::function<GameObject*(GameObject* parent)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
