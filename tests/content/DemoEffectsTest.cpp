// The demo scenes' effects, run headless on ticked game time: what moves stays in its box and comes back
// round, lightning comes and goes on the seeded Random, the switcher and the mouse-look camera answer the
// player's input.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "content/demo/CloudDrift.h"
#include "content/demo/EffectSwitcher.h"
#include "content/demo/Funnel.h"
#include "content/demo/LightningStorm.h"
#include "content/demo/LoadingSpinner.h"
#include "content/demo/MouseLookCamera.h"
#include "content/demo/Precipitation.h"
#include "content/demo/SceneLighting.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Light.h"
#include "engine/Random.h"
#include "engine/RenderSettings.h"
#include "engine/Time.h"
#include "support/TempDataDir.h"

namespace {

using content::demo::EffectBox;
using engine::GameObject;
using engine::Input;

// Seeds Random with 11 before each test body, so positions and timings drawn from it repeat from
// run to run. The dir member is constructed before the constructor body runs, so the data folder
// exists by then.
struct DemoEffectsTest : ::testing::Test {
    testing_support::TempDataDir dir;
    DemoEffectsTest() { engine::Random::InitState(11); }
    static void Tick(double dt = 1.0 / 60) { engine::Engine::Instance().Tick(dt); }
    template <typename T>
    static T* Make(const char* name = "effect") {
        // Returns the component rather than its object; a test that wants to destroy the object
        // reaches it through gameObject().
        return GameObject::Create(name)->AddComponent<T>();
    }
};

// Runs each kind of weather for 20 s and checks every piece after every frame. The wind makes the
// sides matter as much as the floor: sand falling at 1.2 takes about 8.3 s to drop 10 units, and
// at 9 units a second is blown some 75 units sideways in that time, through a box only 8 wide.
TEST_F(DemoEffectsTest, FallingPiecesNeverLeaveTheirBoxAndAreLiftedBackToTheTop) {
    struct Case {
        const char* what;
        float fall;
        glm::vec3 wind;
        float flutter;
        bool align;
    } const cases[] = {
        {"rain", 16.0f, {0, 0, 0}, 0.0f, true},
        {"rain in a gale", 16.0f, {9, 0, 0}, 0.0f, true},
        {"snow", 1.6f, {0.4f, 0, 0.1f}, 0.5f, false},
        {"sand blown along", 1.2f, {-9, 0, 1.3f}, 0.8f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* fall = Make<content::demo::Precipitation>();
        // The settings are made before the first Tick, and the pieces are counted only after it.
        fall->count = 120;
        fall->box = EffectBox{{-4, 0, 0}, {4, 10, 6}};
        fall->fallSpeed = c.fall;
        fall->wind = c.wind;
        fall->flutter = c.flutter;
        fall->alignToFall = c.align;
        Tick();
        ASSERT_EQ(fall->pieces().size(), 120u);
        float lowest = 1e9f;
        for (int frame = 0; frame < 60 * 20; ++frame) {
            Tick();
            for (GameObject* piece : fall->pieces()) {
                const glm::vec3 p = piece->transform().localPosition;
                // ASSERT stops at the first piece that strays; 120 pieces over 1200 frames could
                // otherwise report 144,000 failures.
                ASSERT_TRUE(fall->box.Contains(p)) << "frame " << frame << " at " << p.x << "," << p.y << "," << p.z;
                lowest = std::min(lowest, p.y);
            }
        }
        // 20 s of falling through a 10 high box: every piece has reached the ground and come back, many times.
        const int expected = static_cast<int>(120 * c.fall * 0.8f * 20.0f / 10.0f);
        // The expected count takes pieces at 0.8 of the set speed. For rain that is 12.8 units a
        // second, or 25.6 trips in 20 s for each of 120 pieces, 3072 in all; the check then
        // accepts 80 percent of it, about 2458.
        EXPECT_GE(fall->recycled(), expected * 0.8) << "pieces are lifted back to the top";
        // Positions are seen only once a frame, but rain at 16 units a second moves about 0.27
        // between frames, so a piece on its way down is still caught in the lowest half unit.
        EXPECT_LT(lowest, 0.5f) << "they do fall all the way to the ground";
        engine::Destroy(&fall->gameObject());
        Tick();
    }
}

TEST_F(DemoEffectsTest, CloudsDriftWithTheWindAndComeBackRoundAtTheWindwardSide) {
    auto* clouds = Make<content::demo::CloudDrift>();
    clouds->count = 6;
    clouds->box = EffectBox{{-20, 10, 0}, {20, 14, 10}};
    clouds->wind = {2.0f, 0.0f, 0.0f};
    Tick();
    std::vector<float> x;
    // Keeps last frame's x for each cloud by its place in the list, so clouds() has to return the
    // same clouds in the same order on each call.
    for (GameObject* c : clouds->clouds()) x.push_back(c->transform().localPosition.x);
    int wraps = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Tick();
        const auto now = clouds->clouds();
        for (std::size_t i = 0; i < now.size(); ++i) {
            const glm::vec3 p = now[i]->transform().localPosition;
            ASSERT_GE(p.x, -20.0f);
            ASSERT_LT(p.x, 20.0f);
            ASSERT_NEAR(p.y, 12.0f, 2.0f + 0.36f);  // bobbing, never falling out of the sky
            // The wind blows towards +x, so an x smaller than last frame's can only mean the cloud
            // was carried back round.
            if (p.x < x[i]) {
                ++wraps;
                // Even at 2.6 units a second a cloud moves only about 0.043 in a frame, so one
                // that has just come in must still lie within 0.1 of the edge.
                EXPECT_LT(p.x, -20.0f + 0.1f) << "a cloud only goes back when it comes in at the windward side";
            }
            x[i] = p.x;
        }
    }
    // A minute at 1.4 to 2.6 units a second over a 40 wide sky: each cloud went round two to four times.
    EXPECT_GE(wraps, 6 * 2);
    // The slowest cloud covers 84 units in the minute and crosses the 40 wide box at least twice;
    // the fastest covers 156 and, wherever it started, comes round at most four times. Six clouds
    // therefore give 12 to 24 wraps.
    EXPECT_LE(wraps, 6 * 4);
    EXPECT_EQ(clouds->wrapped(), wraps);
}

// What one run of the storm showed: the loop's frame number at which each flash began, and the
// number of lit frames summed over all flashes.
struct Flashes {
    std::vector<std::int64_t> startFrames;
    int flashingFrames = 0;
};

TEST_F(DemoEffectsTest, LightningStrikesAtSeededRandomMomentsAndTheGloomComesBack) {
    // Plays one minute of storm from a given seed and returns its flashes. It seeds Random again,
    // so the fixture's seed has no part in the result, and builds and destroys its own lighting,
    // sun and storm, so that runs can be compared with each other.
    auto run = [](std::uint64_t seed) {
        engine::Random::InitState(seed);
        auto* lighting = GameObject::Create("lighting")->AddComponent<content::demo::SceneLighting>();
        lighting->Set(0.7f, {0.2f, 0.22f, 0.28f, 1.0f});
        auto* sun = GameObject::Create("sun")->AddComponent<engine::Light>();
        auto* storm = GameObject::Create("storm")->AddComponent<content::demo::LightningStorm>();
        storm->sun = sun;
        // Read back after lighting->Set, so it holds the gloom just asked for; the calm frames
        // below are compared with it.
        storm->calmAmbient = engine::RenderSettings::ambientLight();
        storm->minInterval = 1.5f;
        storm->maxInterval = 5.0f;
        float brightest = 0.0f, brightestSun = 0.0f;
        Flashes seen;
        bool was = false;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            engine::Engine::Instance().Tick(1.0 / 60);
            // A flash is counted on its first frame only: lit now, and not lit in the frame
            // before, which is what was remembers.
            if (storm->flashing() && !was) seen.startFrames.push_back(frame);
            if (storm->flashing()) {
                ++seen.flashingFrames;
                brightest = std::max(brightest, engine::RenderSettings::ambientLight().r);
                brightestSun = std::max(brightestSun, sun->intensity);
            } else {
                // Calm is checked on each unlit frame, not only after a flash. The bolt, ambient
                // light, sky blend and sun must all be back at once, so a flash that faded on past
                // its end would fail here.
                EXPECT_FALSE(storm->bolt()->activeSelf()) << "frame " << frame;
                EXPECT_EQ(engine::RenderSettings::ambientLight(), storm->calmAmbient) << "frame " << frame;
                EXPECT_FLOAT_EQ(engine::RenderSettings::skybox()->GetFloat("_Blend"), storm->calmSkyBlend);
                EXPECT_FLOAT_EQ(sun->intensity, storm->calmSun);
            }
            was = storm->flashing();
        }
        // The peak is taken over the whole minute, so this shows that full brightness was reached,
        // not that each flash reached it.
        EXPECT_NEAR(brightest, storm->flashAmbient.r, 1e-4f) << "a flash lights the scene up";
        EXPECT_NEAR(brightestSun, storm->flashSun, 1e-4f);
        engine::Destroy(&lighting->gameObject());
        engine::Destroy(&sun->gameObject());
        engine::Destroy(&storm->gameObject());
        engine::Engine::Instance().Tick(1.0 / 60);
        return seen;
    };
    // The three runs happen in the order written, each reseeding first. Equal results from a and b
    // therefore also show that nothing left over from one run shifts the next.
    const Flashes a = run(3), b = run(3), c = run(4);
    // One a minute at 1.5 to 5 s apart: 12 to 40 strikes, each a few frames (0.3 s) long.
    EXPECT_GE(a.startFrames.size(), 12u);
    EXPECT_LE(a.startFrames.size(), 40u);
    // A flash of 0.3 s is 18 frames at 60 a second, and each may be off by two frames for
    // rounding.
    EXPECT_NEAR(a.flashingFrames, static_cast<int>(a.startFrames.size()) * 18, static_cast<int>(a.startFrames.size()) * 2);
    // Measured from start to start: 18 frames of flash and then at least 1.5 s of calm, which is
    // 90 frames, less one for rounding, so 107 or more.
    for (std::size_t i = 1; i < a.startFrames.size(); ++i)
        EXPECT_GE(a.startFrames[i] - a.startFrames[i - 1], 18 + 89) << "strikes keep their interval";
    EXPECT_EQ(a.startFrames, b.startFrames) << "the same seed strikes at the same moments";
    EXPECT_NE(a.startFrames, c.startFrames);
}

