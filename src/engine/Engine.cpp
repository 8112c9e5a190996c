#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/FatalError.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/ProcessState.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace engine {
namespace {
Engine*& InstancePtr() {
    static Engine* instance = nullptr;
    return instance;
}
ResetHook resetEngine([] {
    if (InstancePtr()) InstancePtr()->Clear();
}, ResetPhase::Scene);
}  // namespace

// ---- Sequence and its awaiters ---------------------------------------------------------------------------

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Sequence::promise_type::WaitKind::Seconds;
    p.until = Time::time + seconds;
    p.suspendedFrame = Time::frameCount;
}

void WaitNextFrame::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Sequence::promise_type::WaitKind::Frame;
    p.suspendedFrame = Time::frameCount;
}

bool WaitSequence::await_ready() const noexcept { return !Engine::Instance().IsRunning(other); }

void WaitSequence::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Sequence::promise_type::WaitKind::Other;
    p.other = other.id;
    p.suspendedFrame = Time::frameCount;
}

// ---- Component ---------------------------------------------------------------------------------------------

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name; }
SequenceHandle Component::StartSequence(Sequence sequence) {
    return Engine::Instance().StartSequence(*this, std::move(sequence));
}
void Component::StopSequence(SequenceHandle handle) { Engine::Instance().StopSequence(handle); }
void Component::StopAllSequences() { Engine::Instance().StopAllSequences(*this); }
bool Component::IsRunning(SequenceHandle handle) const { return Engine::Instance().IsRunning(handle); }

// ---- GameObject --------------------------------------------------------------------------------------------

GameObject::GameObject(std::string n, ObjectId id) : name(std::move(n)), id_(id), transform_(*this) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Engine::Instance().CreateObject(std::move(name), parent);
}

GameObject* GameObject::parent() const {
    return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent())
        if (!o->active_) return false;
    return true;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    Engine::Guard(*this, "Awake", [raw] { raw->Awake(); });
}

GameObject* GameObject::FindDescendant(const std::string& descendantName) const {
    for (Transform* c : transform_.children()) {
        if (c->gameObject().name == descendantName) return &c->gameObject();
        if (GameObject* deeper = c->gameObject().FindDescendant(descendantName)) return deeper;
    }
    return nullptr;
}

// ---- Engine ------------------------------------------------------------------------------------------------

Engine::Engine() { MainThread::BindToCurrentThread(); }

Engine& Engine::Instance() {
    // Never destroyed: objects may still be torn down by static destructors of the game at exit.
    if (!InstancePtr()) InstancePtr() = new Engine();
    return *InstancePtr();
}

void Engine::Guard(const GameObject& object, const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const FatalError& e) {
        Log::WriteQuietly(LogLevel::Error, fmt::format("{}: exception in {}: {}", object.name, what, e.what()));
        if (!Instance().fatal_) Instance().fatal_ = e.what();
    } catch (const std::exception& e) {
        Log::Error(fmt::format("{}: exception in {}: {}", object.name, what, e.what()));
    } catch (...) {
        Log::Error(fmt::format("{}: exception in {}", object.name, what));
    }
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    ObjectId id = nextObjectId_++;
    auto owned = std::make_unique<GameObject>(std::move(name), id);
    GameObject* raw = owned.get();
    if (parent) raw->transform().SetParent(&parent->transform());
    objects_.push_back(std::move(owned));
    joining_.push_back(raw);
    byId_[id] = raw;
    return raw;
}

bool Engine::IsAlive(ObjectId id) const { return byId_.count(id) != 0; }

GameObject* Engine::Find(ObjectId id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

GameObject* Engine::FindByName(const std::string& name) const {
    for (auto& o : objects_)
        if (o->name == name && !o->destroyPending_) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::Roots() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    return roots;
}

template <typename Fn>
void Engine::ForEachJoined(Fn&& fn) {
    // Objects created during this walk join next frame, and destroyed ones stay until the end of the frame,
    // so indexing the list as it stood when the walk began is safe.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* o = objects_[i].get();
        if (!o->joined_ || o->destroyPending_ || !o->activeInHierarchy()) continue;
        // Components added during the walk wait for the next walk.
        const std::size_t n = o->components_.size();
        for (std::size_t k = 0; k < n; ++k) fn(*o, *o->components_[k]);
    }
}

