/*
 * Plays the demo scenes through the engine, one frame at a time, and checks what a player would
 * see: menu colours, scene changes, environments, characters, camera points and lit signs. Input
 * is set first and takes effect in a later Tick, so the checks follow the frames that a change
 * needs. Load covers the two frames of a scene change, and Run turns seconds into frames. Objects
 * are found by name, so the names given by the scene builders are part of what these tests rely
 * on.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/AssetNames.h"
#include "content/SceneDressing.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Light.h"
#include "engine/Random.h"
#include "engine/RenderSettings.h"
#include "engine/Renderer.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "play/GameManager.h"
#include "play/MenuItem.h"
#include "play/SignBoard.h"
#include "play/SignText.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Input;

struct DemoScenesTest : ::testing::Test {
    testing_support::TempDataDir dir;
    testing_support::LogCapture log;
    // Registers the scenes before any test body runs, since Load fails for an index without a
    // scene.
    DemoScenesTest() { content::RegisterDemoScenes(); }
    static void Tick(double dt = 1.0 / 60) { Engine::Instance().Tick(dt); }
    static void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not
        // lose one: 0.5 seconds is 30 ticks.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) Tick();
    }
    static void Load(int scene) {
        // A failed assertion leaves only this helper, not the calling test, which goes on with the
        // scene that was there.
        ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
        Tick();  // the old scene goes
        Tick();  // the new one is built and starts
    }
    static GameObject* Named(const std::string& name) { return Engine::Instance().FindByName(name); }
    // The object must exist and carry a Renderer; neither pointer is checked here.
    static glm::vec4 Colour(GameObject* o, const char* property) {
        return o->GetComponent<engine::Renderer>()->material()->GetColor(property);
    }
    // Matches a whole log line, not a part of one.
    bool Logged(const std::string& line) const {
        auto lines = log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(DemoScenesTest, MenuEntriesLightUnderThePointerAndOpenTheirScene) {
    Load(0);
    GameObject* snow = Named("Snow");
    GameObject* rain = Named("Rain1");
    ASSERT_NE(snow, nullptr);
    EXPECT_TRUE(Input::cursorVisible());
    Input::SetPointerOver(snow->id());
    Tick();
    EXPECT_EQ(Colour(snow, "_Color"), glm::vec4(1, 0, 0, 1));
    EXPECT_NE(Colour(rain, "_Color"), glm::vec4(1, 0, 0, 1));
    Input::SetPointerOver(rain->id());
    Tick();
    // Moving the pointer to another entry must also put the old one back to white.
    EXPECT_EQ(Colour(snow, "_Color"), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(Colour(rain, "_Color"), glm::vec4(1, 0, 0, 1));

    Input::SetPointerOver(snow->id());
    // Press and release get a frame each, because the click counts on release over the same entry.
    Input::MouseButton(0, true);
    Tick();
    Input::MouseButton(0, false);
    Tick();  // released over it: scene 14
    Tick();
    Tick();
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 14);
    EXPECT_NE(Named("scene/Snow"), nullptr);
    // The menu entry is gone, so the new scene replaced the menu instead of being added to it.
    EXPECT_EQ(Named("Rain1"), nullptr);

    // Left alt leads from a demo scene back to the menu, scene 0.
    Input::Key("left alt", true);
    Tick();
    Tick();
    Tick();
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 0);
    EXPECT_NE(Named("Rain1"), nullptr);
}

TEST_F(DemoScenesTest, TagsNameTheirScenesAndTheInfoSceneSaysSo) {
    for (int scene = 1; scene <= 16; ++scene) EXPECT_TRUE(engine::SceneManager::HasScene(scene));
    // The number in front of "menu" is the scene index, with one or two digits:
    // "8menu_NorthernLights3" gives 8 and "16menu_info" gives 16. A tag without a leading number
    // gives -1.
    struct Case {
        const char* tag;
        int scene;
    } const cases[] = {{"1menu_CloudScene1", 1}, {"8menu_NorthernLights3", 8}, {"15menu_SnowStorm", 15},
                       {"16menu_info", 16},      {"menu_Snow", -1},            {"Untagged", -1}};
    for (const Case& c : cases) EXPECT_EQ(MenuItem::SceneForTag(c.tag), c.scene) << c.tag;

    Load(0);
    // Calls the click handler directly, so this part needs no pointer or button frames, only the
    // two of the scene change.
    Named("info")->GetComponent<MenuItem>()->OnMouseUpAsButton();
    EXPECT_TRUE(Logged("Loading Info scene"));
    Tick();
    Tick();
    EXPECT_NE(Named("scene/info"), nullptr);

    Load(0);
    GameObject* item = Named("Snow");
    // The tag changes after the entry has started, so the click must read it afresh. This one
    // names no scene, and the menu stays open.
    item->tag = "something else";
    item->GetComponent<MenuItem>()->OnMouseUpAsButton();
    Tick();
    Tick();
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 0);
}

TEST_F(DemoScenesTest, ShowcaseShowsOneEnvironmentAndItsCharacterAndToursTheCamera) {
    // A fixed seed makes the showcase's random choices the same on each run.
    engine::Random::InitState(5);
    Load(content::kShowcaseSceneIndex);
    GameManager* gm = Named("GameManager")->GetComponent<GameManager>();
    // Collects the indices of all active environments, so a second one left on shows up as well as
    // a wrong one.
    auto shown = [&] {
        std::vector<int> on;
        for (std::size_t i = 0; i < gm->environments.size(); ++i)
            if (gm->environments[i]->activeSelf()) on.push_back(static_cast<int>(i));
        return on;
    };
    EXPECT_EQ(shown(), std::vector<int>{gm->activeEnv});
    ASSERT_TRUE(gm->charecter);
    // Environment dresses: summer, winter, normal, winter, summer, normal.
    const char* dress[] = {"Cinco", "Winter", "Normal", "Winter", "Cinco", "Normal"};
    EXPECT_NE(gm->charecter->name.find(dress[gm->activeEnv]), std::string::npos) << gm->charecter->name;
    // Environments 3 and 4 are the night ones: the directional light is off and the night sky is
    // set.
    const bool night = gm->activeEnv == 3 || gm->activeEnv == 4;
    EXPECT_EQ(gm->directionalLight->GetComponent<engine::Light>()->enabled, !night);
    EXPECT_EQ(engine::RenderSettings::skybox()->name, night ? "sky/night" : "sky/day");
    EXPECT_TRUE(gm->autoCamEnabled);
    EXPECT_EQ(gm->camNumber, 1);

    std::set<int> visited;
    // Allows up to 3600 frames, a minute of game time, and stops as soon as four different points
    // have been seen.
    for (int i = 0; i < 60 * 60 && visited.size() < 4; ++i) {
        Tick();
        visited.insert(gm->camNumber);
    }
    EXPECT_EQ(visited.size(), 4u) << "the camera tours every point";

    for (int E : {0, 1, 2, 3, 4, 5}) {
        // activateEnv called on its own switches the environment and the character but leaves the
        // sun alone, even for the night environments.
        const bool sunBefore = gm->directionalLight->GetComponent<engine::Light>()->enabled;
        gm->activateEnv(E);
        Tick();
        EXPECT_EQ(shown(), std::vector<int>{E});
        ASSERT_TRUE(gm->charecter);
        EXPECT_NE(gm->charecter->name.find(dress[E]), std::string::npos);
        EXPECT_EQ(gm->directionalLight->GetComponent<engine::Light>()->enabled, sunBefore);
    }
    for (int i = 0; i < 10; ++i) {
        const int before = gm->activeCharecter;
        gm->randomize();
        // Each draw must give a different character index; the environment may repeat.
        EXPECT_NE(gm->activeCharecter, before);
        EXPECT_EQ(shown(), std::vector<int>{gm->activeEnv});
    }
    // Gives replaced characters a frame to go before the roots are counted.
    Tick();
    int characters = 0;
    for (GameObject* root : Engine::Instance().Roots())
        if (root->name.find("/product") != std::string::npos) ++characters;
    EXPECT_EQ(characters, 1) << "each switch replaces the character";

    gm->autocamOffOn();
    EXPECT_FALSE(gm->autoCamEnabled);
    gm->disableCameras();
    for (auto& point : gm->cameras) EXPECT_FALSE(point->activeSelf());
}

TEST_F(DemoScenesTest, ShowcaseWithOneCharacterStillSwitches) {
    Load(content::kShowcaseSceneIndex);
    GameManager* gm = Named("GameManager")->GetComponent<GameManager>();
    // With a single character left no different index exists, so randomize has to settle for the
    // same one. The index is set to 0 to stay within the shortened list.
    gm->normalCharecters.resize(1);
    gm->activeCharecter = 0;
    gm->randomize();  // would draw for ever for a character different from the only one
    EXPECT_EQ(gm->activeCharecter, 0);
    gm->activateEnv(9);  // no such environment: all hidden, no character of a dress that is not there
    for (auto& e : gm->environments) EXPECT_FALSE(e->activeSelf());
}

TEST_F(DemoScenesTest, ASwitcherWithOneCameraPointAndNoCharactersStaysPut) {
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    auto* point = GameObject::Create("Camera Point 0");
    point->transform().SetPosition({3, 4, 5});
    // The switcher's lists are filled by hand before the first Tick, because that is when it
    // starts and reads them.
    gm->cameras.emplace_back(point);
    gm->environments.emplace_back(GameObject::Create("environment/Normal"));
    Tick();  // starts: no second point to tour to, no character to place
    EXPECT_FALSE(gm->autoCamEnabled);
    EXPECT_FALSE(gm->charecter);
    EXPECT_TRUE(gm->environments[0]->activeSelf());
    gm->randomize();
    gm->activateEnv(0);
    Tick();
    EXPECT_FALSE(gm->charecter);
}

TEST_F(DemoScenesTest, SignsChaseTheirLights) {
    Load(content::kShowcaseSceneIndex);
    GameObject* board = Named("sign/Hatchling");
    GameObject* text = Named("sign/Yard");
    // The letters of a sign are its child objects, in lighting order.
    auto letter = [](GameObject* sign, int i) { return &sign->transform().GetChild(i)->gameObject(); };
    const glm::vec4 white(1.0f), yellow(1.0f, 0.92f, 0.016f, 1.0f);

    // The text glows letter by letter, at least 0.04 s apart, yellow in the first pass, then white.
    auto* chase = text->GetComponent<SignText>();
    // The number of times recorded doubles as the index of the next letter to watch. A frame
    // passes only when that letter is still dark, so two letters lit in one frame would get equal
    // times and fail the spacing check.
    std::vector<double> litAt;
    for (int frame = 0; frame < 120 && litAt.size() < 4; ++frame) {
        if (Colour(letter(text, static_cast<int>(litAt.size())), "_EmissionColor") == yellow)
            litAt.push_back(engine::Time::time);
        else
            Tick();
    }
    ASSERT_EQ(litAt.size(), 4u);
    // The first letter was lit before the watch began; the others light while it runs.
    for (int i = 2; i < 4; ++i) EXPECT_GE(litAt[i] - litAt[i - 1], 0.04 - 1e-9) << i;
    // Waits for the second pass to reach the first letter. The next letter must still be yellow
    // then, which shows that the passes recolour one letter at a time.
    for (int frame = 0; frame < 120 && Colour(letter(text, 0), "_EmissionColor") != white; ++frame) Tick();
    EXPECT_EQ(Colour(letter(text, 0), "_EmissionColor"), white);
    EXPECT_EQ(Colour(letter(text, 1), "_EmissionColor"), yellow);
    EXPECT_EQ(chase->c, white);

    // The board lights one more letter each second, and lit letters stay lit.
    EXPECT_EQ(Colour(letter(board, 0), "_Color"), white);
    // Letter 1 before the wait and letter 2 after it go unchecked, since the time already spent on
    // the text may have lit them.
    EXPECT_NE(Colour(letter(board, 2), "_Color"), white);
    Run(1.0);
    EXPECT_EQ(Colour(letter(board, 0), "_Color"), white);
    EXPECT_EQ(Colour(letter(board, 1), "_Color"), white);
    EXPECT_NE(Colour(letter(board, 3), "_Color"), white);

    // Hidden and shown again, it starts over from the first letter in yellow.
    text->SetActive(false);
    // Half a second passes while the text is hidden; it must not resume from where it was.
    Run(0.5);
    text->SetActive(true);
    Tick();
    EXPECT_EQ(chase->c, yellow);
    EXPECT_EQ(chase->l, 1);
    EXPECT_EQ(Colour(letter(text, 0), "_EmissionColor"), yellow);
}

TEST_F(DemoScenesTest, ASignWithoutLettersDoesNotHangTheFrame) {
    auto* bare = GameObject::Create("bare sign")->AddComponent<SignText>();
    // With no child to light, a pass has nothing to wait for, so it must still give up the frame
    // or Tick would not return.
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(bare->l, 0);
    // One sequence is still running after five frames, so the sign keeps waiting instead of
    // ending.
    EXPECT_EQ(Engine::Instance().SequenceCount(), 1u);
}

}  // namespace