TEST_F(DemoEffectsTest, SwitcherShowsOneEffectAtATimeWrapsRoundAndCalmsAStormItLeaves) {
    auto* lighting = GameObject::Create("lighting")->AddComponent<content::demo::SceneLighting>();
    lighting->Set(0.2f, {0.5f, 0.5f, 0.5f, 1.0f});
    auto* switcher = Make<content::demo::EffectSwitcher>("switcher");
    auto* storm = GameObject::Create("Lightning", &switcher->gameObject());
    auto* lightning = storm->AddComponent<content::demo::LightningStorm>();
    // Equal limits leave nothing to chance: the strike is due after 0.1 s, about 6 frames, well
    // within the 12 allowed below.
    lightning->minInterval = lightning->maxInterval = 0.1f;
    // Long enough, at 300 frames, that the flash is still running when the first switch leaves the
    // storm. Were it short, it could end by itself and prove nothing about calming.
    lightning->flashSeconds = 5.0f;
    lightning->calmAmbient = {0.2f, 0.2f, 0.3f, 1.0f};
    auto* clouds = GameObject::Create("Clouds", &switcher->gameObject());
    auto* snow = GameObject::Create("Snow", &switcher->gameObject());
    auto* button = GameObject::Create("next");
    switcher->effects = {storm, clouds, snow};
    // Goes by position with effects: 0.7 for the storm, 0 for the clouds, 1 for the snow. The
    // storm's own calm blend is set to the same 0.7 below, so storm and switcher agree on its sky.
    switcher->skyBlends = {0.7f, 0.0f, 1.0f};
    lightning->calmSkyBlend = 0.7f;
    switcher->button = button;
    Tick();
    // Lists the names of all active effects, so comparing it with a list of one name also proves
    // that the others are hidden.
    auto shown = [&] {
        std::vector<std::string> on;
        for (GameObject* e : switcher->effects)
            if (e->activeSelf()) on.push_back(e->name);
        return on;
    };
    EXPECT_EQ(shown(), std::vector<std::string>{"Lightning"});
    for (int i = 0; i < 12 && !lightning->flashing(); ++i) Tick();
    ASSERT_TRUE(lightning->flashing());
    // Both the calm red of 0.2 and the 0.5 given to the lighting lie at or below this limit, so
    // only the flash can pass it.
    ASSERT_GT(engine::RenderSettings::ambientLight().r, 0.5f);

    // The key, then a click on the button, then the key again: round to the first.
    const char* expected[] = {"Clouds", "Snow", "Lightning", "Clouds"};
    // Starting from effect 0, four presses lead to 1, 2, 0 and 1, passing the end of the list
    // once.
    for (int press = 0; press < 4; ++press) {
        if (press == 1) {
            // The press and the release each get a tick of their own, with the pointer on the
            // button for both. It stays there during the later key presses, until it is moved away
            // below.
            Input::SetPointerOver(button->id());
            Input::MouseButton(0, true);
            Tick();
            Input::MouseButton(0, false);
        } else {
            // The key is let go after one tick, so the next round's press is a fresh one and not
            // the same key still held.
            Input::Key("space", true);
            Tick();
            Input::Key("space", false);
        }
        Tick();
        EXPECT_EQ(shown(), std::vector<std::string>{expected[press]}) << "press " << press;
        EXPECT_EQ(switcher->currentName(), expected[press]);
        if (!lightning->flashing()) {  // back under the storm, a new flash may light its sky at once
            EXPECT_FLOAT_EQ(engine::RenderSettings::skybox()->GetFloat("_Blend"), switcher->skyBlends[switcher->current()])
                << "each effect under its own sky";
        }
        if (press == 0) {
            EXPECT_FALSE(lightning->flashing()) << "the storm left behind is calmed";
            EXPECT_EQ(engine::RenderSettings::ambientLight(), lightning->calmAmbient);
        }
    }
    EXPECT_EQ(switcher->switches(), 4);
    EXPECT_EQ(switcher->current(), 1);

    // A release that is not over the button switches nothing.
    Input::SetPointerOver(0);
    Input::MouseButton(0, true);
    Tick();
    Input::MouseButton(0, false);
    Tick();
    EXPECT_EQ(switcher->switches(), 4);
}

