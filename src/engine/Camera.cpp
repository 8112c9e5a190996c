/*
 * Walks the roots in order and returns the first enabled camera tagged MainCamera whose object is
 * not awaiting destruction, or null.
 */
#include "engine/Camera.h"

#include "engine/Engine.h"

namespace engine {

Camera* Camera::main() {
    for (GameObject* root : Engine::Instance().Roots()) {
        for (Camera* camera : root->GetComponentsInChildren<Camera>()) {
            const GameObject& o = camera->gameObject();
            if (camera->enabled && o.tag == "MainCamera" && !o.destroyPending()) return camera;
        }
    }
    return nullptr;
}

}  // namespace engine
