/*
 * Turns events pushed between frames into one steady picture of touches, mouse buttons, wheel and
 * keys that holds for a whole frame. The push functions only append to the pending list.
 * BeginFrame takes that list, applies each event through Apply, puts back those that must wait,
 * and rebuilds the touches from the fingers. The readers answer from the same State, and EndFrame
 * clears the one-off facts. Simulated gestures go through the same queue, one step per BeginFrame.
 * No lock guards the State, so all calls belong on one thread, with BeginFrame and EndFrame taking
 * turns.
 */
#include "engine/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <set>

#include "engine/ProcessState.h"

namespace engine {
namespace {

enum class EventKind { TouchDown, TouchMove, TouchUp, TouchCancel, MousePosition, MouseButton, Wheel, Key, PointerOver };

// One shape serves all kinds, and the kind decides which fields count. For Wheel, position holds
// the scroll delta rather than a place.
struct Event {
    EventKind kind = EventKind::Wheel;
    int finger = 0;  // finger id, or mouse button
    glm::vec2 position{0.0f};
    bool down = false;
    std::string key;
    std::uint64_t object = 0;
};

// The working record behind a Touch. A lifted or cancelled finger stays listed until EndFrame, so
// its last phase can still be read during the frame.
struct Finger {
    int id = 0;
    glm::vec2 lastSeen{0.0f};  // where the previous frame saw it
    glm::vec2 position{0.0f};
    bool began = false;
    bool ended = false;
    bool canceled = false;
};

constexpr int kButtons = 3;
// Simulated fingers take ids from here up, and SimulationPending knows them by that alone, so a
// front-end's own finger ids must stay below it.
constexpr int kSimulatedFinger = 1000;
// Where a simulated hand works: the middle of a phone-sized screen. Only movements matter to the game.
constexpr glm::vec2 kSimulatedCentre{540.0f, 960.0f};

// One simulated gesture: the events of each of its frames, in order.
using Gesture = std::deque<std::vector<Event>>;

struct State {
    // Also holds events put back to wait, which stay ahead of whatever is pushed later.
    std::vector<Event> pending;
    std::vector<Finger> fingers;  // in the order they went down
    std::vector<Touch> touches;
    glm::vec2 mouse{0.0f};
    std::array<bool, kButtons> held{};
    // The downs and ups are the changes of the current frame and are cleared by EndFrame, while
    // held carries over.
    std::array<bool, kButtons> downs{};
    std::array<bool, kButtons> ups{};
    glm::vec2 wheel{0.0f};
    std::set<std::string> keys, keyDowns, keyUps;
    std::uint64_t pointerOver = 0;
    bool cursorVisible = true;
    std::deque<Gesture> gestures;
};

// Built on first use, so it is ready whatever order static objects are initialised in.
State& S() {
    static State state;
    return state;
}

ResetHook resetInput([] { Input::Clear(); });

// Skips fingers that lifted or were cancelled this frame, which lets TouchDown tell a finger still
// held from one that has just gone.
Finger* FindFinger(int id) {
    for (auto& f : S().fingers)
        if (f.id == id && !f.ended && !f.canceled) return &f;
    return nullptr;
}

// The key an event acts on, so that a press and its release pushed before one frame fall in two frames.
std::string Subject(const Event& e) {
    // The prefix keeps finger 1 ("t1"), button 1 ("b1") and a key named "1" ("k1") apart in one
    // set. Mouse position, wheel and pointer events give an empty subject, as they have no press
    // and release to keep in order.
    switch (e.kind) {
        case EventKind::TouchDown:
        case EventKind::TouchMove:
        case EventKind::TouchUp:
        case EventKind::TouchCancel: return "t" + std::to_string(e.finger);
        case EventKind::MouseButton: return "b" + std::to_string(e.finger);
        case EventKind::Key: return "k" + e.key;
        default: return {};
    }
}

// Applies one event to this frame; false when it must wait for the next frame because what it ends began
// in this one.
bool Apply(const Event& e, std::set<std::string>& beganThisFrame) {
    State& s = S();
    switch (e.kind) {
        case EventKind::TouchDown: {
            if (Finger* f = FindFinger(e.finger)) {  // a second down of a held finger is a move
                f->position = e.position;
                return true;
            }
            if (std::any_of(s.fingers.begin(), s.fingers.end(), [&](const Finger& f) { return f.id == e.finger; }))
                return false;  // the same finger lifted this frame; it comes down again next frame
            // Both positions start at the point of contact, and the final true sets began.
            s.fingers.push_back(Finger{e.finger, e.position, e.position, true});
            beganThisFrame.insert(Subject(e));
            return true;
        }
        case EventKind::TouchMove:
            // A move of a finger that is not down is dropped.
            if (Finger* f = FindFinger(e.finger)) f->position = e.position;
            return true;
        case EventKind::TouchUp:
        case EventKind::TouchCancel: {
            if (beganThisFrame.count(Subject(e))) return false;
            if (Finger* f = FindFinger(e.finger)) {
                if (e.kind == EventKind::TouchUp) {
                    f->position = e.position;
                    f->ended = true;
                } else {
                    // The position is left where the finger was last, because a cancel event
                    // carries no real place.
                    f->canceled = true;
                }
            }
            return true;
        }
        case EventKind::MousePosition: s.mouse = e.position; return true;
        case EventKind::MouseButton: {
            // Answering true drops the event. False would put an unknown button back in the queue
            // frame after frame.
            if (e.finger < 0 || e.finger >= kButtons) return true;
            auto b = static_cast<std::size_t>(e.finger);
            if (e.down) {
                // A press after a release in the same frame waits, so no frame reports both. If a
                // held button gets release, press, release before one frame, the three show as an
                // up, a down and an up in three successive frames.
                if (s.ups[b]) return false;
                if (!s.held[b]) {
                    s.held[b] = true;
                    s.downs[b] = true;
                    beganThisFrame.insert(Subject(e));
                }
            } else {
                if (beganThisFrame.count(Subject(e))) return false;
                if (s.held[b]) {
                    s.held[b] = false;
                    s.ups[b] = true;
                }
            }
            return true;
        }
        // Adds up, so several wheel events before one frame count as their sum.
        case EventKind::Wheel: s.wheel += e.position; return true;
        case EventKind::Key: {
            if (e.down) {
                if (s.keyUps.count(e.key)) return false;
                // The insert fails for a key already held, so repeated downs from a held key do
                // not report a new press.
                if (s.keys.insert(e.key).second) {
                    s.keyDowns.insert(e.key);
                    beganThisFrame.insert(Subject(e));
                }
            } else {
                if (beganThisFrame.count(Subject(e))) return false;
                // Erasing a key that was not held removes nothing, and then no release is
                // reported.
                if (s.keys.erase(e.key)) s.keyUps.insert(e.key);
            }
            return true;
        }
        case EventKind::PointerOver: s.pointerOver = e.object; return true;
    }
    return true;
}

void Push(Event e) { S().pending.push_back(std::move(e)); }

Event TouchEvent(EventKind kind, int finger, glm::vec2 position) {
    Event e;
    e.kind = kind;
    e.finger = finger;
    e.position = position;
    return e;
}

// Pairs starts and moves by index, so moves needs at least as many entries as starts. The gesture
// lasts frames + 2 steps: a drag of 90 pixels over 3 frames is a down, moves to 30, 60 and 90,
// then an up at 90.
void QueueGesture(const std::vector<glm::vec2>& starts, const std::vector<glm::vec2>& moves, int frames) {
    frames = std::max(frames, 1);
    Gesture g;
    std::vector<Event> down, up;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        down.push_back(TouchEvent(EventKind::TouchDown, kSimulatedFinger + static_cast<int>(i), starts[i]));
        up.push_back(TouchEvent(EventKind::TouchUp, kSimulatedFinger + static_cast<int>(i), starts[i] + moves[i]));
    }
    g.push_back(std::move(down));
    for (int k = 1; k <= frames; ++k) {
        std::vector<Event> step;
        // Each step is worked out from the start point, so rounding does not build up. The last
        // fraction is exactly 1, which puts the final move where the up will be, and the lift adds
        // no movement.
        const float f = static_cast<float>(k) / static_cast<float>(frames);
        for (std::size_t i = 0; i < starts.size(); ++i)
            step.push_back(TouchEvent(EventKind::TouchMove, kSimulatedFinger + static_cast<int>(i), starts[i] + moves[i] * f));
        g.push_back(std::move(step));
    }
    g.push_back(std::move(up));
    S().gestures.push_back(std::move(g));
}

// The order of the phase tests matters: a finger that moves and lifts in one frame is Ended, not
// Moved, though its deltaPosition still tells the movement.
void RebuildTouches() {
    State& s = S();
    s.touches.clear();
    for (const Finger& f : s.fingers) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        // Movement within the first frame is not reported later either, as EndFrame sets lastSeen
        // to the final position. Down at x 100 and moved to 120 gives 0, and a move to 125 in the
        // next frame gives 5.
        t.deltaPosition = f.began ? glm::vec2(0.0f) : f.position - f.lastSeen;
        if (f.canceled) t.phase = TouchPhase::Canceled;
        else if (f.ended) t.phase = TouchPhase::Ended;
        else if (f.began) t.phase = TouchPhase::Began;
        else if (t.deltaPosition != glm::vec2(0.0f)) t.phase = TouchPhase::Moved;
        else t.phase = TouchPhase::Stationary;
        s.touches.push_back(t);
    }
}

}  // namespace