TEST_F(DemoEffectsTest, MouseLookTurnsWithADragAndStopsShortOfStraightUpAndDown) {
    auto* camera = GameObject::Create("camera");
    // Starts the camera facing +z with +y up, the direction that must read as yaw 0 and pitch 0.
    camera->transform().SetRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(0, 0, 1)), glm::vec3(0, 1, 0)));
    auto* look = camera->AddComponent<content::demo::MouseLookCamera>();
    look->degreesPerPixel = 0.1f;
    Tick();
    EXPECT_NEAR(look->yaw(), 0.0f, 1e-3f);
    EXPECT_NEAR(look->pitch(), 0.0f, 1e-3f);

    // Plays a drag in even steps. The button goes down and a frame passes at the starting point
    // before anything moves, so the jump from the previous pointer position is not taken for part
    // of the drag. The last step lands exactly on the end point.
    auto drag = [](glm::vec2 from, glm::vec2 to, int steps) {
        Input::SetMousePosition(from);
        Input::MouseButton(0, true);
        engine::Engine::Instance().Tick(1.0 / 60);
        for (int i = 1; i <= steps; ++i) {
            Input::SetMousePosition(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            engine::Engine::Instance().Tick(1.0 / 60);
        }
        Input::MouseButton(0, false);
        engine::Engine::Instance().Tick(1.0 / 60);
    };
    // Moving the pointer without the button held looks nowhere.
    Input::SetMousePosition({100, 100});
    Tick();
    Input::SetMousePosition({400, 300});
    Tick();
    // The pointer went 300 px to the right, which at 0.1 degrees a pixel would have shown as 30
    // degrees.
    EXPECT_NEAR(look->yaw(), 0.0f, 1e-3f);

    drag({100, 100}, {400, 100}, 10);  // 300 px to the right: 30 degrees to the right
    EXPECT_NEAR(look->yaw(), 30.0f, 1e-3f);
    EXPECT_NEAR(look->pitch(), 0.0f, 1e-3f);
    const glm::vec3 f = camera->transform().forward();
    EXPECT_NEAR(f.x, std::sin(glm::radians(30.0f)), 1e-4f) << "turned towards +x, the player's right";
    EXPECT_NEAR(f.y, 0.0f, 1e-4f);

    drag({200, 100}, {200, 300}, 10);  // up 200 px: looks 20 degrees up
    EXPECT_NEAR(look->pitch(), 20.0f, 1e-3f);
    EXPECT_GT(camera->transform().forward().y, 0.3f);
    drag({200, 100}, {200, 5000}, 10);  // far up: stops at the top
    // 4900 px ask for 490 degrees more, so without a stop the camera would have turned over. The
    // drag down that follows asks for 1400 and must end at the other limit.
    EXPECT_FLOAT_EQ(look->pitch(), look->maxPitch);
    drag({200, 5000}, {200, -9000}, 10);  // far down: stops at the bottom
    EXPECT_FLOAT_EQ(look->pitch(), look->minPitch);
    EXPECT_NEAR(camera->transform().forward().y, std::sin(glm::radians(look->minPitch)), 1e-4f);
    // The horizon stays level however it was turned.
    EXPECT_NEAR((camera->transform().rotation() * glm::vec3(1, 0, 0)).y, 0.0f, 1e-4f);

    // A finger drags the same way (text mode's "look" plays one).
    const float yaw = look->yaw();
    // Moves 100 px to the left, which at 0.1 degrees a pixel takes 10 off the yaw. The yaw is read
    // only after twenty more ticks, so the drag has time to play out.
    Input::SimulateDrag(-100.0f, 0.0f, 10);
    for (int i = 0; i < 20; ++i) Tick();
    EXPECT_NEAR(look->yaw(), yaw - 10.0f, 1e-2f);
}

