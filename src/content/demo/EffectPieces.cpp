/*
 * Creates the single drawn objects that effects are built from, recolours them and wraps
 * coordinates into a range. The two creators set up the object alike and differ in the material,
 * which is either shared or a private copy.
 */
#include "content/demo/EffectPieces.h"

#include <cmath>
#include <memory>

#include "content/NamedMaterial.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"

namespace content::demo {

engine::GameObject* AddPiece(const std::string& asset, engine::GameObject* parent, const glm::vec3& localPosition,
                             float scale) {
    auto* piece = engine::GameObject::Create(asset, parent);
    piece->transform().localPosition = localPosition;
    piece->transform().localScale = glm::vec3(scale);
    piece->AddComponent<engine::Renderer>()->setSharedMaterial(NamedMaterial(asset));
    return piece;
}

engine::GameObject* AddTintedPiece(const std::string& asset, engine::GameObject* parent, const glm::vec3& localPosition,
                                   const glm::vec4& colour, float scale) {
    auto* piece = engine::GameObject::Create(asset, parent);
    piece->transform().localPosition = localPosition;
    piece->transform().localScale = glm::vec3(scale);
    // Copying keeps setColor away from the shared material. The asset must have a named material,
    // since the result is dereferenced.
    auto own = std::make_shared<engine::Material>(*NamedMaterial(asset));
    own->setColor(colour);
    piece->AddComponent<engine::Renderer>()->setMaterial(std::move(own));
    return piece;
}

void Tint(engine::GameObject& piece, const glm::vec4& colour) {
    if (auto* renderer = piece.GetComponent<engine::Renderer>())
        if (engine::Material* material = renderer->material()) material->setColor(colour);
}

float Wrap(float value, float low, float high) {
    // Inside already: untouched, so a piece in the box never moves by a rounding error.
    if (value >= low && value < high) return value;
    const float width = high - low;
    if (width <= 0.0f) return low;
    // In the range -36 to 36, 37 leaves 73 mod 72 = 1 and becomes -35. For -37, fmod keeps the
    // sign and gives -1, so the width is added to make 71, and the result is 35.
    float v = std::fmod(value - low, width);
    if (v < 0.0f) v += width;
    return low + v;
}

}  // namespace content::demo
