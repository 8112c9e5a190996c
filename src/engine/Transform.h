#pragma once
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Position, rotation and scale of an object relative to its parent, and the parent/children links.
// The children list changes only through SetParent; the frame loop never walks it, so changing it
// from a callback is safe.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    // World-space values, through every parent.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 lossyScale() const;
    glm::mat4 localToWorldMatrix() const;
    glm::vec3 eulerAngles() const;             // world rotation in degrees
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 forward() const;

    Transform* parent() const { return parent_; }
    // Re-parents (nullptr for the scene root). Keeps the local values unless worldPositionStays.
    // Refuses a parent that is this object or one of its descendants.
    bool SetParent(Transform* newParent, bool worldPositionStays = false);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names joined by "/".
    Transform* Find(std::string_view nameOrPath) const;
    bool IsChildOf(const Transform& other) const;  // true for itself and every ancestor
    int GetSiblingIndex() const;

private:
    friend class Engine;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
