#pragma once
#include <string>

#include "engine/Sequence.h"

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a GameObject. The lifecycle, in the order the engine calls it:
//   Awake        at once, when the component is added (so also when a template is instantiated);
//   Start        once, in the first frame that begins after it was added, before any Update of that frame.
//                The start step walks the objects in creation order: a component that another's Start adds
//                to an object the walk has not reached yet starts in that same step; one added to its own
//                object, or to an object already passed, starts in the next frame;
//   FixedUpdate  once per physics step (0.02 s of game time) of each frame, before Update;
//   Update       every frame; then the sequences of every component are resumed;
//   LateUpdate   every frame, after every Update and the sequences;
//   OnDestroy    when its object is destroyed, at the end of the frame in which Destroy was called.
// Per-frame calls go only to enabled components of objects that are active in the hierarchy.
// An exception from any of these is caught by the engine, logged with the object's name, and the frame goes on.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled = true;
    bool started() const { return started_; }

    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();
    bool IsRunning(SequenceHandle handle) const;

    template <typename T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool started_ = false;
};

}  // namespace engine