void Input::TouchDown(int fingerId, glm::vec2 position) { Push(TouchEvent(EventKind::TouchDown, fingerId, position)); }
void Input::TouchMove(int fingerId, glm::vec2 position) { Push(TouchEvent(EventKind::TouchMove, fingerId, position)); }
void Input::TouchUp(int fingerId, glm::vec2 position) { Push(TouchEvent(EventKind::TouchUp, fingerId, position)); }
void Input::TouchCancel(int fingerId) { Push(TouchEvent(EventKind::TouchCancel, fingerId, {})); }
void Input::SetMousePosition(glm::vec2 position) {
    Event e;
    e.kind = EventKind::MousePosition;
    e.position = position;
    Push(e);
}
void Input::MouseButton(int button, bool down) {
    Event e;
    e.kind = EventKind::MouseButton;
    e.finger = button;
    e.down = down;
    Push(e);
}
void Input::Wheel(glm::vec2 delta) {
    Event e;
    e.kind = EventKind::Wheel;
    e.position = delta;
    Push(e);
}
void Input::Key(const std::string& name, bool down) {
    Event e;
    e.kind = EventKind::Key;
    e.key = name;
    e.down = down;
    Push(e);
}
void Input::SetPointerOver(std::uint64_t objectId) {
    Event e;
    e.kind = EventKind::PointerOver;
    e.object = objectId;
    Push(e);
}

