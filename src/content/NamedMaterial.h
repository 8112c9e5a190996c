#pragma once
#include <memory>
#include <string>

#include "engine/Material.h"
#include "engine/Resources.h"

namespace content {

// The material that draws the picture `name`: made and registered under that name on the first ask, so
// every object drawn with the same picture shares one material.
inline std::shared_ptr<engine::Material> NamedMaterial(const std::string& name) {
    if (auto registered = engine::Resources::Load<engine::Material>(name)) return registered;
    auto material = std::make_shared<engine::Material>(name);
    material->setMainTexture(name);
    engine::Resources::Register<engine::Material>(name, material);
    return material;
}

}  // namespace content
