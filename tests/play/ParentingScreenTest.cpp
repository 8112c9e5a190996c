// The parenting screen against the real scene: the main scene of a fresh install, ticked in game time, its
// buttons pressed as a player presses them.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <sqlite3.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/ProcessState.h"
#include "engine/Material.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "play/CameraPinchZoom.h"
#include "play/GameManager.h"
#include "play/ProductAnimation.h"
#include "play/SpeakerPanel.h"
#include "startup/Panel.h"
#include "startup/UIManager.h"
#include "startup/AppDelegate.h"
#include "store/DBProductInfo.h"

namespace {

std::string CrackOf(int slot) {
    engine::GameObject* egg = ScreenTest::Screen()->GetEggAnimObject(slot);
    if (!egg || egg->transform().childCount() == 0) return "";
    auto* shell = egg->transform().GetChild(0)->gameObject().GetComponent<engine::Renderer>();
    return shell && shell->sharedMaterial() ? shell->sharedMaterial()->GetTexture("_BumpMap") : "";
}

std::string EyesOf(int slot) {
    engine::GameObject* model = ScreenTest::Screen()->GetAnimObject(slot);
    auto* mesh = model ? model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;
    return mesh && mesh->sharedMaterial() ? mesh->sharedMaterial()->name : "";
}

DBMyProduct& Main() { return *ScreenTest::Screen()->selectedProductData[0]->myProduct; }

TEST_F(ScreenTest, AFreshInstallShowsFourEggsAndGreetsTheMainOne) {
    ParentingChoice* screen = Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->SlotCount(), 4);
    Run(1.0);  // the first egg's shake, started by its first crack map, is over
    std::set<int> kinds;
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(screen->currentAgeLevel[static_cast<std::size_t>(s)], 0) << s;
        EXPECT_EQ(screen->selectedProductData[static_cast<std::size_t>(s)]->myProduct->my_level, 6);
        kinds.insert(screen->selectedProductData[static_cast<std::size_t>(s)]->productInfo.productid);
        // Every slot's egg and nest sit at their place.
        EXPECT_EQ(screen->GetEggAnimObject(s)->transform().localPosition, screen->EggPos[static_cast<std::size_t>(s)]);
        EXPECT_TRUE(screen->goNest[static_cast<std::size_t>(s)]);
    }
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_EQ(screen->selectedProductData[0]->productInfo.productid, AppDelegate::kStartProductId);
    EXPECT_EQ(screen->EggPos[3], glm::vec3(0.0f, -0.8f, -10.5f));
    EXPECT_EQ(screen->productPos[1], glm::vec3(10.0f, 0.0f, 3.0f));
    // Egg mode: only the tap area, months and age; the hand points at the egg; the greeting is up.
    EXPECT_FALSE(Hud()->btnFruitPlusButton->gameObject().activeInHierarchy());
    EXPECT_FALSE(Hud()->parameterPanel->activeInHierarchy());
    EXPECT_FALSE(Hud()->questionPanelObject->activeInHierarchy());
    EXPECT_TRUE(Hud()->btnEggClick->gameObject().activeInHierarchy());
    EXPECT_EQ(Hud()->txtAge->text, "Egg Age 3 months");
    ASSERT_TRUE(screen->tutorialHandObj);
    EXPECT_FALSE(screen->handAtFeedButton());
    EXPECT_EQ(CrackOf(0), "egg/crack_1");
    // The greeting hides the egg hint until the player taps it away.
    EXPECT_FALSE(screen->imgTutorialEgg->gameObject().activeSelf());
}

TEST_F(ScreenTest, MonthsFollowTheStartingMonthAndAge) {
    struct Case {
        const char* startingMonth;
        int myLevel;
        int previous, current, next;
    };
    const Case cases[] = {
        {"11", 6, 1, 2, 3}, {"9", 6, 11, 12, 1}, {"1", 3, 12, 1, 2}, {"4", 3, 3, 4, 5}, {"6", 13, 3, 4, 5},
        // Below three months the count would go negative; it still names a month.
        {"1", 1, 10, 11, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.startingMonth) + " + " + std::to_string(c.myLevel));
        Main().startingMonth = c.startingMonth;
        Main().my_level = c.myLevel;
        Screen()->SetMonths();
        EXPECT_EQ(Screen()->previousMonth, c.previous);
        EXPECT_EQ(Screen()->currentMonth, c.current);
        EXPECT_EQ(Screen()->nextMonth, c.next);
        Hud()->SetMonths();
        EXPECT_EQ(Hud()->txtMonths[1]->text, Hud()->monthName[static_cast<std::size_t>(c.current - 1)]);
    }
}

