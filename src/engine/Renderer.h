#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Material.h"

namespace engine {

// Draws its object with a material; a front-end reads what to draw from it.
//
// Several renderers may share one material asset. material() gives this renderer a copy of its own the
// first time it is asked for, so an egg given a crack map does not crack every egg made from the same
// template; sharedMaterial() reads (and, through it, changes) whatever is in use without copying.
class Renderer : public Component {
public:
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    // Shares `shared` with whoever else uses it; a later material() copies it again.
    void setSharedMaterial(std::shared_ptr<Material> shared);

    // This renderer's own material (copied from the shared one on first use); null when it has none.
    Material* material();
    // Takes `own` as this renderer's own material, uncopied: later changes through material() change it.
    void setMaterial(std::shared_ptr<Material> own);

    bool isOwnMaterial() const { return own_; }

    // Hidden renderers are skipped by the front-ends; the object itself stays active.
    bool visible = true;
    int sortingOrder = 0;

private:
    std::shared_ptr<Material> material_;
    bool own_ = false;
};

// A renderer of a skinned, animated mesh (the dragon models); the eye pictures are its material.
class SkinnedMeshRenderer : public Renderer {
public:
    std::string mesh;
};

// A renderer of one flat picture in the scene (the emoji reactions).
class SpriteRenderer : public Renderer {
public:
    std::string sprite;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
