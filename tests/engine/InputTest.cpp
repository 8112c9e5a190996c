/*
 * Drives input, simulated gestures, fixed-step physics and scene loading through the real engine
 * loop and compares what components saw with written-out expectations. Raw events are pushed into
 * Input between frames and take effect only when the next Tick begins. One-frame facts such as a
 * key going down or a finger's movement are gone once Tick returns, so a component inside the
 * frame has to record them. The input tests therefore run one tick first, so that their observer
 * has started, and only then push events.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Rigidbody.h"
#include "engine/SceneManager.h"
#include "engine/Sequence.h"
#include "engine/Time.h"
#include "support/TempDataDir.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::TouchPhase;

// A new fixture is built for each test, so the directory exists before the body runs and is
// destroyed after it.
struct InputTest : ::testing::Test {
    testing_support::TempDataDir dir;
    void Tick(double dt = 1.0 / 60) { engine::Engine::Instance().Tick(dt); }
};

// Writes down, from every kind of callback, whether it saw the key go down and the finger's phase.
struct Witness : engine::Component {
    std::vector<std::string> seen;
    // Adds a line such as "Update down began", or "Update - -" when neither is seen. The && stops
    // before GetTouch(0) unless exactly one finger is present.
    void Note(const char* where) {
        std::string line = where;
        line += Input::GetKeyDown("space") ? " down" : " -";
        line += Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Began ? " began" : " -";
        seen.push_back(line);
    }
    void Start() override {
        Note("Start");
        StartSequence(Watch());
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    // Loops for as long as its owner lives. The wait comes before the note, so the frame that
    // starts it adds no "sequence" line.
    engine::Sequence Watch() {
        for (;;) {
            co_await engine::NextFrame();
            Note("sequence");
        }
    }
};

TEST_F(InputTest, PushedInputIsSeenByTheWholeNextFrameAndClearedAtItsEnd) {
    auto* w = GameObject::Create("witness")->AddComponent<Witness>();
    Tick(0.02);  // starts it; nothing pushed
    w->seen.clear();

    Input::Key("space", true);
    Input::TouchDown(7, {100, 100});
    EXPECT_FALSE(Input::GetKeyDown("space")) << "nothing pushed is seen before the frame begins";
    EXPECT_EQ(Input::touchCount(), 0);

    // A physics step is 0.02 s, so a frame of this length runs FixedUpdate exactly once and the
    // expected list has one entry for it.
    Tick(0.02);
    EXPECT_EQ(w->seen, (std::vector<std::string>{"FixedUpdate down began", "Update down began",
                                                 "sequence down began", "LateUpdate down began"}));
    // After the frame: the press is over, the key and finger are still held.
    EXPECT_FALSE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKey("space"));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    w->seen.clear();
    // Nothing is pushed for this frame. The finger is still counted but is Stationary, so both
    // columns turn to "-" although key and finger are held.
    Tick(0.02);
    EXPECT_EQ(w->seen, (std::vector<std::string>{"FixedUpdate - -", "Update - -", "sequence - -", "LateUpdate - -"}));
    EXPECT_TRUE(Input::GetKey("space"));
}

TEST_F(InputTest, TouchPhasesAndMovementsFrameByFrame) {
    // One row is one frame: the event pushed before it, what the frame must see, and what is left
    // afterwards.
    struct Step {
        const char* push;  // d: down, m: move, u: up, c: cancel, -: nothing
        glm::vec2 at;
        TouchPhase phase;
        glm::vec2 delta;
        int countAfter;  // fingers still held once the frame is over
    };
    // Positions are absolute, and delta is the difference from the row before: {10, 20} to {15,
    // 18} gives {5, -2}. The last row lifts at a new place, so the Ended frame still lists the
    // finger with a movement of 30 - 25 = 5, and only afterwards does the count fall to 0.
    const Step steps[] = {
        {"d", {10, 20}, TouchPhase::Began, {0, 0}, 1},
        {"m", {15, 18}, TouchPhase::Moved, {5, -2}, 1},
        {"m", {15, 18}, TouchPhase::Stationary, {0, 0}, 1},  // moved to where it was
        {"-", {15, 18}, TouchPhase::Stationary, {0, 0}, 1},
        {"m", {25, 18}, TouchPhase::Moved, {10, 0}, 1},
        {"u", {30, 18}, TouchPhase::Ended, {5, 0}, 0},
    };
    // The engine clears movements at the end of a frame, so a component records what each frame saw.
    struct Reader : engine::Component {
        std::vector<engine::Touch> frames;
        // A frame without a finger still adds an entry, which keeps entry i in step with steps[i].
        void Update() override { frames.push_back(Input::touchCount() ? Input::GetTouch(0) : engine::Touch{-1}); }
    };
    auto* r = GameObject::Create("reader")->AddComponent<Reader>();
    Tick();
    r->frames.clear();
    std::vector<int> countsAfter;
    for (const Step& s : steps) {
        const char p = s.push[0];
        if (p == 'd') Input::TouchDown(3, s.at);
        if (p == 'm') Input::TouchMove(3, s.at);
        if (p == 'u') Input::TouchUp(3, s.at);
        Tick();
        countsAfter.push_back(Input::touchCount());
    }
    // Must stop the test on a mismatch, because the loop below indexes frames by row.
    ASSERT_EQ(r->frames.size(), std::size(steps));
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        // Adds the row number to any failure message from this pass.
        SCOPED_TRACE(i);
        EXPECT_EQ(r->frames[i].fingerId, 3);
        EXPECT_EQ(r->frames[i].phase, steps[i].phase);
        EXPECT_EQ(r->frames[i].deltaPosition, steps[i].delta);
        EXPECT_EQ(r->frames[i].position, steps[i].at);
        EXPECT_EQ(countsAfter[i], steps[i].countAfter);
    }
}

TEST_F(InputTest, APressAndReleaseBeforeOneFrameAreSeenInTwoFrames) {
    struct Reader : engine::Component {
        std::vector<std::string> frames;
        void Update() override {
            std::string f;
            if (Input::touchCount()) f += Input::GetTouch(0).phase == TouchPhase::Began ? "began " : "ended ";
            if (Input::GetKeyDown("a")) f += "keydown ";
            if (Input::GetKeyUp("a")) f += "keyup ";
            if (Input::GetMouseButtonDown(0)) f += "click ";
            if (Input::GetMouseButtonUp(0)) f += "release ";
            frames.push_back(f);
        }
    };
    auto* r = GameObject::Create("reader")->AddComponent<Reader>();
    Tick();
    r->frames.clear();
    // Press and release are both queued before a single frame. The press is delivered in the first
    // frame and the release is held back to the second, so a quick tap is not lost; the third
    // frame sees nothing.
    Input::TouchDown(1, {5, 5});
    Input::TouchUp(1, {5, 5});
    Input::Key("a", true);
    Input::Key("a", false);
    Input::MouseButton(0, true);
    Input::MouseButton(0, false);
    Tick();
    Tick();
    Tick();
    EXPECT_EQ(r->frames, (std::vector<std::string>{"began keydown click ", "ended keyup release ", ""}));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey("a"));
}

TEST_F(InputTest, SimulatedGesturesMoveByWhatWasAskedAndLiftAtTheEnd) {
    // Tells the gestures apart by finger count: movement is summed while one finger is down, and
    // the distance is taken while two are.
    struct Reader : engine::Component {
        glm::vec2 dragged{0.0f};
        // -1 means no pinch seen yet. A length cannot be negative, so the first real one always
        // replaces it.
        float firstSpread = -1, lastSpread = -1;
        int maxFingers = 0;
        void Update() override {
            maxFingers = std::max(maxFingers, Input::touchCount());
            if (Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Moved)
                dragged += Input::GetTouch(0).deltaPosition;
            if (Input::touchCount() == 2) {
                const float d = glm::length(Input::GetTouch(0).position - Input::GetTouch(1).position);
                if (firstSpread < 0) firstSpread = d;
                lastSpread = d;
            }
        }
    };
    auto* r = GameObject::Create("reader")->AddComponent<Reader>();
    Tick();
    Input::SimulateDrag(120, -45, 10);
    Input::SimulatePinch(-60, 5);
    EXPECT_TRUE(Input::SimulationPending());
    int frames = 0;
    // The limit of 100 turns a simulation that never finishes into a failed count below instead of
    // an endless loop.
    while (Input::SimulationPending() && frames < 100) {
        Tick();
        ++frames;
    }
    // Drag: down, 10 moves, up; then the pinch: down, 5 moves, up.
    EXPECT_EQ(frames, 12 + 7);
    EXPECT_NEAR(r->dragged.x, 120.0f, 1e-3);
    EXPECT_NEAR(r->dragged.y, -45.0f, 1e-3);
    EXPECT_EQ(r->maxFingers, 2) << "the pinch waits for the drag to lift";
    // A pinch of -60 brings the fingers together, so the first spread exceeds the last by 60.
    EXPECT_NEAR(r->firstSpread - r->lastSpread, 60.0f, 1e-3);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, PhysicsMovesOnlyBodiesThatAreNotKinematic) {
    auto* falling = GameObject::Create("fruit")->AddComponent<engine::Rigidbody>();
    auto* held = GameObject::Create("held")->AddComponent<engine::Rigidbody>();
    held->isKinematic = true;
    falling->transform().SetPosition({0, 65, 0});
    held->transform().SetPosition({0, 65, 0});
    // A tick of zero length adds no physics step, which the exact count of 50 below relies on.
    Tick(0.0);  // starts them
    for (int i = 0; i < 60; ++i) Tick(1.0 / 60);  // one second: 50 physics steps
    // 60 frames cover 1 s and 1 / 0.02 = 50, so at least ten of those frames run no physics step.
    EXPECT_EQ(engine::Engine::Instance().physicsSteps(), 50);
    EXPECT_NEAR(falling->velocity.y, -9.81f, 1e-3);
    // Stepwise fall: sum of k * g * dt * dt for k = 1..50.
    EXPECT_NEAR(falling->transform().position().y, 65.0f - 9.81f * 0.02f * 0.02f * (50 * 51 / 2), 1e-3);
    EXPECT_EQ(held->transform().position().y, 65.0f);
}

TEST_F(InputTest, LoadingASceneReplacesTheOldOneBeforeTheNextFrameStarts) {
    std::vector<std::string> built;
    // The builder holds a reference to the local list, so it must not be called after this test
    // has returned.
    engine::SceneManager::RegisterScene(3, "Snow", [&] {
        built.push_back("Snow");
        GameObject::Create("snow title");
    });
    GameObject::Create("menu");
    Tick();
    // No scene has number 9, so the load is refused and the menu stays in place.
    EXPECT_FALSE(engine::SceneManager::LoadScene(9));
    ASSERT_TRUE(engine::SceneManager::LoadScene(3));
    // The name changes as soon as the load is accepted, before any object of the new scene exists.
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Snow");
    Tick();  // the menu goes at the end of this frame; the new scene is built as the next one begins
    Tick();
    // A single entry also shows that the second tick did not build the scene twice.
    EXPECT_EQ(built, std::vector<std::string>{"Snow"});
    EXPECT_EQ(engine::Engine::Instance().FindByName("menu"), nullptr);
    EXPECT_NE(engine::Engine::Instance().FindByName("snow title"), nullptr);
}

}  // namespace
