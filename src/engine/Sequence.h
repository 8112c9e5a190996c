#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>

namespace engine {

// A timed sequence: a C++20 coroutine owned by a component and resumed by the frame loop.
//
//   engine::Sequence Egg::Shake() {
//       co_await engine::Wait(0.5);    // game seconds, scaled by Time::timeScale
//       co_await engine::NextFrame();  // exactly one frame
//   }
//   StartSequence(Shake());
//
// A started sequence runs at once up to its first co_await, then resumes in the sequence step of later
// frames. Stopping it, stopping all of its component's, or destroying the owner's object ends it at its
// next resumption point: nothing of it runs afterwards.
//
// A sequence belongs to its component, not to the per-frame calls: it goes on while its object is inactive
// or its component disabled (a hidden panel's waits still count down, and it may be started then too).
// Hiding or disabling never ends one; stop it, or destroy the object.
//
// What a sequence may hold on to: the coroutine's frame keeps copies of its by-value parameters (and
// `this` of a member function, whose component outlives every sequence it owns). Anything else must
// outlive the sequence's first wait, because the caller's stack has gone by then: a reference or pointer
// parameter, and the captures of a lambda that is itself the coroutine (the lambda object dies when the
// StartSequence(...) expression ends). Pass values, or write a member function of the owning component.
class Sequence {
public:
    struct promise_type {
        enum class WaitKind { None, Seconds, Frame, Other };
        WaitKind wait = WaitKind::None;
        double until = 0.0;
        std::int64_t suspendedFrame = 0;
        std::uint64_t other = 0;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Hands the coroutine to the scheduler.
    Handle Release() noexcept {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

// Names a started sequence; stays harmless after the sequence has ended.
struct SequenceHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitSequence {
    SequenceHandle other;
    bool await_ready() const noexcept;
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes on the first frame whose game time is at or after now + seconds (never in the same frame).
inline WaitSeconds Wait(double seconds) { return WaitSeconds{seconds}; }
// Resumes in the next frame.
inline WaitNextFrame NextFrame() { return WaitNextFrame{}; }
// Resumes once the other started sequence has ended (at once if it already has).
inline WaitSequence WaitFor(SequenceHandle other) { return WaitSequence{other}; }

}  // namespace engine