TEST_F(ScreenTest, AgeTextsOfEggsAndGrownDragons) {
    const std::pair<int, const char*> cases[] = {{6, "Egg Age 3 months"}, {4, "Egg Age 1 month"},
                                                 {12, "Age 0 month"},      {13, "Age 1 month"},
                                                 {14, "Age 2 months"},     {40, "Age 28 months"}};
    for (const auto& [level, text] : cases) {
        SCOPED_TRACE(level);
        Main().my_level = level;
        Screen()->LoadSelectedProduct(0);
        Screen()->SetCurrentAge(Hud()->txtAge.get());
        EXPECT_EQ(Hud()->txtAge->text, text);
    }
}

TEST_F(ScreenTest, SixTapsCrackTheEggThroughItsMapsAndHatchIt) {
    const char* expected[] = {"egg/crack_4", "egg/crack_5", "egg/crack_6", "egg/crack_7", "egg/crack_8"};
    // A fresh counter reads 1 before its first step, and the first tap makes it 1: six taps make it 6.
    EXPECT_EQ(GameManager::getTotalBattleId(), 1);
    for (int tap = 0; tap < 5; ++tap) {
        SCOPED_TRACE(tap);
        ASSERT_TRUE(Tap());
        EXPECT_EQ(Main().my_level, 7 + tap);
        EXPECT_EQ(CrackOf(0), expected[tap]);
        // Each tap starts a fresh one-second shake, which moves only x and z and ends at rest.
        EXPECT_TRUE(Screen()->shakeActive);
        EXPECT_FLOAT_EQ(Screen()->timeRemaining, 1.0f);
        bool moved = false;
        for (int f = 0; f < 30; ++f) {
            Tick();
            const glm::vec3 at = Screen()->GetEggAnimObject(0)->transform().localPosition;
            moved = moved || at != Screen()->eggObjectStartPos;
            EXPECT_FLOAT_EQ(at.y, Screen()->eggObjectStartPos.y);
            EXPECT_NEAR(at.x - Screen()->eggObjectStartPos.x, at.z - Screen()->eggObjectStartPos.z, 1e-4);
        }
        EXPECT_TRUE(moved);
        Run(0.75);
        EXPECT_EQ(Screen()->GetEggAnimObject(0)->transform().localPosition, Screen()->eggObjectStartPos);
    }
    const std::vector<std::string> said = Said();
    EXPECT_NE(std::find(said.begin(), said.end(), "The egg cracks (month 11 of 12)."), said.end());
    ASSERT_TRUE(Tap());
    EXPECT_EQ(Main().my_level, 12);
    EXPECT_NE(Screen()->currentAgeLevel[0], 0);
    EXPECT_EQ(Hud()->txtAge->text, "Age 0 month");
    EXPECT_EQ(GameManager::getTotalBattleId(), 6);
    EXPECT_TRUE(Hud()->btnFruitPlusButton->gameObject().activeInHierarchy());
    EXPECT_TRUE(Hud()->parameterPanel->activeInHierarchy());
    ASSERT_TRUE(Screen()->tutorialHandObj);
    EXPECT_TRUE(Screen()->handAtFeedButton());
    EXPECT_EQ(Screen()->tutorialHandObj->transform().localPosition, Screen()->feedHandObject->transform().localPosition);
    const std::vector<std::string> hatch = Said();
    EXPECT_EQ(std::count(hatch.begin(), hatch.end(), "The egg hatches!"), 1);
    // A tap on the grown dragon only makes it walk: no month, no counter.
    ASSERT_TRUE(Tap());
    EXPECT_EQ(Main().my_level, 12);
    EXPECT_EQ(GameManager::getTotalBattleId(), 6);
    EXPECT_EQ(Said(), std::vector<std::string>{"The dragon walks."});
}

