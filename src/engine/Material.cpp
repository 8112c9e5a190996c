/*
 * Looks each property up with find rather than operator[], so reading a property that was never
 * set adds no entry and the matching Has call stays false.
 */
#include "engine/Material.h"

namespace engine {

std::string Material::GetTexture(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? std::string() : it->second;
}

glm::vec4 Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? glm::vec4(0.0f) : it->second;
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace engine
