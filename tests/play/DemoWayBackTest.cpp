// From the parenting screen into the demo scenes and back, as a player goes: "left alt" opens the menu,
// a click opens a scene, and the back button or "backspace" brings the parenting screen up again with the
// game's own sky and light, however stormy the scene was when the player left it.
#include <algorithm>

#include <gtest/gtest.h>

#include "content/SceneDressing.h"
#include "content/demo/LightningStorm.h"
#include "content/demo/WayBack.h"
#include "engine/Input.h"
#include "engine/RenderSettings.h"
#include "engine/SceneManager.h"
#include "play/ScreenFixture.h"
#include "support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Input;

struct DemoWayBackTest : ScreenTest {
    testing_support::LogCapture log;

    static void Press(const char* key) {
        Input::Key(key, true);
        Tick();
        Input::Key(key, false);
        Run(0.5);  // the old scene goes and the new one is built and started
    }
    static void ClickOn(GameObject* object) {
        Input::SetPointerOver(object->id());
        Input::MouseButton(0, true);
        Tick();
        Input::MouseButton(0, false);
        Run(0.5);
        Input::SetPointerOver(0);
    }
    static GameObject* Named(const std::string& name) { return engine::Engine::Instance().FindByName(name); }
    template <typename T>
    static T* Find() {
        for (GameObject* root : engine::Engine::Instance().Roots())
            if (auto found = root->GetComponentsInChildren<T>(true); !found.empty()) return found.front();
        return nullptr;
    }
    // Back in the game: the start-up ran again and the parenting screen is up, playable.
    void ExpectTheParentingScreen(const glm::vec4& ambient) {
        Run(4.0);
        EXPECT_EQ(engine::SceneManager::activeSceneIndex(), content::kGameSceneIndex);
        ASSERT_NE(Screen(), nullptr);
        ASSERT_NE(Hud(), nullptr);
        EXPECT_TRUE(Tap()) << "the egg can be tapped again";
        ASSERT_TRUE(engine::RenderSettings::skybox());
        EXPECT_EQ(engine::RenderSettings::skybox()->name, "sky") << "the yard's own sky";
        EXPECT_EQ(engine::RenderSettings::ambientLight(), ambient) << "no storm light follows into the yard";
        EXPECT_EQ(Named("scene/Lightning"), nullptr);
    }
};

TEST_F(DemoWayBackTest, LeftAltOpensTheMenuAndBackspaceLeavesAStormForTheParentingScreen) {
    ASSERT_NE(Screen(), nullptr);
    const glm::vec4 ambient = engine::RenderSettings::ambientLight();

    Press("left alt");
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 0);
    EXPECT_EQ(Screen(), nullptr) << "the parenting screen went with its scene";
    ASSERT_NE(Named("Lightning"), nullptr);
    ClickOn(Named("Lightning"));
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 4);
    ASSERT_NE(Named("scene/Lightning"), nullptr);

    // Leave in the middle of a flash.
    auto* storm = Find<content::demo::LightningStorm>();
    ASSERT_NE(storm, nullptr);
    for (int i = 0; i < 60 * 10 && !storm->flashing(); ++i) Tick();
    ASSERT_TRUE(storm->flashing());
    Press("backspace");
    ExpectTheParentingScreen(ambient);

    // The door is there again in the rebuilt game: the menu opens a second time, and the key goes back.
    Press("left alt");
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 0);
    Press("backspace");
    ExpectTheParentingScreen(ambient);
    EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty()) << log.Lines(engine::LogLevel::Error).front();
}

TEST_F(DemoWayBackTest, TheBackButtonOfEveryDemoSceneLeadsToTheGame) {
    const glm::vec4 ambient = engine::RenderSettings::ambientLight();
    for (int scene : {1, 5, 8, 12, 15, 16}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
        Run(1.5);
        auto* back = Find<content::demo::WayBack>();
        ASSERT_NE(back, nullptr);
        ASSERT_NE(back->button, nullptr) << "a visible way back";
        EXPECT_TRUE(back->button->activeInHierarchy());
        // "left alt" still goes to the menu, whose own back button leads to the game.
        if (scene == 8) {
            Press("left alt");
            EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 0);
            back = Find<content::demo::WayBack>();
            ASSERT_NE(back, nullptr);
        }
        ClickOn(back->button);
        ExpectTheParentingScreen(ambient);
    }
}

}  // namespace