TEST_F(ScreenTest, CrackMapsForNineEggMonthsAndOutsideTheMaps) {
    // Nine months of egg: the first two months share map 0, then one map per month.
    const std::pair<int, int> nine[] = {{3, 0}, {4, 0}, {5, 1}, {6, 2}, {7, 3}, {8, 4}, {9, 5}, {10, 6}, {11, 7}};
    for (const auto& [level, map] : nine) EXPECT_EQ(Screen()->CrackMapIndex(level, 9), map) << level;
    const std::pair<int, int> six[] = {{6, 0}, {7, 3}, {11, 7}};
    for (const auto& [level, map] : six) EXPECT_EQ(Screen()->CrackMapIndex(level, 6), map) << level;
    // Eggs of more months than the maps were drawn for keep to the maps there are.
    EXPECT_EQ(Screen()->CrackMapIndex(1, 11), 0);
    EXPECT_EQ(Screen()->CrackMapIndex(2, 12), 0);
    EXPECT_EQ(Screen()->CrackMapIndex(14, 3), 7);
}

TEST_F(ScreenTest, SpeakerLinesAtEggAges) {
    struct Case {
        int m, total;
        const char* line;  // empty: none
        const char* animation;
    };
    const char* welcome = "Welcome young trainers!You got an Dragon egg!";
    const char* sense = "Hey, Can you sense the presence in egg!";
    const Case cases[] = {
        {6, 6, welcome, "3"}, {9, 6, sense, "5"}, {12, 6, "", ""},  {3, 9, welcome, "3"}, {6, 9, "Oh! 6 more months?", "4"},
        {9, 9, sense, "5"},   {9, 3, welcome, "3"}, {6, 3, "", ""},  {7, 6, "", ""},       {15, 9, "", ""},
    };
    for (const Case& c : cases) {
        const auto [line, animation] = ParentingChoice::SpeakerLine(c.m, c.total);
        EXPECT_EQ(line, c.line) << c.m << "/" << c.total;
        EXPECT_EQ(animation, c.animation) << c.m << "/" << c.total;
    }
    // On the screen: the greeting is up with its figure playing "3"; a tap on it closes it and shows the
    // egg hint again; three taps later the egg speaks again.
    UIManager* ui = UIManager::SharedManager();
    auto speaker = [&]() -> SpeakerPanel* {
        for (const engine::Transform* child : ui->GameCanvas->transform().children())
            if (auto* panel = child->gameObject().GetComponent<SpeakerPanel>();
                panel && !child->gameObject().destroyPending())
                return panel;
        return nullptr;
    };
    ASSERT_NE(speaker(), nullptr);
    EXPECT_EQ(speaker()->lblDescription->text, welcome);
    EXPECT_EQ(speaker()->skeletonSpeaker->CurrentAnimation(0), "3");
    ASSERT_TRUE(speaker()->btnBackground->Click());
    EXPECT_EQ(speaker(), nullptr);
    EXPECT_TRUE(Screen()->imgTutorialEgg->gameObject().activeSelf());
    Tick();
    for (int i = 0; i < 3; ++i) Tap();
    ASSERT_NE(speaker(), nullptr);
    EXPECT_EQ(speaker()->lblDescription->text, sense);
    EXPECT_EQ(speaker()->skeletonSpeaker->CurrentAnimation(0), "5");
    EXPECT_FALSE(Screen()->imgTutorialEgg->gameObject().activeSelf());
    // A tap in the same frame as the line, before the panel's first frame, closes it too.
    ASSERT_TRUE(speaker()->btnBackground->Click());
    EXPECT_EQ(speaker(), nullptr);
}

// The model roots under the model source that are going at the end of this frame.
int ModelsGoing() {
    int n = 0;
    for (const engine::Transform* child : ProductAnimation::SharedManager()->transform().children())
        n += child->gameObject().destroyPending() && child->gameObject().name.find("/product") != std::string::npos;
    return n;
}

