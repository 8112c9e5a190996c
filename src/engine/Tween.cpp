/*
 * Moves, scales and shakes transforms over game time and runs delayed callbacks. Each start
 * function adds a State to one shared registry and returns a handle that finds it again by id, so
 * ease, delay and callback can be set afterwards. Step begins a tween once its delay has passed,
 * writes the eased value into the target, and at the end lands it and calls back. Ended tweens are
 * only marked dead at first; they are erased when no walk over the list is under way, because
 * callbacks may start, kill or clear tweens.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ProcessState.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {
namespace {
enum class Kind { Move, MoveAxis, LocalMove, Path, Scale, ShakePosition, ShakeScale, Call };

struct State {
    std::uint64_t id = 0;
    // An id rather than a pointer: the object is looked up again at each use, so a tween whose
    // target has gone ends instead of writing to freed memory.
    ObjectId target = 0;
    Kind kind = Kind::Move;
    double startedAt = 0.0;
    std::int64_t startedFrame = 0;
    double delay = 0.0;
    double duration = 0.0;
    Ease ease = Ease::OutQuad;
    bool begun = false;
    bool dead = false;
    std::function<void()> onComplete;

    // The space depends on the kind: world position for Move, MoveAxis and Path, local position
    // for LocalMove and ShakePosition, local scale for Scale and ShakeScale. Filled in by Begin,
    // not when the tween is created.
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    int axis = 0;

    std::vector<glm::vec3> waypoints;  // as handed in
    PathType pathType = PathType::Linear;
    PathMode pathMode = PathMode::Ignore;
    int resolution = 10;
    std::vector<glm::vec3> polyline;  // the drawn path, from the start position
    std::vector<float> lengths;       // along the polyline, from its start

    glm::vec3 strength{1.0f};
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;
    std::vector<glm::vec3> swings;  // offsets visited in turn, ending at zero
};

struct Registry {
    // Each State has its own allocation, so the pointers in `byId` and the references held by Step
    // and Finish stay valid when the list grows during a callback.
    std::vector<std::unique_ptr<State>> tweens;
    std::unordered_map<std::uint64_t, State*> byId;
    // Not set back by Clear or a reset, so a handle kept from before can never name a newer tween.
    std::uint64_t nextId = 1;
    // Its own generator, so shaking a model never shifts the game's random draws that --seed replays.
    Random random{0x5a4e5eedULL};
};

Registry& R() {
    static Registry registry;
    return registry;
}

// Reseeding as well as clearing makes the shakes after a reset draw the same random sequence as
// those of a fresh start.
ResetHook resetTweens([] {
    Tweens::Clear();
    R().random.Seed(0x5a4e5eedULL);
}, ResetPhase::Engine);

// A dead tween counts as gone even while it still waits in the list to be swept, so handle calls
// made from its own callback do nothing.
State* Lookup(std::uint64_t id) {
    auto it = R().byId.find(id);
    return it == R().byId.end() || it->second->dead ? nullptr : it->second;
}

Tween Add(const Transform& target, Kind kind, double duration) {
    auto state = std::make_unique<State>();
    state->id = R().nextId++;
    state->target = target.gameObject().id();
    state->kind = kind;
    state->startedAt = Time::time;
    state->startedFrame = Time::frameCount;
    // Negative, infinite and NaN durations become 0, which ends the tween at the first step after
    // its delay.
    state->duration = std::isfinite(duration) ? std::max(0.0, duration) : 0.0;
    // Replaces the default OutQuad, which would spread a shake's swings unevenly in time; a later
    // SetEase still overrides it.
    if (kind == Kind::ShakePosition || kind == Kind::ShakeScale || kind == Kind::Call) state->ease = Ease::Linear;
    State* raw = state.get();
    R().byId[raw->id] = raw;
    R().tweens.push_back(std::move(state));
    return Tween(raw->id);
}

Tween AddShake(const Transform& target, Kind kind, double duration, const glm::vec3& strength, int vibrato,
               float randomness, bool fadeOut) {
    Tween t = Add(target, kind, duration);
    // Cannot be null: Add has just registered the state and nothing has run since that could kill
    // it.
    State* s = Lookup(t.id());
    s->strength = strength;
    s->vibrato = vibrato;
    s->randomness = randomness;
    s->fadeOut = fadeOut;
    return t;
}

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the curve between them, so the path
// passes through each waypoint.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

// Turns the waypoints into a polyline with running lengths, which lets PathPoint move at even
// speed however far apart the waypoints are. A curved path with 3 waypoints and resolution 10
// gives 1 + 3 * 10 = 31 points.
void BuildPath(State& s) {
    std::vector<glm::vec3> points;
    points.push_back(s.from);
    points.insert(points.end(), s.waypoints.begin(), s.waypoints.end());
    s.polyline.clear();
    if (s.pathType == PathType::Linear || points.size() < 2) {
        s.polyline = points;
    } else {
        const int pieces = std::max(1, s.resolution);
        s.polyline.push_back(points.front());
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            // The curve's ends are held by repeating the end points.
            const glm::vec3& p0 = points[i == 0 ? 0 : i - 1];
            const glm::vec3& p3 = points[std::min(i + 2, points.size() - 1)];
            for (int k = 1; k <= pieces; ++k)
                s.polyline.push_back(
                    CatmullRom(p0, points[i], points[i + 1], p3, static_cast<float>(k) / static_cast<float>(pieces)));
        }
    }
    // Kept the same size as the polyline: entry i is the distance travelled on reaching point i,
    // and entry 0 is 0.
    s.lengths.assign(1, 0.0f);
    for (std::size_t i = 1; i < s.polyline.size(); ++i)
        s.lengths.push_back(s.lengths.back() + glm::length(s.polyline[i] - s.polyline[i - 1]));
}

// The point `fraction` of the way along the path, and the direction of travel there.
glm::vec3 PathPoint(const State& s, float fraction, glm::vec3* direction) {
    const float total = s.lengths.back();
    if (s.polyline.size() < 2 || total <= 0.0f) {
        *direction = glm::vec3(0.0f);
        return s.polyline.empty() ? s.from : s.polyline.back();
    }
    const float at = std::clamp(fraction, 0.0f, 1.0f) * total;
    // Finds the end point of the piece that contains `at`. With lengths 0, 2, 5 and fraction 0.8,
    // `at` is 4, so `seg` is 2 and `u` is (4 - 2) / 3, about 0.67. The clamp below is needed at
    // the very end, where no length is greater than `at`.
    std::size_t seg = static_cast<std::size_t>(std::upper_bound(s.lengths.begin(), s.lengths.end(), at) - s.lengths.begin());
    seg = std::clamp<std::size_t>(seg, 1, s.polyline.size() - 1);
    // Skip zero-length pieces (a path whose first waypoint is where the object stands) for the heading.
    while (seg < s.polyline.size() - 1 && s.lengths[seg] - s.lengths[seg - 1] <= 0.0f) ++seg;
    const float segLength = s.lengths[seg] - s.lengths[seg - 1];
    const float u = segLength > 0.0f ? std::clamp((at - s.lengths[seg - 1]) / segLength, 0.0f, 1.0f) : 1.0f;
    *direction = s.polyline[seg] - s.polyline[seg - 1];
    return glm::mix(s.polyline[seg - 1], s.polyline[seg], u);
}

void Orient(Transform& t, PathMode mode, glm::vec3 direction) {
    // Without a usable direction the rotation stays as it was; normalising a zero vector would
    // give NaN.
    if (mode == PathMode::Ignore || glm::length(direction) <= 1e-6f) return;
    switch (mode) {
        case PathMode::Full3D: {
            direction = glm::normalize(direction);
            glm::vec3 up(0.0f, 1.0f, 0.0f);
            // Looking almost straight up or down, the Y axis no longer fixes the roll, so Z takes
            // its place as the up vector.
            if (std::abs(glm::dot(direction, up)) > 0.999f) up = glm::vec3(0.0f, 0.0f, 1.0f);
            t.SetRotation(glm::quatLookAtLH(direction, up));
            break;
        }
        case PathMode::TopDown2D:
            if (std::abs(direction.x) + std::abs(direction.z) > 1e-6f)
                t.SetRotation(glm::angleAxis(std::atan2(direction.x, direction.z), glm::vec3(0.0f, 1.0f, 0.0f)));
            break;
        case PathMode::Sidescroller2D:
            if (std::abs(direction.x) + std::abs(direction.y) > 1e-6f)
                t.SetRotation(glm::angleAxis(std::atan2(direction.y, direction.x), glm::vec3(0.0f, 0.0f, 1.0f)));
            break;
        case PathMode::Ignore: break;
    }
}

glm::vec3 RandomUnit(Random& random) {
    for (int i = 0; i < 16; ++i) {
        glm::vec3 v(random.RangeFloat(-1.0f, 1.0f), random.RangeFloat(-1.0f, 1.0f), random.RangeFloat(-1.0f, 1.0f));
        const float len = glm::length(v);
        // Points outside the unit ball are rejected so that no direction towards a cube corner is
        // favoured, and very short ones because dividing by their length is imprecise. After 16
        // misses a fixed axis is returned, so the loop is bounded.
        if (len > 0.05f && len <= 1.0f) return v / len;
    }
    return glm::vec3(1.0f, 0.0f, 0.0f);
}

void BuildShake(State& s) {
    Random& random = R().random;
    // `vibrato` is swings per second: 10 over 0.5 seconds gives 5 swings, and there are at least 2
    // however short the shake is.
    const int count = std::max(2, static_cast<int>(std::lround(s.vibrato * s.duration)));
    const float spread = glm::radians(std::clamp(s.randomness, 0.0f, 180.0f));
    s.swings.clear();
    glm::vec3 direction = RandomUnit(random);
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            // Each swing heads back across the start, turned by up to `randomness` off straight back.
            glm::vec3 back = -direction;
            glm::vec3 axis = glm::cross(back, RandomUnit(random));
            // The cross product vanishes when the random vector lies along `back`; Y and then X
            // stand in, because normalising a zero axis would give NaN.
            if (glm::length(axis) < 1e-4f) axis = glm::cross(back, glm::vec3(0.0f, 1.0f, 0.0f));
            if (glm::length(axis) < 1e-4f) axis = glm::vec3(1.0f, 0.0f, 0.0f);
            direction = glm::angleAxis(random.RangeFloat(-spread, spread), glm::normalize(axis)) * back;
        }
        // With fading and 5 swings the reach falls through 1, 0.8, 0.6, 0.4 and 0.2, and the zero
        // appended after the loop brings the object home.
        const float reach = s.fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        s.swings.push_back(direction * s.strength * reach);
    }
    s.swings.push_back(glm::vec3(0.0f));
}

glm::vec3 ShakeOffset(const State& s, float progress) {
    // Start (zero), each swing, and back to zero: swings.size() legs of equal time.
    const float legs = static_cast<float>(s.swings.size());
    // With 6 entries and progress 0.25, `at` is 1.5: leg 1, halfway from the first swing to the
    // second. At progress 1 the leg index would be one too high, hence the limit on the next line.
    const float at = std::clamp(progress, 0.0f, 1.0f) * legs;
    const std::size_t leg = std::min(static_cast<std::size_t>(at), s.swings.size() - 1);
    const glm::vec3 a = leg == 0 ? glm::vec3(0.0f) : s.swings[leg - 1];
    return glm::mix(a, s.swings[leg], at - static_cast<float>(leg));
}

// Reads the start values when the tween first acts, not when it is created, so whatever moved the
// object during the delay is respected. Paths and swings are built here because they depend on
// that start or on settings made after creation.
void Begin(State& s, Transform& t) {
    s.begun = true;
    switch (s.kind) {
        case Kind::Move:
        case Kind::MoveAxis: s.from = t.position(); break;
        case Kind::Path:
            s.from = t.position();
            BuildPath(s);
            break;
        case Kind::LocalMove: s.from = t.localPosition; break;
        case Kind::Scale: s.from = t.localScale; break;
        case Kind::ShakePosition:
            s.from = t.localPosition;
            BuildShake(s);
            break;
        case Kind::ShakeScale:
            s.from = t.localScale;
            BuildShake(s);
            break;
        case Kind::Call: break;
    }
}

void Apply(State& s, Transform& t, float progress) {
    const float e = EaseValue(s.ease, progress);
    switch (s.kind) {
        case Kind::Move: t.SetPosition(glm::mix(s.from, s.to, e)); break;
        case Kind::MoveAxis: {
            // The position is read afresh and only one axis replaced, so tweens on different axes
            // of one object can run together.
            glm::vec3 p = t.position();
            p[s.axis] = glm::mix(s.from[s.axis], s.to[s.axis], e);
            t.SetPosition(p);
            break;
        }
        case Kind::LocalMove: t.localPosition = glm::mix(s.from, s.to, e); break;
        case Kind::Path: {
            glm::vec3 direction(0.0f, 0.0f, 1.0f);
            // The last point is used directly at the end, whatever the ease returns there.
            // `direction` is not computed in that case, so the heading from the previous step is
            // kept.
            t.SetPosition(progress >= 1.0f && !s.polyline.empty() ? s.polyline.back() : PathPoint(s, e, &direction));
            if (progress < 1.0f) Orient(t, s.pathMode, direction);
            break;
        }
        case Kind::Scale: t.localScale = glm::mix(s.from, s.to, e); break;
        // Written as start plus offset, so other changes to the local position during the shake
        // are overwritten. At the end the offset is zero whatever the ease returns, which restores
        // the start exactly.
        case Kind::ShakePosition: t.localPosition = s.from + (progress >= 1.0f ? glm::vec3(0.0f) : ShakeOffset(s, e)); break;
        case Kind::ShakeScale: t.localScale = s.from + (progress >= 1.0f ? glm::vec3(0.0f) : ShakeOffset(s, e)); break;
        case Kind::Call: break;
    }
}

// Lands the tween on its end and calls back; the tween is already marked dead so the callback sees it ended.
void Finish(State& s, GameObject& object) {
    s.dead = true;
    // A tween completed during its delay has no start values yet. Without them a ShakeScale would
    // land on scale zero, and a path would have no last point.
    if (!s.begun) Begin(s, object.transform());
    Apply(s, object.transform(), 1.0f);
    if (s.onComplete) {
        // Moved out of the state first, so it can run only once. Both callers hold `busy` above
        // zero, which keeps `s` alive even if the callback clears all tweens.
        auto callback = std::move(s.onComplete);
        Engine::Guard(object, "tween callback", callback);
    }
}

void Sweep() {
    auto& tweens = R().tweens;
    // The map entries go first, because their ids are read from the states that the next statement
    // destroys.
    for (auto& s : tweens)
        if (s->dead) R().byId.erase(s->id);
    tweens.erase(std::remove_if(tweens.begin(), tweens.end(), [](const std::unique_ptr<State>& s) { return s->dead; }),
                 tweens.end());
}

// Tweens are only removed from the list when no step or kill is walking it (a callback may kill others).
int busy = 0;
}  // namespace

// ---- Tween handle -----------------------------------------------------------------------------------------

bool Tween::IsActive() const { return Lookup(id_) != nullptr; }

Tween& Tween::SetEase(Ease ease) {
    if (State* s = Lookup(id_)) s->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    // Ignored once the tween has begun, since a changed delay would make its progress jump. The
    // delay counts from the tween's creation, not from this call.
    if (State* s = Lookup(id_); s && !s->begun) s->delay = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (State* s = Lookup(id_)) s->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    State* s = Lookup(id_);
    if (!s) return;
    GameObject* object = Engine::Instance().Find(s->target);
    // Raised so that a callback run by Finish cannot cause a sweep that frees `s`. Inside a Step
    // the count does not return to 0 here, and the sweep is left to Step.
    ++busy;
    // When the target is gone or about to be destroyed, the tween just ends: no final value is
    // written and no callback runs.
    if (complete && object && !object->destroyPending()) Finish(*s, *object);
    s->dead = true;
    if (--busy == 0) Sweep();
}

// ---- starting tweens --------------------------------------------------------------------------------------

Tween Tweens::Move(Transform& target, const glm::vec3& to, double duration) {
    Tween t = Add(target, Kind::Move, duration);
    Lookup(t.id())->to = to;
    return t;
}

Tween Tweens::MoveAxis(Transform& target, int axis, float to, double duration) {
    Tween t = Add(target, Kind::MoveAxis, duration);
    State* s = Lookup(t.id());
    // Out-of-range axes are pulled to X or Z, because the value indexes a three-component vector
    // here and in Apply.
    s->axis = std::clamp(axis, 0, 2);
    s->to[s->axis] = to;
    return t;
}

Tween Tweens::LocalMove(Transform& target, const glm::vec3& to, double duration) {
    Tween t = Add(target, Kind::LocalMove, duration);
    Lookup(t.id())->to = to;
    return t;
}

Tween Tweens::MovePath(Transform& target, std::vector<glm::vec3> waypoints, double duration, PathType type,
                       PathMode mode, int resolution) {
    Tween t = Add(target, Kind::Path, duration);
    State* s = Lookup(t.id());
    s->waypoints = std::move(waypoints);
    s->pathType = type;
    s->pathMode = mode;
    s->resolution = resolution;
    return t;
}

Tween Tweens::Scale(Transform& target, const glm::vec3& to, double duration) {
    Tween t = Add(target, Kind::Scale, duration);
    Lookup(t.id())->to = to;
    return t;
}

Tween Tweens::ShakePosition(Transform& target, double duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return ShakePosition(target, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

Tween Tweens::ShakePosition(Transform& target, double duration, const glm::vec3& strength, int vibrato,
                            float randomness, bool fadeOut) {
    return AddShake(target, Kind::ShakePosition, duration, strength, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeScale(Transform& target, double duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    return AddShake(target, Kind::ShakeScale, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

Tween Tweens::DelayedCall(GameObject& owner, double delay, std::function<void()> callback) {
    // A tween of zero length that changes nothing: it finishes at the first step on which its
    // delay has passed. It still belongs to `owner`, so destroying that object or killing its
    // tweens cancels the call.
    Tween t = Add(owner.transform(), Kind::Call, 0.0);
    t.SetDelay(delay).OnComplete(std::move(callback));
    return t;
}

// ---- running them -----------------------------------------------------------------------------------------

std::size_t Tweens::Kill(const Transform& target, bool complete) {
    const ObjectId id = target.gameObject().id();
    // The ids are copied first, because each kill may sweep the list and a callback may add to it.
    // An id that a callback has already ended is skipped by Tween::Kill but still counted in the
    // result.
    std::vector<std::uint64_t> ids;
    for (auto& s : R().tweens)
        if (!s->dead && s->target == id) ids.push_back(s->id);
    for (std::uint64_t tween : ids) Tween(tween).Kill(complete);
    return ids.size();
}

std::size_t Tweens::ActiveCount() {
    std::size_t n = 0;
    for (auto& s : R().tweens)
        if (!s->dead) ++n;
    return n;
}

void Tweens::Step() {
    ++busy;
    Engine& engine = Engine::Instance();
    // Tweens started by a callback during this step are appended and take their first step next frame.
    const std::size_t count = R().tweens.size();
    // Goes by index, since a callback may append to the list and move its storage, which would
    // break an iterator.
    for (std::size_t i = 0; i < count; ++i) {
        State& s = *R().tweens[i];
        if (s.dead) continue;
        GameObject* object = engine.Find(s.target);
        if (!object || object->destroyPending()) {
            s.dead = true;
            continue;
        }
        // Nothing is applied in the frame a tween was started, even with zero duration, so the
        // caller can finish setting it up.
        if (Time::frameCount <= s.startedFrame) continue;
        // Started at 2.0 with delay 0.5 and duration 1.0, a tween at game time 3.0 has an elapsed
        // time of 0.5 and so a progress of 0.5.
        const double elapsed = Time::time - s.startedAt - s.delay;
        if (elapsed + Time::kDueSlack < 0.0) continue;
        // Tested before the division below, which a zero duration therefore never reaches.
        if (elapsed + Time::kDueSlack >= s.duration) {
            Finish(s, *object);
            continue;
        }
        if (!s.begun) Begin(s, object->transform());
        // The slack lets a tween begin a hair before its delay is over, so a tiny negative elapsed
        // time is raised to 0.
        Apply(s, object->transform(), static_cast<float>(std::max(0.0, elapsed) / s.duration));
    }
    if (--busy == 0) Sweep();
}

void Tweens::Clear() {
    // Called from a callback, this may only mark the tweens, as Step or Kill further up still
    // holds a reference into the list; their closing Sweep does the erasing.
    if (busy > 0) {
        for (auto& s : R().tweens) s->dead = true;
        return;
    }
    R().tweens.clear();
    R().byId.clear();
}

}  // namespace engine