template <typename Fn>
void Engine::ForEachLive(Fn&& fn) {
    // Only started components get per-frame calls, so one added during a frame first runs on the next.
    ForEachJoined([&fn](GameObject& o, Component& c) {
        if (c.enabled && c.started_ && !o.destroyPending_) fn(o, c);
    });
}

void Engine::Tick(double dt) {
    if (dt < 0.0 || !std::isfinite(dt)) dt = 0.0;
    Time::unscaledDeltaTime = dt;
    Time::deltaTime = dt * Time::timeScale;
    Time::unscaledTime += dt;
    Time::time += Time::deltaTime;
    ++Time::frameCount;

    // Answers owed by this frame's moment are in the queue before it runs (unpaced runs; a no-op otherwise).
    MainThread::AwaitDue(Time::unscaledTime);
    if (auto fatal = MainThread::Drain(); fatal && !fatal_) fatal_ = std::move(fatal);
    // What the player did since the last frame becomes this frame's input (engine/Input.h).
    Input::BeginFrame();

    for (GameObject* o : joining_) o->joined_ = true;
    joining_.clear();
    // Start every component that has not started yet, objects in creation order. One that another's Start
    // adds starts in this same walk if its object comes later, else (its own object, or one already passed)
    // in the next frame.
    ForEachJoined([](GameObject& o, Component& c) {
        if (c.started_ || !c.enabled) return;
        c.started_ = true;
        Guard(o, "Start", [&c] { c.Start(); });
    });

    physicsTime_ += Time::deltaTime;
    const auto due = static_cast<std::int64_t>(std::floor(physicsTime_ / Time::fixedDeltaTime + Time::kDueSlack));
    while (physicsSteps_ < due) {
        ++physicsSteps_;
        ForEachLive([](GameObject& o, Component& c) { Guard(o, "FixedUpdate", [&c] { c.FixedUpdate(); }); });
    }

    ForEachLive([](GameObject& o, Component& c) { Guard(o, "Update", [&c] { c.Update(); }); });
    RunSequences();
    Tweens::Step();
    ForEachLive([](GameObject& o, Component& c) { Guard(o, "LateUpdate", [&c] { c.LateUpdate(); }); });
    RunDestroys();
    Input::EndFrame();
}

// ---- sequences ---------------------------------------------------------------------------------------------

SequenceHandle Engine::StartSequence(Component& owner, Sequence sequence) {
    Sequence::Handle h = sequence.Release();
    if (!h) return {};
    auto entry = std::make_unique<SequenceEntry>(SequenceEntry{nextSequenceId_++, &owner, h});
    SequenceEntry& e = *entry;
    sequenceById_[e.id] = &e;
    sequences_.push_back(std::move(entry));
    SequenceHandle handle{e.id};
    Resume(e);  // runs at once up to its first wait
    return handle;
}

void Engine::Resume(SequenceEntry& e) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    auto& p = e.handle.promise();
    if (p.error) {
        // Logged like any other callback's, so a fatal error raised inside a sequence still stops the game.
        std::exception_ptr error = std::exchange(p.error, nullptr);
        Guard(e.owner->gameObject(), "sequence", [&error] { std::rethrow_exception(error); });
        e.stopped = true;
    }
    if (e.handle.done()) e.stopped = true;
    if (e.stopped) Finish(e);
}

void Engine::Finish(SequenceEntry& e) {
    // A sequence that stops itself is still on the stack; its frame goes once it has suspended.
    if (e.running || !e.handle) return;
    e.handle.destroy();
    e.handle = nullptr;
    sequenceById_.erase(e.id);
}

bool Engine::Ready(const SequenceEntry& e) const {
    const auto& p = e.handle.promise();
    using K = Sequence::promise_type::WaitKind;
    if (Time::frameCount <= p.suspendedFrame) return false;
    switch (p.wait) {
        case K::Seconds: return Time::time + Time::kDueSlack >= p.until;
        case K::Frame: return true;
        case K::Other: return !IsRunning(SequenceHandle{p.other});
        case K::None: return true;
    }
    return true;
}

