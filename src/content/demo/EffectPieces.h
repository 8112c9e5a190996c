#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Random;
}

namespace content::demo {

// One drawn piece of an effect: an object named after its asset under `parent`, with a renderer whose
// material is the asset's (shared by every piece of that name, so a thousand raindrops are one material).
engine::GameObject* AddPiece(const std::string& asset, engine::GameObject* parent, const glm::vec3& localPosition,
                             float scale = 1.0f);
// The same piece with a material of its own, for pieces that change colour one by one.
engine::GameObject* AddTintedPiece(const std::string& asset, engine::GameObject* parent, const glm::vec3& localPosition,
                                   const glm::vec4& colour, float scale = 1.0f);
void Tint(engine::GameObject& piece, const glm::vec4& colour);

// Wraps `value` into [low, high): a piece that drifts out at one side comes in at the other.
float Wrap(float value, float low, float high);

}  // namespace content::demo
