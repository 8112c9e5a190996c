/*
 * Drives the tween system by hand and reads back transforms, completion callbacks and the active
 * count. The fixture supplies a temporary data folder, one object and a Tick that advances the
 * engine singleton, so a test creates a tween, steps time by a chosen amount and compares the
 * result with a value worked out from start, end, ease and elapsed share. The clock keeps adding
 * up through a whole test, including across the cases of a loop.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Time;
using engine::Tweens;

constexpr double kFrame = 1.0 / 60;

// Members are built in declaration order, so the data folder exists before the first object is
// created. The zero-length frame in SetUp takes that object through a tick without moving the
// clock.
struct TweenTest : ::testing::Test {
    testing_support::TempDataDir dir;
    GameObject* fruit = GameObject::Create("Fruit");
    void SetUp() override { Tick(0.0); }
    void Tick(double dt = kFrame) { Engine::Instance().Tick(dt); }
};

// Compares the distance between two points, not each axis. A tolerance of 0 demands a distance of
// exactly zero, and a NaN coordinate fails because no comparison with it holds.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
    EXPECT_LE(glm::length(a - b), tolerance) << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                             << b.y << ", " << b.z << ")";
}

TEST_F(TweenTest, MoveLandsOnItsEndInTheFirstFrameAtOrAfterItsDurationAndCompletesOnce) {
    const double started = Time::time;
    std::vector<double> completedAt;
    Tweens::Move(fruit->transform(), {3.0f, 6.0f, 0.0f}, 0.5).OnComplete([&] { completedAt.push_back(Time::time); });

    glm::vec3 last = fruit->transform().position();
    // The 2 s limit ends the loop if the callback never comes; the size assertion then fails
    // before completedAt[0] is read. The completing frame is left out of the checks inside, since
    // x has reached 3 by then.
    while (completedAt.empty() && Time::time < 2.0) {
        Tick();
        if (completedAt.empty()) {
            const glm::vec3 now = fruit->transform().position();
            EXPECT_GT(now.x, last.x) << "still moving at " << Time::time;
            EXPECT_LT(now.x, 3.0f);
            last = now;
        }
    }
    ASSERT_EQ(completedAt.size(), 1u);
    // Thirty frames of 1/60 s sum to 0.5 s give or take a rounding error; the end must not slip a frame.
    EXPECT_NEAR(completedAt[0] - started, 0.5, 1e-6);
    ExpectNear(fruit->transform().position(), {3.0f, 6.0f, 0.0f}, 0.0f);

    // Another half second, as long as the tween itself, would expose a second callback.
    for (int i = 0; i < 30; ++i) Tick();
    EXPECT_EQ(completedAt.size(), 1u);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, EaseShapesTheWayButNotTheEnd) {
    struct Case {
        engine::Ease ease;
        float atQuarter;  // of the way, a quarter of the time in
    };
    // At t = 0.25 the shares are t * t = 0.0625, 1 - 0.75 * 0.75 = 0.4375, 2 * t * t = 0.125 and t
    // * t * t = 0.015625. Over 20 units, OutQuad must stand at 8.75 after the first step.
    for (Case c : {Case{engine::Ease::Linear, 0.25f}, Case{engine::Ease::InQuad, 0.0625f},
                   Case{engine::Ease::OutQuad, 0.4375f}, Case{engine::Ease::InOutQuad, 0.125f},
                   Case{engine::Ease::InCubic, 0.015625f}}) {
        GameObject* o = GameObject::Create("Emoji");
        Tick(0.0);
        Tweens::Move(o->transform(), {0.0f, 20.0f, 0.0f}, 1.0).SetEase(c.ease);
        Tick(0.25);
        EXPECT_NEAR(o->transform().position().y, 20.0f * c.atQuarter, 1e-3f) << static_cast<int>(c.ease);
        Tick(0.75);
        EXPECT_FLOAT_EQ(o->transform().position().y, 20.0f) << static_cast<int>(c.ease);
    }
    // Every ease, including the overshooting ones, starts at 0 and ends at 1.
    for (int e = 0; e <= static_cast<int>(engine::Ease::OutBack); ++e) {
        // The loop counts through the enum's numeric values up to OutBack, so an ease placed after
        // OutBack is not covered unless the bound moves too.
        EXPECT_FLOAT_EQ(engine::EaseValue(static_cast<engine::Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(engine::EaseValue(static_cast<engine::Ease>(e), 1.0f), 1.0f) << e;
    }
}

TEST_F(TweenTest, TimeScaleZeroHoldsTweensAndTheyResumeWhereTheyStopped) {
    int completed = 0;
    Tweens::Scale(fruit->transform(), 10.0f, 1.0).SetEase(engine::Ease::Linear).OnComplete([&] { ++completed; });
    Tick(0.5);
    // From 1 to 10 there are 9 units to cover: half the time gives 1 + 9 * 0.5 = 5.5, and three
    // quarters, after the pause, gives 7.75.
    const glm::vec3 half = fruit->transform().localScale;
    ExpectNear(half, glm::vec3(5.5f));

    Time::timeScale = 0.0;
    // These frames add up to 5 s of unscaled time, five times the duration, so a tween that
    // ignored the time scale would have finished here.
    for (int i = 0; i < 300; ++i) Tick();
    ExpectNear(fruit->transform().localScale, half, 0.0f);
    EXPECT_EQ(completed, 0);

    Time::timeScale = 1.0;
    Tick(0.25);
    ExpectNear(fruit->transform().localScale, glm::vec3(7.75f));
    Tick(0.25);
    EXPECT_EQ(completed, 1);
    ExpectNear(fruit->transform().localScale, glm::vec3(10.0f), 0.0f);
}

// Destroys its own object from inside an update, once armed, so that a test can choose the frame
// in which it happens.
struct Destroyer : engine::Component {
    bool armed = false;
    void Update() override {
        if (armed) engine::Destroy(&gameObject());
    }
};

TEST_F(TweenTest, DestroyingTheObjectEndsItsTweensWithoutTheirCallbacks) {
    int completed = 0;
    GameObject* child = GameObject::Create("Fruit seed", fruit);
    Tweens::Move(fruit->transform(), {0.0f, 25.0f, 0.0f}, 0.5).OnComplete([&] { ++completed; });
    Tweens::ShakeScale(child->transform(), 0.5).OnComplete([&] { ++completed; });
    Tick(0.25);
    // The child's shake must end along with its parent's move. The next two ticks reach and then
    // pass the 0.5 s at which both would have completed.
    engine::Destroy(fruit);
    Tick(0.25);
    Tick(0.5);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);

    // Destroyed in the very frame the tween would have ended: the object is gone, so no callback.
    GameObject* emoji = GameObject::Create("Emoji");
    // Taken while the object is alive, because the pointer must not be used after the destruction.
    const engine::ObjectId emojiId = emoji->id();
    auto* destroyer = emoji->AddComponent<Destroyer>();
    Tick(0.0);
    Tweens::MoveY(emoji->transform(), 20.0f, 0.5).OnComplete([&] { ++completed; });
    // Armed after the zero-length frame, so the object survives that one; the next step brings the
    // destruction and the tween's end into the same frame.
    destroyer->armed = true;
    Tick(0.5);
    EXPECT_FALSE(Engine::Instance().IsAlive(emojiId));
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, ShakesStayWithinTheirStrengthMoveAndEndWhereTheyBegan) {
    struct Case {
        const char* what;
        bool scale;
        float strength;
        double duration;
    };
    for (Case c : {Case{"position", false, 0.5f, 0.2}, Case{"scale", true, 1.0f, 1.0}}) {
        GameObject* model = GameObject::Create("Dragon", fruit);
        // Starting away from the origin and from scale 1 shows up a shake that swings about a
        // default value instead of the current one.
        model->transform().localPosition = {1.0f, 2.0f, 3.0f};
        model->transform().localScale = glm::vec3(2.0f);
        const glm::vec3 start = c.scale ? model->transform().localScale : model->transform().localPosition;
        Tick(0.0);
        int completed = 0;
        if (c.scale) Tweens::ShakeScale(model->transform(), c.duration, c.strength).OnComplete([&] { ++completed; });
        else Tweens::ShakePosition(model->transform(), c.duration, c.strength).OnComplete([&] { ++completed; });

        float farthest = 0.0f;
        // The limit counts from the start of the test, and both cases together need about 1.2 s.
        // The small steps sample the swing closely, about 48 times in the shorter shake.
        while (completed == 0 && Time::time < 5.0) {
            Tick(1.0 / 240);
            const glm::vec3 now = c.scale ? model->transform().localScale : model->transform().localPosition;
            farthest = std::max(farthest, glm::length(now - start));
        }
        EXPECT_EQ(completed, 1) << c.what;
        // Without a lower bound, a shake that did nothing would pass the other checks. For
        // strength 0.5 the distance must exceed 0.025 and stay within 0.5 * sqrt(3), about 0.866.
        EXPECT_GT(farthest, 0.05f * c.strength) << c.what << " shake never moved";
        // Each axis swings by at most the strength.
        EXPECT_LE(farthest, c.strength * std::sqrt(3.0f) + 1e-4f) << c.what;
        const glm::vec3 end = c.scale ? model->transform().localScale : model->transform().localPosition;
        ExpectNear(end, start, 0.0f);
        if (c.scale) {
            ExpectNear(model->transform().localPosition, {1.0f, 2.0f, 3.0f}, 0.0f);
        } else {
            ExpectNear(model->transform().localScale, glm::vec3(2.0f), 0.0f);
        }
    }
}

// The frame index at which the object came closest to `point`, and how close that was.
std::pair<std::size_t, float> ClosestApproach(const std::vector<glm::vec3>& track, const glm::vec3& point) {
    // Starting from the largest float lets the first sample win. The strict comparison keeps the
    // earliest frame on a tie, and an empty track returns frame 0 with that largest distance.
    std::pair<std::size_t, float> best{0, std::numeric_limits<float>::max()};
    for (std::size_t i = 0; i < track.size(); ++i) {
        const float d = glm::length(track[i] - point);
        if (d < best.second) best = {i, d};
    }
    return best;
}

TEST_F(TweenTest, PathVisitsItsPointsInOrderAtAnEvenSpeed) {
    const std::vector<glm::vec3> points{{5.0f, 0.0f, 0.0f}, {5.0f, 5.0f, 0.0f}, {0.0f, 5.0f, 0.0f}, {0.0f, 5.0f, 5.0f}};
    for (engine::PathType type : {engine::PathType::Linear, engine::PathType::CatmullRom}) {
        GameObject* o = GameObject::Create("Fruit");
        Tick(0.0);
        int completed = 0;
        Tweens::MovePath(o->transform(), points, 4.0, type, engine::PathMode::Full3D)
            .SetEase(engine::Ease::Linear)
            .OnComplete([&] { ++completed; });
        std::vector<glm::vec3> track;
        std::vector<glm::vec3> heading;
        // 400 steps of 0.01 s cover the 4 s path. Entry i is recorded after its tick, so it holds
        // the state at (i + 1) * 0.01 s, and index 99 is the 1 s mark.
        for (int i = 0; i < 400; ++i) {
            Tick(0.01);
            track.push_back(o->transform().position());
            heading.push_back(o->transform().forward());
        }
        const char* name = type == engine::PathType::Linear ? "linear" : "curved";
        EXPECT_EQ(completed, 1) << name;
        std::size_t previous = 0;
        for (std::size_t p = 0; p < points.size(); ++p) {
            auto [frame, distance] = ClosestApproach(track, points[p]);
            EXPECT_LT(distance, 0.1f) << name << " path misses point " << p;
            if (p > 0) {
                EXPECT_GT(frame, previous) << name << " point " << p << " came out of order";
            }
            previous = frame;
        }
        ExpectNear(track.back(), points.back(), 0.0f);
        if (type == engine::PathType::Linear) {
            // Four legs of five units in four seconds: one point a second, facing the way it goes.
            ExpectNear(track[99], points[0], 1e-3f);
            ExpectNear(track[199], points[1], 1e-3f);
            // Headings are read near the middle of a leg, at 0.51, 1.51 and 2.51 s, away from the
            // corners where the direction changes.
            ExpectNear(heading[50], {1.0f, 0.0f, 0.0f}, 1e-3f);
            ExpectNear(heading[150], {0.0f, 1.0f, 0.0f}, 1e-3f);
            ExpectNear(heading[250], {-1.0f, 0.0f, 0.0f}, 1e-3f);
        }
    }
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartingValueIsTakenWhenItBegins) {
    Tweens::Move(fruit->transform(), {10.0f, 0.0f, 0.0f}, 1.0).SetEase(engine::Ease::Linear).SetDelay(1.25);
    std::vector<double> calledAt;
    Tweens::DelayedCall(*fruit, 1.25, [&] { calledAt.push_back(Time::time); });
    Tick(1.0);
    fruit->transform().localPosition = {4.0f, 0.0f, 0.0f};  // moved by someone else before the tween begins
    // 1.0 + 0.25 is exact in binary, so the delay ends with no time left over: the tween has begun
    // from 4 but not yet moved.
    Tick(0.25);
    EXPECT_FLOAT_EQ(fruit->transform().position().x, 4.0f);
    ASSERT_EQ(calledAt.size(), 1u);
    EXPECT_DOUBLE_EQ(calledAt[0], 1.25);
    Tick(0.5);
    // Half way from 4 to 10 is 7. Had the start been read at creation, when x was 0, this would be
    // 5.
    EXPECT_NEAR(fruit->transform().position().x, 7.0f, 1e-4f);
    Tick(0.5);
    EXPECT_FLOAT_EQ(fruit->transform().position().x, 10.0f);
    EXPECT_EQ(calledAt.size(), 1u);
}

TEST_F(TweenTest, KillEndsWhereItIsOrLandsAndCallsBack) {
    int completed = 0;
    auto tween = Tweens::Move(fruit->transform(), {8.0f, 0.0f, 0.0f}, 1.0).SetEase(engine::Ease::Linear);
    tween.OnComplete([&] { ++completed; });
    Tick(0.5);
    // Killing through the handle leaves the object at 8 * 0.5 = 4 and drops the callback; the half
    // second that follows would carry a live tween to 8.
    tween.Kill();
    Tick(0.5);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(fruit->transform().position().x, 4.0f);
    EXPECT_EQ(completed, 0);

    Tweens::Scale(fruit->transform(), 3.0f, 1.0).OnComplete([&] { ++completed; });
    Tweens::MoveY(fruit->transform(), 9.0f, 1.0).OnComplete([&] { ++completed; });
    // With true, both tweens jump to their ends and call back within this call, with no tick in
    // between.
    EXPECT_EQ(Tweens::Kill(fruit->transform(), true), 2u);
    EXPECT_EQ(completed, 2);
    EXPECT_FLOAT_EQ(fruit->transform().localScale.y, 3.0f);
    EXPECT_FLOAT_EQ(fruit->transform().position().y, 9.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndACallbackMayStartTheNextTween) {
    GameObject* other = GameObject::Create("Emoji");
    int otherCompleted = 0;
    // Both tweens end in the same frame, so this exception must not keep the other object's
    // callback from running.
    Tweens::Move(fruit->transform(), {1.0f, 0.0f, 0.0f}, 0.1).OnComplete([] { throw std::runtime_error("no head"); });
    Tweens::Move(other->transform(), {1.0f, 0.0f, 0.0f}, 0.1).OnComplete([&] {
        ++otherCompleted;
        Tweens::Move(other->transform(), {1.0f, 1.0f, 0.0f}, 0.1).OnComplete([&] { ++otherCompleted; });
    });
    testing_support::LogCapture captured;
    Tick(0.1);
    const std::vector<std::string> errors = captured.Lines(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Fruit"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("no head"), std::string::npos) << errors[0];
    EXPECT_EQ(otherCompleted, 1);

    Tick(0.05);
    // No ease is set here: 0.75 at half time matches OutQuad, 1 - 0.5 * 0.5, where a linear tween
    // would give 0.5.
    EXPECT_NEAR(other->transform().position().y, 0.75f, 1e-4f) << "the chained tween began in the next frame";
    Tick(0.05);
    EXPECT_EQ(otherCompleted, 2);
}

}  // namespace