void Engine::RunSequences() {
    // Sequences started during this step ran up to their first wait already; they resume from next frame.
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        SequenceEntry& e = *sequences_[i];
        if (e.stopped || !e.handle) continue;
        GameObject& owner = e.owner->gameObject();
        if (owner.destroyPending_) continue;
        if (Ready(e)) Resume(e);
    }
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                    [](const std::unique_ptr<SequenceEntry>& e) { return !e->handle; }),
                     sequences_.end());
}

void Engine::StopSequence(SequenceHandle handle) {
    auto it = sequenceById_.find(handle.id);
    if (it == sequenceById_.end()) return;
    it->second->stopped = true;
    Finish(*it->second);
}

void Engine::StopAllSequences(const Component& owner) {
    for (auto& e : sequences_) {
        if (e->owner == &owner && e->handle) {
            e->stopped = true;
            Finish(*e);
        }
    }
}

bool Engine::IsRunning(SequenceHandle handle) const {
    auto it = sequenceById_.find(handle.id);
    return it != sequenceById_.end() && !it->second->stopped;
}

std::size_t Engine::SequenceCount() const {
    std::size_t n = 0;
    for (auto& e : sequences_)
        if (e->handle && !e->stopped) ++n;
    return n;
}

// ---- destruction -------------------------------------------------------------------------------------------

void Engine::Destroy(GameObject* object) {
    if (!object || object->destroyPending_ || !IsAlive(object->id())) return;
    MarkDestroy(*object);
    destroyQueue_.push_back(object);
}

void Engine::MarkDestroy(GameObject& object) {
    object.destroyPending_ = true;
    for (Transform* c : object.transform().children()) MarkDestroy(c->gameObject());
}

void Engine::RunDestroys() {
    // OnDestroy may destroy more objects; they go in this same pass.
    while (!destroyQueue_.empty()) {
        GameObject* o = destroyQueue_.front();
        destroyQueue_.erase(destroyQueue_.begin());
        if (IsAlive(o->id())) DestroyNow(*o);
    }
}

void Engine::DestroyNow(GameObject& object) {
    // Children first, the way a tree is torn down, each with its sequences ended before OnDestroy.
    while (!object.transform().children().empty()) DestroyNow(object.transform().children().back()->gameObject());
    for (auto& c : object.components_) StopAllSequences(*c);
    // By index: an OnDestroy may add components, and those have woken, so they are told they go too.
    for (std::size_t k = 0; k < object.components_.size(); ++k) {
        Component* raw = object.components_[k].get();
        Guard(object, "OnDestroy", [raw] { raw->OnDestroy(); });
    }
    // OnDestroy may have added children or started sequences; they go too, before the components are freed.
    while (!object.transform().children().empty()) DestroyNow(object.transform().children().back()->gameObject());
    for (auto& c : object.components_) StopAllSequences(*c);
    object.transform().SetParent(nullptr);
    byId_.erase(object.id());
    joining_.erase(std::remove(joining_.begin(), joining_.end(), &object), joining_.end());
    destroyQueue_.erase(std::remove(destroyQueue_.begin(), destroyQueue_.end(), &object), destroyQueue_.end());
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                    [](const std::unique_ptr<SequenceEntry>& e) { return !e->handle; }),
                     sequences_.end());
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == &object; });
    if (it != objects_.end()) objects_.erase(it);
}

void Engine::Clear() {
    for (auto& o : objects_) MarkDestroy(*o);
    while (!objects_.empty()) {
        GameObject* root = objects_.back().get();
        while (root->transform().parent()) root = &root->transform().parent()->gameObject();
        DestroyNow(*root);
    }
    destroyQueue_.clear();
    joining_.clear();
    for (auto& e : sequences_)
        if (e->handle) e->handle.destroy();
    sequences_.clear();
    sequenceById_.clear();
    physicsTime_ = 0.0;
    physicsSteps_ = 0;
    fatal_.reset();
}

GameObject* Instantiate(const Template& original, GameObject* parent) {
    if (!original.build) return nullptr;
    return original.build(parent);
}

void Destroy(GameObject* object) { Engine::Instance().Destroy(object); }

}  // namespace engine