TEST_F(DemoEffectsTest, FunnelGrainsSpiralUpRoundItsAxisAndStartAgainAtTheFoot) {
    auto* funnel = Make<content::demo::Funnel>();
    funnel->count = 80;
    Tick();
    std::vector<float> heights;
    // In these 900 frames even the slowest grain climbs 22.5 units, more than one full trip up the
    // 13 high funnel.
    for (int frame = 0; frame < 60 * 15; ++frame) {
        Tick();
        for (GameObject* g : funnel->grains()) {
            const glm::vec3 p = g->transform().localPosition;
            ASSERT_GE(p.y, 0.0f);
            ASSERT_LE(p.y, funnel->height);
            // The axis sways with time, so it is asked for again for each grain, after the tick
            // that moved the grains; an axis kept from an earlier frame would make the radius
            // wrong.
            const glm::vec3 axis = funnel->AxisAt(p.y);
            // The distance is taken in the horizontal plane only, at the grain's own height, as
            // both the axis and the radius depend on height.
            const float r = glm::length(glm::vec2(p.x - axis.x, p.z - axis.z));
            ASSERT_LE(r, funnel->RadiusAt(p.y) * 1.15f + 1e-4f) << "a grain stays in the funnel's shape";
            ASSERT_GE(r, funnel->RadiusAt(p.y) * 0.75f - 1e-4f);
        }
    }
    // 15 s at 1.5 to 2.9 units a second up a 13 high funnel: every grain went round at least once.
    EXPECT_GE(funnel->recycled(), 80);
    // The axis sways: its top is not where it was a few seconds ago.
    const glm::vec3 top = funnel->AxisAt(funnel->height);
    for (int i = 0; i < 120; ++i) Tick();
    EXPECT_GT(glm::length(funnel->AxisAt(funnel->height) - top), 0.3f);
}