TEST_F(ScreenTest, MonthSevenSwitchesTheEnvironmentAndRebuildsEverySlotOnce) {
    Main().startingMonth = "6";
    Main().my_level = 3;  // month 6: Cinco
    Screen()->SetMonths();
    Tick();
    ASSERT_EQ(Screen()->currentEnvironment, EnvironmentId::Cinco);
    Said();
    std::vector<engine::ObjectId> before;
    for (int s = 0; s < 4; ++s) before.push_back(Screen()->animProduct[static_cast<std::size_t>(s)]->id());

    Main().my_level = 4;  // month 7: Normal
    Screen()->SetMonths();
    EXPECT_EQ(Screen()->currentEnvironment, EnvironmentId::Normal);
    EXPECT_EQ(AppDelegate::SharedManager()->selectedEnvironment, EnvironmentId::Normal);
    for (int s = 0; s < 4; ++s) EXPECT_NE(Screen()->animProduct[static_cast<std::size_t>(s)]->id(), before[s]) << s;
    // The egg models and their nests were each made once: four old eggs go (the nests are not model roots).
    EXPECT_EQ(ModelsGoing(), 4);
    const std::vector<std::string> said = Said();
    EXPECT_EQ(std::count(said.begin(), said.end(), "Environment: Normal"), 1);
    Tick();

    std::vector<engine::ObjectId> seven;
    for (int s = 0; s < 4; ++s) seven.push_back(Screen()->animProduct[static_cast<std::size_t>(s)]->id());
    Main().my_level = 5;  // month 8: still Normal
    Screen()->SetMonths();
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Screen()->animProduct[static_cast<std::size_t>(s)]->id(), seven[s]) << s;
    EXPECT_EQ(ModelsGoing(), 0);
}

TEST_F(ScreenTest, EyePicturesCycleThroughTheirWaits) {
    Hatch();
    Said();
    // Watch the main dragon's eyes in small steps and note when each picture arrives.
    std::vector<std::pair<double, std::string>> changes;
    std::string last = EyesOf(0);
    const double start = engine::Time::time;
    while (engine::Time::time < start + 2.0) {
        Tick(0.001);
        const std::string now = EyesOf(0);
        if (now != last) changes.emplace_back(engine::Time::time, now);
        last = now;
    }
    ASSERT_GE(changes.size(), 6u);
    const std::string kind = "Animal/2358/2358a_";
    for (std::size_t i = 0; i + 1 < changes.size(); ++i) {
        const int picture = changes[i].second.back() - '0';
        EXPECT_EQ(changes[i].second, kind + std::to_string(picture));
        EXPECT_EQ(changes[i + 1].second.back() - '0', picture % 4 + 1);
        // The wait before the next picture belongs to the picture about to be set.
        const double waits[] = {0.0, 0.5, 0.1, 0.03, 0.01};
        const int next = picture % 4 + 1;
        EXPECT_NEAR(changes[i + 1].first - changes[i].first, waits[next], 0.0025) << i;
    }
}

TEST_F(ScreenTest, CameraDrawsAVantagePointAndRarelyRepeats) {
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    CameraPinchZoom* orbit = camera->GetComponent<CameraPinchZoom>();
    ASSERT_NE(orbit, nullptr);
    const std::map<int, int> offsets = {{-60, 25}, {0, 10}, {30, -2}, {15, -5}};
    int repeats = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        const int previous = Screen()->prevRand;
        Screen()->camChangeRand();
        repeats += Screen()->prevRand == previous;
        const glm::vec3 d = orbit->targetCampos - orbit->cameraPos[0];
        ASSERT_EQ(offsets.count(static_cast<int>(d.x)), 1u) << d.x;
        EXPECT_FLOAT_EQ(d.z, static_cast<float>(offsets.at(static_cast<int>(d.x))));
        EXPECT_EQ(static_cast<int>(d.x), Screen()->xposArray[static_cast<std::size_t>(Screen()->prevRand)]);
        EXPECT_GE(d.y, -5.0f);
        EXPECT_LE(d.y, 15.0f);
        EXPECT_TRUE(orbit->autoCamEnabled);
    }
    // A draw equal to the last is drawn once more: one in sixteen repeat, not one in four.
    EXPECT_GT(repeats, draws / 32);
    EXPECT_LT(repeats, draws / 10);
}