void Input::SimulateDrag(float dx, float dy, int frames) { QueueGesture({kSimulatedCentre}, {{dx, dy}}, frames); }

void Input::SimulatePinch(float spread, int frames) {
    // The fingers start far enough apart that closing them by `spread` never crosses them over.
    const float start = std::max(200.0f, -spread + 50.0f);
    // Each finger starts half the distance from the centre and covers half the spread. A spread of
    // 100 goes from 200 to 300 pixels apart; a spread of -300 starts at 350 and closes to 50.
    const glm::vec2 half{start / 2.0f, 0.0f};
    const glm::vec2 move{spread / 2.0f, 0.0f};
    QueueGesture({kSimulatedCentre - half, kSimulatedCentre + half}, {-move, move}, frames);
}

bool Input::SimulationPending() {
    // A gesture leaves the queue as soon as its last step is handed out, so the fingers are
    // checked too: they remain until EndFrame of the frame in which they lift.
    if (!S().gestures.empty()) return true;
    for (const Finger& f : S().fingers)
        if (f.id >= kSimulatedFinger) return true;
    return false;
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return {};
    return S().touches[static_cast<std::size_t>(index)];
}
// Refers to the live list, which BeginFrame and EndFrame rebuild, so copy it to keep touches
// longer.
const std::vector<Touch>& Input::touches() { return S().touches; }

glm::vec2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kButtons && S().held[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kButtons && S().downs[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kButtons && S().ups[static_cast<std::size_t>(button)];
}
glm::vec2 Input::mouseScrollDelta() { return S().wheel; }
std::uint64_t Input::pointerOverObject() { return S().pointerOver; }

bool Input::GetKey(const std::string& name) { return S().keys.count(name) != 0; }
bool Input::GetKeyDown(const std::string& name) { return S().keyDowns.count(name) != 0; }
bool Input::GetKeyUp(const std::string& name) { return S().keyUps.count(name) != 0; }
// Held mouse buttons count as keys here, but touches do not.
bool Input::anyKey() {
    const State& s = S();
    return !s.keys.empty() || std::any_of(s.held.begin(), s.held.end(), [](bool b) { return b; });
}

bool Input::cursorVisible() { return S().cursorVisible; }
void Input::SetCursorVisible(bool visible) { S().cursorVisible = visible; }

void Input::BeginFrame() {
    State& s = S();
    // A simulated gesture adds its next frame's events after whatever the front-end pushed.
    if (!s.gestures.empty()) {
        // A queued gesture has at least three steps and is removed once empty, so front() is valid
        // here.
        Gesture& g = s.gestures.front();
        for (Event& e : g.front()) s.pending.push_back(std::move(e));
        g.pop_front();
        if (g.empty()) s.gestures.pop_front();
    }
    std::vector<Event> events;
    // Emptying pending first lets the loop put waiting events back without visiting them again
    // this frame.
    events.swap(s.pending);
    std::set<std::string> beganThisFrame;
    std::set<std::string> waiting;  // once one event of a finger, button or key waits, its later ones do too
    for (Event& e : events) {
        const std::string subject = Subject(e);
        // Without this, a key pushed as down, up, down would lose its second press: the up waits,
        // and the last down would be ignored because the key is still held. Instead the three take
        // effect in three successive frames.
        if (!subject.empty() && waiting.count(subject)) {
            s.pending.push_back(std::move(e));
            continue;
        }
        if (!Apply(e, beganThisFrame)) {
            waiting.insert(subject);
            s.pending.push_back(std::move(e));
        }
    }
    RebuildTouches();
}

void Input::EndFrame() {
    State& s = S();
    // Gone fingers are removed before the rebuild below, so between frames the touches left read
    // as Stationary with no movement.
    s.fingers.erase(std::remove_if(s.fingers.begin(), s.fingers.end(),
                                   [](const Finger& f) { return f.ended || f.canceled; }),
                    s.fingers.end());
    for (Finger& f : s.fingers) {
        f.began = false;
        f.lastSeen = f.position;
    }
    s.downs.fill(false);
    s.ups.fill(false);
    s.wheel = glm::vec2(0.0f);
    s.keyDowns.clear();
    s.keyUps.clear();
    RebuildTouches();
}

// Replacing the whole State also drops queued gestures, puts the mouse at zero and makes the
// cursor visible again.
void Input::Clear() {
    S() = State{};
}

}  // namespace engine