TEST_F(DemoEffectsTest, LoadingIconTicksRoundClockwiseInWholeDots) {
    auto* spinner = Make<content::demo::LoadingSpinner>();
    spinner->dots = 12;
    spinner->stepsPerSecond = 12.0f;
    std::vector<float> angles;
    for (int frame = 0; frame < 60; ++frame) {
        Tick();
        angles.push_back(spinner->angle());
        // One step is 360 / 12 = 30 degrees and lasts 5 frames, so an angle between two dots on
        // any frame means the icon is gliding instead of ticking.
        EXPECT_FLOAT_EQ(std::fmod(spinner->angle(), 30.0f), 0.0f);
    }
    // In one second it ticked through all twelve dots.
    std::sort(angles.begin(), angles.end());
    // unique drops only neighbours that are equal, hence the sort first. The 60 samples shrink to
    // the distinct angles.
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    EXPECT_EQ(angles.size(), 12u);
    // Clockwise seen from the front: the ring's top dot moves to the right first.
    for (int frame = 0; frame < 5; ++frame) Tick();  // 1/12 s in: one step
    const glm::vec3 top = spinner->transform().rotation() * glm::vec3(0, 1, 0);
    // The top dot lies to the right only in the first half turn, so the check is limited to angles
    // between 0 and 180. At 30 degrees clockwise its x is 0.5; turning the other way would make it
    // negative.
    if (spinner->angle() > 0.0f && spinner->angle() < 180.0f) { EXPECT_GT(top.x, 0.0f); }
}

}  // namespace
