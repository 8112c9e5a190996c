#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Ease.h"

namespace engine {

class GameObject;
class Transform;

// How a path is drawn through its points: straight segments, or a smooth curve through every point.
enum class PathType { Linear, CatmullRom };
// Whether a path move turns the object to face where it is going.
enum class PathMode {
    Ignore,          // rotation left alone
    Full3D,          // forward (+z) along the path
    TopDown2D,       // turned about the world up axis only
    Sidescroller2D,  // turned about the z axis only, +x along the path
};

// Names a started tween; harmless once the tween has ended. The setters chain and apply to a tween that
// is still running:  Tweens::Move(t, p, 1.0).SetEase(Ease::InOutQuad).OnComplete([] { ... });
class Tween {
public:
    Tween() = default;
    explicit Tween(std::uint64_t id) : id_(id) {}

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    std::uint64_t id() const { return id_; }

    Tween& SetEase(Ease ease);
    // Game seconds before the tween begins; its starting value is taken when it begins.
    Tween& SetDelay(double seconds);
    // Called once when the tween reaches its end, guarded like every callback; never when it is killed
    // or its object is destroyed.
    Tween& OnComplete(std::function<void()> callback);
    // Ends the tween where it is, or, with complete, at its end value with its completion callback.
    void Kill(bool complete = false);

private:
    std::uint64_t id_ = 0;
};

// Tweens of an object's transform, driven by game time (Time::time, so scaled; timeScale 0 holds them).
//
// Order in a frame: tweens advance once per frame in the engine's tween step, right after the sequences
// and before LateUpdate. A tween started during a frame takes its first step in the next frame, and on
// every step its progress is the game time since it was started (less its delay) over its duration, so
// it lands on its end value in the first frame at or after start + delay + duration, and completes there.
// A tween whose object is destroyed (Destroy called) ends at once, without its callback; a hidden object's
// tweens keep running, so a panel shown again finds them where game time has taken them.
//
// Moves and scales ease out (Ease::OutQuad) unless told otherwise; shakes run linearly through their
// vibrations and end exactly where they began.
class Tweens {
public:
    // To a world position.
    static Tween Move(Transform& target, const glm::vec3& to, double duration);
    // One world axis only (0 x, 1 y, 2 z); the other two are left to whoever else moves the object.
    static Tween MoveAxis(Transform& target, int axis, float to, double duration);
    static Tween MoveY(Transform& target, float to, double duration) { return MoveAxis(target, 1, to, duration); }
    // To a position relative to the parent.
    static Tween LocalMove(Transform& target, const glm::vec3& to, double duration);
    // Through world-space waypoints, from where the object is when the tween begins, at an even speed
    // along the path. `resolution` is the number of pieces each curved segment is measured in.
    static Tween MovePath(Transform& target, std::vector<glm::vec3> waypoints, double duration,
                          PathType type = PathType::Linear, PathMode mode = PathMode::Ignore, int resolution = 10);
    // The local scale.
    static Tween Scale(Transform& target, const glm::vec3& to, double duration);
    static Tween Scale(Transform& target, float to, double duration) { return Scale(target, glm::vec3(to), duration); }
    // Shakes the local position (or scale) about where it was when the shake began: `vibrato` swings per
    // second (at least two in all), each up to `strength` away, each turned up to `randomness` degrees from
    // straight back; with fadeOut the swings shrink to nothing by the end.
    static Tween ShakePosition(Transform& target, double duration, float strength = 1.0f, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakePosition(Transform& target, double duration, const glm::vec3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(Transform& target, double duration, float strength = 1.0f, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
    // Calls `callback` after `delay` game seconds, unless `owner` is destroyed first.
    static Tween DelayedCall(GameObject& owner, double delay, std::function<void()> callback);

    // Ends every tween of the object (with complete: at their end values, with their callbacks).
    // Answers how many there were.
    static std::size_t Kill(const Transform& target, bool complete = false);
    static std::size_t ActiveCount();

    // The engine's tween step; see the order above.
    static void Step();
    // Drops every tween without callbacks (also done by ProcessState::ResetAll).
    static void Clear();
};

}  // namespace engine
