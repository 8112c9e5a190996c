#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/Template.h"

namespace engine {

// The scene and its frame loop. One per process (Instance()); headless and deterministic.
//
// Tick(dt), one frame:
//   1. the clock advances: Time::unscaledDeltaTime = dt, Time::deltaTime = dt * Time::timeScale;
//   2. work owed by this frame's unscaled time is awaited (MainThread::AwaitDue: stand-in answers of an
//      unpaced run), then work posted to the main-thread queue runs; a FatalError from it counts as one from
//      a callback; input pushed since the last frame becomes this frame's;
//   3. objects created since the last frame join; components not yet started get Start;
//   4. physics: as many FixedUpdate steps as whole 0.02 s steps of accumulated game time are due;
//   5. Update;
//   6. sequences whose wait is over resume, then tweens advance (engine/Tween.h);
//   7. LateUpdate;
//   8. objects destroyed during the frame go, children with them (OnDestroy, their sequences end);
//   9. the frame's one-off input (presses, releases, movements, the wheel) is cleared.
class Engine {
public:
    static Engine& Instance();

    void Tick(double dt);

    GameObject* CreateObject(std::string name, GameObject* parent);
    void Destroy(GameObject* object);
    // Destroys every object at once (quit, and the reset between tests).
    void Clear();

    bool IsAlive(ObjectId id) const;
    GameObject* Find(ObjectId id) const;
    // The first object with this name, in creation order; includes inactive ones.
    GameObject* FindByName(const std::string& name) const;
    std::vector<GameObject*> Roots() const;
    std::size_t ObjectCount() const { return byId_.size(); }

    SequenceHandle StartSequence(Component& owner, Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences(const Component& owner);
    bool IsRunning(SequenceHandle handle) const;
    std::size_t SequenceCount() const;

    std::int64_t physicsSteps() const { return physicsSteps_; }

    // Runs fn, catching and logging an exception with the object's name and what was being called.
    // An engine::FatalError goes to the log file only (the front-end tells the player) and its message is
    // kept in FatalMessage().
    static void Guard(const GameObject& object, const char* what, const std::function<void()>& fn);

    // The first fatal error caught since the last Clear(), if any; front-ends stop the game on it.
    const std::optional<std::string>& FatalMessage() const { return fatal_; }

private:
    Engine();
    struct SequenceEntry {
        std::uint64_t id;
        Component* owner;
        Sequence::Handle handle;
        bool stopped = false;
        bool running = false;
    };
    void Resume(SequenceEntry& entry);
    bool Ready(const SequenceEntry& entry) const;
    void Finish(SequenceEntry& entry);
    void RunSequences();
    void RunDestroys();
    void MarkDestroy(GameObject& object);
    void DestroyNow(GameObject& object);
    // Every component of each joined, active object not being destroyed, as the lists stood when the walk began.
    template <typename Fn>
    void ForEachJoined(Fn&& fn);
    // Of those, the started and enabled components: the per-frame calls.
    template <typename Fn>
    void ForEachLive(Fn&& fn);

    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
    std::vector<GameObject*> joining_;                  // created since the last frame began
    std::unordered_map<ObjectId, GameObject*> byId_;
    std::vector<GameObject*> destroyQueue_;
    ObjectId nextObjectId_ = 1;

    std::vector<std::unique_ptr<SequenceEntry>> sequences_;
    std::unordered_map<std::uint64_t, SequenceEntry*> sequenceById_;
    std::uint64_t nextSequenceId_ = 1;

    double physicsTime_ = 0.0;
    std::int64_t physicsSteps_ = 0;
    std::optional<std::string> fatal_;

    friend struct WaitSequence;
};

// Copies a template under `parent` (the scene root when null) and returns the copy's root.
GameObject* Instantiate(const Template& original, GameObject* parent = nullptr);
// Destroys the object and its children at the end of the frame.
void Destroy(GameObject* object);

}  // namespace engine
