#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// Where a finger is in its life during one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as a frame sees it. Positions are screen pixels, origin at the bottom left,
// y up (a front-end whose y runs down flips it before pushing).
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    // position minus where the finger was when the previous frame saw it; zero in the frame it began.
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// The player's hands, as the game reads them: touches with their phases and movements, the pointer with
// its buttons and wheel, and keys by name ("left alt", "escape", "a", "space", ...).
//
// Lifecycle, the same for every kind of input:
//   - a front-end pushes events at any time between frames (main thread only); nothing pushed is seen yet;
//   - Engine::Tick begins a frame with BeginFrame(): everything pushed since the last frame becomes this
//     frame's input, in the order pushed; every component reads that same input for the whole frame
//     (Start, FixedUpdate, Update, sequences, LateUpdate);
//   - Engine::Tick ends the frame with EndFrame(): the frame's one-off facts are cleared (key and button
//     downs and ups, the wheel, touch movements); ended and cancelled touches are gone; fingers and keys
//     still held stay held into the next frame (a finger that does not move is Stationary there).
// Between frames the readers therefore answer "nothing happened" while still telling what is held.
//
// A finger that goes down and up before one frame begins is seen for one frame as Began (at its first
// place), then the up shows in the next frame, so no tap is lost and no frame sees a touch that began
// and ended at once.
class Input {
public:
    // ---- fed by a front-end, between frames ---------------------------------------------------------------
    static void TouchDown(int fingerId, glm::vec2 position);
    static void TouchMove(int fingerId, glm::vec2 position);
    static void TouchUp(int fingerId, glm::vec2 position);
    static void TouchCancel(int fingerId);
    static void SetMousePosition(glm::vec2 position);
    // button 0 left, 1 right, 2 middle.
    static void MouseButton(int button, bool down);
    // Wheel notches; positive y scrolls up (away from the player).
    static void Wheel(glm::vec2 delta);
    static void Key(const std::string& name, bool down);
    // The scene object under the pointer, as the front-end that draws the scene picks it (0: none).
    static void SetPointerOver(std::uint64_t objectId);

    // Gestures played over the coming frames with fingers of their own, as a player's hand would:
    // a one-finger drag by (dx, dy) pixels spread over `frames` frames of movement, and a two-finger pinch
    // whose fingers spread apart by `spread` pixels (negative: they close) over `frames` frames. Each begins
    // with a frame of its fingers going down and ends with a frame of them lifting. A new gesture waits for
    // the one before it to end.
    static void SimulateDrag(float dx, float dy, int frames = 30);
    static void SimulatePinch(float spread, int frames = 30);
    // True while a simulated gesture is still to play or playing.
    static bool SimulationPending();

    // ---- read by the game during a frame ------------------------------------------------------------------
    static int touchCount();
    // The i-th touch in the order the fingers went down; a default touch for an index out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static glm::vec2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mouseScrollDelta();
    static std::uint64_t pointerOverObject();

    static bool GetKey(const std::string& name);
    static bool GetKeyDown(const std::string& name);
    static bool GetKeyUp(const std::string& name);
    static bool anyKey();

    // Whether the pointer's cursor is drawn; the game shows it in the menus.
    static bool cursorVisible();
    static void SetCursorVisible(bool visible);

    // ---- the frame loop ----------------------------------------------------------------------------------
    static void BeginFrame();
    static void EndFrame();
    // Forgets everything held or pushed (also done by ProcessState::ResetAll).
    static void Clear();
};

}  // namespace engine
