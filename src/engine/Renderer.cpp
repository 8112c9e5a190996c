/*
 * Switches a renderer between shared and own material; own_ is true only while a material is held,
 * and it stops material() from copying again on later calls.
 */
#include "engine/Renderer.h"

namespace engine {

void Renderer::setSharedMaterial(std::shared_ptr<Material> shared) {
    material_ = std::move(shared);
    own_ = false;
}

Material* Renderer::material() {
    if (!material_) return nullptr;
    if (!own_) {
        material_ = std::make_shared<Material>(*material_);
        own_ = true;
    }
    return material_.get();
}

void Renderer::setMaterial(std::shared_ptr<Material> own) {
    material_ = std::move(own);
    own_ = material_ != nullptr;
}

}  // namespace engine
