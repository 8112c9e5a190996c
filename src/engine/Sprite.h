#pragma once
#include <string>

namespace engine {

// A picture asset: a named part of a texture. UI images and sprite renderers hold the sprite's name.
struct Sprite {
    std::string name;
    std::string texture;
};

}  // namespace engine