TEST_F(ScreenTest, ReplacementAtTheLastKindWrapsToTheFirstAndStartsItAgainAsAnEgg) {
    const auto& catalogue = DBProductInfo::GetAllProductInfo();
    AppDelegate* app = AppDelegate::SharedManager();
    app->selectedProductIndex = static_cast<int>(catalogue.size()) - 1;
    const int firstKind = catalogue.front().productid;
    auto old = ProductData::GetProductDataForProductId(firstKind);
    ASSERT_TRUE(old);
    const int oldId = old->myProduct->my_productid;
    ParentingChoice* screen = Screen();
    const engine::ObjectId panel = screen->gameObject().id();
    screen->StartSequence(screen->SetNextProduct(0));
    EXPECT_FALSE(screen->isBtnFruitPlusEnable);
    Run(3.4);
    EXPECT_EQ(Screen(), screen);
    Run(0.2);
    EXPECT_EQ(app->selectedProductIndex, 0);
    EXPECT_FALSE(engine::Engine::Instance().IsAlive(panel));
    auto again = ProductData::GetProductDataForProductId(firstKind);
    ASSERT_TRUE(again);
    EXPECT_NE(again->myProduct->my_productid, oldId);
    EXPECT_EQ(again->myProduct->my_level, 6);
    EXPECT_EQ(engine::Prefs::GetInt("SelectedMyProductId"), again->myProduct->my_productid);
    Tick();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->selectedProductData[0]->myProduct->my_productid, again->myProduct->my_productid);
    EXPECT_EQ(Screen()->currentAgeLevel[0], 0);
}

TEST_F(ScreenTest, AGrownMainDragonWithoutQuestionsIsReplacedByTheNextKind) {
    Hatch();
    // Past the last level that has questions: the level-up finds none and the replacement starts.
    Main().my_level = 131;
    Screen()->UpdateProductLevel(1, 0);
    EXPECT_FALSE(Screen()->currentQuestionData);
    EXPECT_TRUE(Screen()->replacing());
    Said();
    Run(3.6);
    const std::vector<std::string> said = Said();
    const auto& catalogue = DBProductInfo::GetAllProductInfo();
    const std::string next = catalogue[1].product_name.value_or("");
    EXPECT_NE(std::find(said.begin(), said.end(), "A new egg: " + next), said.end());
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->selectedProductData[0]->productInfo.productid, catalogue[1].productid);
    EXPECT_EQ(Screen()->currentAgeLevel[0], 0);
}

TEST_F(ScreenTest, AScreenBuiltForAGrownDragonWithNoQuestionLeftReplacesIt) {
    Hatch();
    Main().my_level = 132;
    Main().UpdateDatabase();
    // The next screen (a restart, or any rebuild) finds no question for it.
    Screen()->RemoveFromParent(0);
    UIManager::SharedManager()->LoadStorePanel(Panel::ParentingChoice);
    Run(0.1);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Screen()->currentQuestionData);
    EXPECT_TRUE(Screen()->replacing());
    // The feed button never turns usable again on this screen, and a feeding asks nothing.
    ASSERT_TRUE(FeedUntilQuestion() == false);
    EXPECT_FALSE(Hud()->answerPanel->activeInHierarchy());
    Run(4.0);
    EXPECT_EQ(Screen()->currentAgeLevel[0], 0);
}

TEST_F(ScreenTest, APressOnAPanelBeingTornDownDoesNothing) {
    Hatch();
    GameUIManager* hud = Hud();
    engine::Button* feed = hud->btnFruitPlusButton.get();
    engine::Button* egg = hud->btnEggClick.get();
    const int counter = GameManager::getTotalBattleId();
    Screen()->RemoveFromParent(0);
    EXPECT_TRUE(feed->Click());
    EXPECT_TRUE(egg->Click());
    EXPECT_EQ(GameManager::getTotalBattleId(), counter);
    Tick();
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(ScreenTest, ACatalogueWithFewerKindsThanPlacesShowsFewerPlaces) {
    // The installed catalogue loses all but two kinds; the game starts again over it.
    engine::ProcessState::ResetAll();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((std::filesystem::path(dir.path()) / "scores-A.sqlite").c_str(), &db,
                              SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DELETE FROM product_info WHERE productid NOT IN (2358, 2361)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    engine::Log::SetStderrEnabled(false);
    engine::Application::SetPersistentDataPath(dir.path());
    content::BuildMainScene();
    Run(3.5);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->SlotCount(), 2) << DBProductInfo::GetAllProductInfo().size() << " kinds, "
                                        << AppDelegate::SharedManager()->allProductData.size() << " dragons";
    EXPECT_EQ(Screen()->selectedProductData[0]->productInfo.productid, 2358);
    Hatch();
    EXPECT_NE(Screen()->currentAgeLevel[0], 0);
    ASSERT_TRUE(FeedUntilQuestion());
    Answer(0);
    EXPECT_EQ(Screen()->selectedProductData[0]->myProduct->my_level, 13);
}

}  // namespace
