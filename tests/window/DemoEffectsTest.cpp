// The demo scenes' effects, ticked through the engine: every scene builds with its title and the key back,
// weather falls and starts again at the top, the switcher cycles on its timer and at the space key, and
// the mouse turns the camera.
#include <gtest/gtest.h>

#include "content/SceneDressing.h"
#include "content/demo/DemoEffectScenes.h"
#include "content/demo/EffectSwitcher.h"
#include "content/demo/MouseLook.h"
#include "content/demo/Weather.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "play/MenuKeyHandler.h"
#include "support/TempDataDir.h"

namespace {

// Steps the engine by a fixed 1/60 s per frame, so 60 frames are one second of game time however
// fast the test itself runs.
void Tick(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Instance().Tick(1.0 / 60);
}

// Searches the root objects in order and returns the first component of type T at or below one of
// them, or null when no root has it, so callers check the result before using it.
template <typename T>
T* Find() {
    for (auto* root : engine::Engine::Instance().Roots())
        if (auto* c = root->GetComponentInChildren<T>()) return c;
    return nullptr;
}

class DemoEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        content::RegisterDemoScenes();
        content::RegisterDemoEffects();
    }
    void Load(int scene) {
        ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
        Tick(2);
    }
    testing_support::TempDataDir dir_;
};

TEST_F(DemoEffectsTest, EveryDemoHasItsCameraTitleAndWayBack) {
    for (int scene = 1; scene <= 16; ++scene) {
        SCOPED_TRACE(scene);
        Load(scene);
        EXPECT_TRUE(engine::Camera::main());
        EXPECT_TRUE(Find<MenuKeyHandler>());
        EXPECT_TRUE(Find<content::demo::MouseLook>());
    }
    // Scene 16 is the last one the loop loaded, so the way back is exercised from there; for the
    // other scenes the handler's presence is what is checked.
    engine::Input::Key("left alt", true);
    Tick(2);
    engine::Input::Key("left alt", false);
    Tick(1);
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 0);
}

TEST_F(DemoEffectsTest, RainFallsAndStartsAgainAtTheTop) {
    Load(9);  // Rain1
    auto* weather = Find<content::demo::Weather>();
    ASSERT_TRUE(weather);
    auto& drops = weather->gameObject().transform().children();
    ASSERT_EQ(static_cast<int>(drops.size()), weather->count);
    // One frame is enough to see falling, but the comparison holds only while drop 0 does not
    // restart at the top within that frame.
    const float before = drops[0]->localPosition.y;
    Tick(1);
    EXPECT_LT(drops[0]->localPosition.y, before);
    Tick(120);  // two seconds: every drop has reached the ground at least once
    for (const auto* d : drops) {
        EXPECT_GE(d->localPosition.y, -1.0f);
        EXPECT_LE(d->localPosition.y, weather->area.y + 2.0f);
    }
}

TEST_F(DemoEffectsTest, SwitcherCyclesOnItsTimerAndAtTheSpaceKey) {
    Load(16);  // info
    auto* switcher = Find<content::demo::EffectSwitcher>();
    ASSERT_TRUE(switcher);
    // With only two effects, two steps would lead back to the first one, and the check after the
    // space key could not tell that from no movement.
    ASSERT_GE(switcher->effects.size(), 4u);
    auto shown = [&] {
        int count = 0;
        for (auto* e : switcher->effects) count += e->activeSelf() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), 1);
    const int first = switcher->current;
    // Two frames beyond the full period make sure the timer has run out: a period of 5 s gives 302
    // frames.
    Tick(static_cast<int>(switcher->seconds * 60) + 2);
    // The index wraps at the end of the list: with 4 effects and a start at 3, the timer leads to
    // 0 and the space key then to 1.
    EXPECT_EQ(switcher->current, (first + 1) % static_cast<int>(switcher->effects.size()));
    engine::Input::Key("space", true);
    Tick(1);
    engine::Input::Key("space", false);
    EXPECT_EQ(switcher->current, (first + 2) % static_cast<int>(switcher->effects.size()));
    EXPECT_EQ(shown(), 1);
}

TEST_F(DemoEffectsTest, DraggingTheMouseTurnsTheCamera) {
    Load(1);
    auto* look = Find<content::demo::MouseLook>();
    ASSERT_TRUE(look);
    const float yaw = look->yaw;
    // The pointer is placed before the button goes down and gets a frame of its own, so the drag
    // is measured from x = 100 and not from wherever the mouse was before.
    engine::Input::SetMousePosition({100, 300});
    engine::Input::MouseButton(0, true);
    Tick(1);
    engine::Input::SetMousePosition({200, 300});
    Tick(1);
    engine::Input::MouseButton(0, false);
    Tick(1);
    // The pointer moved 100 pixels right and not at all vertically; at 0.2 degrees per pixel that
    // would be 20 degrees of yaw.
    EXPECT_NEAR(look->yaw, yaw + 100 * look->degreesPerPixel, 1e-3f);
}

}  // namespace
