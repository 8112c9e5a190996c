/*
 * Drives the loading panel frame by frame and checks when its bar steps, when it closes and what
 * opens in its place. The fixture builds the panel switcher and then the loading panel, with
 * remote-settings answers held back, so a test decides when the fetch reports, if it does. Loading
 * can end through the fetch callback or through a timer, and the earlier of the two closes the
 * panel. Completion is remembered beyond the panel, which is why a later one closes at once.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/MainScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "sdk/RemoteConfigService.h"
#include "services/FirebaseManager.h"
#include "startup/GameLoader.h"
#include "startup/UIManager.h"
#include "support/TempDataDir.h"

namespace {

using engine::Engine;
using engine::GameObject;

// Length of one tick in seconds. Tests look at the scene only between ticks, so an event is seen
// up to one frame late and the time tolerances are built from this value.
constexpr double kFrame = 1.0 / 60;
// Counted by the status report, the last step of the loader's service sequence.
int SessionsReported() { return engine::Prefs::GetInt("numberOfSessionPlayed", 0); }

struct LoaderTest : ::testing::Test {
    testing_support::TempDataDir dir;
    content::MainScene scene;

    void SetUp() override {
        // Remote settings answer only when a test says so.
        sdk::RemoteConfigBehaviour held;
        held.holdAnswers = true;
        sdk::RemoteConfigService::Configure(held);
        content::BuildPanelSwitcher(scene);
        BuildPanel();
    }
    // The panel's objects are gone once it closes; they are looked up by id from then on.
    void BuildPanel() {
        content::BuildLoadingPanel(scene);
        panelId = scene.loadingPanel->id();
        loaderId = scene.loader->id();
    }
    engine::ObjectId panelId = 0, loaderId = 0;

    // Null once the loader object is gone, so a test may dereference the result only while the
    // loader exists.
    GameLoader* Loader() const {
        GameObject* loader = Engine::Instance().Find(loaderId);
        return loader ? loader->GetComponent<GameLoader>() : nullptr;
    }
    bool PanelAlive() const { return Engine::Instance().IsAlive(panelId); }
    // Dereferences the panel and the found child without a check, so it may be called only while
    // the panel is alive.
    engine::Image* Bar() const { return scene.loadingPanel->FindDescendant(content::kProgressBarName)->GetComponent<engine::Image>(); }
    engine::Text* Line() const { return scene.loadingPanel->FindDescendant(content::kLoadingTextName)->GetComponent<engine::Text>(); }

    static std::vector<std::string> ChildNames(const GameObject* parent) {
        std::vector<std::string> names;
        for (const engine::Transform* c : parent->transform().children()) names.push_back(c->gameObject().name);
        return names;
    }
    static void Tick() { Engine::Instance().Tick(kFrame); }
};

TEST_F(LoaderTest, BarStepsFallFurtherApartAndTextsCycle) {
    std::vector<double> stepTimes;
    std::vector<std::string> texts;
    float lastFill = Bar()->fillAmount();
    while (PanelAlive()) {
        Tick();
        // The tick just made can close the panel, and Bar() must not be used after that, so the
        // loop condition alone is not enough.
        if (!PanelAlive()) break;
        if (Bar()->fillAmount() != lastFill) {
            stepTimes.push_back(engine::Time::time);
            texts.push_back(Line()->text);
            lastFill = Bar()->fillAmount();
        }
    }
    // 0.25 + 0.35 + 0.45 + 0.55 + 0.65 + 0.75 = 3.0 s: six steps before the panel goes at 3.2 s.
    ASSERT_EQ(stepTimes.size(), 6u);
    // Each wait is 0.1 s longer than the one before. A seventh of 0.85 s would land at 3.85 s,
    // after the panel has gone.
    const double expectedGaps[] = {0.25, 0.35, 0.45, 0.55, 0.65, 0.75};
    double previous = 0.0;
    for (std::size_t i = 0; i < stepTimes.size(); ++i) {
        EXPECT_NEAR(stepTimes[i] - previous, expectedGaps[i], kFrame + 1e-6) << "step " << i;
        previous = stepTimes[i];
    }
    // The dots repeat after four texts, so the fifth step has none again while the percentage goes
    // on rising.
    EXPECT_EQ(texts, (std::vector<std::string>{"Loading 10%", "Loading. 20%", "Loading.. 30%", "Loading... 40%",
                                               "Loading 50%", "Loading. 60%"}));
}

TEST_F(LoaderTest, DrawingAStepRespectsTheCap) {
    struct Case {
        float fill, progress, expectedFill;
        const char* expectedText;
    };
    // The cap is compared with the fill before the step, not with the requested progress: 0.85
    // still moves to 0.95, while 0.9 stays. A request of 1.5 is drawn as 1.0.
    const Case cases[] = {
        {0.0f, 0.1f, 0.1f, "Loading 10%"},
        {0.85f, 0.95f, 0.95f, "Loading 95%"},  // starts below the cap, may end above it
        {0.5f, 1.5f, 1.0f, "Loading 100%"},
        {0.9f, 1.0f, 0.9f, ""},                // at the cap: no step, no text
        {0.95f, 1.05f, 0.95f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fill " << c.fill << ", progress " << c.progress);
        Bar()->setFillAmount(c.fill);
        Line()->text.clear();
        // The index carries over between calls; without the reset, later cases would show dots.
        Loader()->currentTextIndex = 0;
        Loader()->UpdateLoadingUI(c.progress);
        EXPECT_FLOAT_EQ(Bar()->fillAmount(), c.expectedFill);
        EXPECT_EQ(Line()->text, c.expectedText);
    }
}

TEST_F(LoaderTest, BarTakesNoStepOnceOverTheCap) {
    Bar()->setFillAmount(0.85f);
    int steps = 0;
    float lastFill = Bar()->fillAmount();
    // Stops before the panel closes at 3.2 s, because Bar() needs it alive.
    while (engine::Time::time < 3.1) {
        Tick();
        if (Bar()->fillAmount() != lastFill) ++steps;
        lastFill = Bar()->fillAmount();
    }
    EXPECT_EQ(steps, 1);
    EXPECT_FLOAT_EQ(Bar()->fillAmount(), 0.95f);
    EXPECT_EQ(Line()->text, "Loading 95%");
}

TEST_F(LoaderTest, PanelGoesShortlyAfterTheFirstEndOfLoading) {
    struct Case {
        const char* name;
        std::optional<double> answerAt;  // when the remote-settings fetch reports back, if it does
        bool withoutBarAndText;
        double goneAt;
    };
    // The panel closes 0.2 s after loading first ends: an answer at 1.0 s gives 1.2, the timer at
    // 3.0 s gives 3.2. An answer at 3.1 s falls between timer and closing and must not move the
    // closing to 3.3.
    const Case cases[] = {
        {"answer after 1 s", 1.0, false, 1.2},
        {"no answer", std::nullopt, false, 3.2},
        {"answer after the timer has fired", 3.1, false, 3.2},
        {"answer after the panel has gone", 3.5, false, 3.2},
        {"no bar and no text", std::nullopt, true, 3.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDataDir fresh;
        // Runs the set-up again by hand for each case, after `fresh` exists, with no scene pointer
        // left from the case before.
        scene = {};
        SetUp();
        if (c.withoutBarAndText) {
            Loader()->progressBarImg = {};
            Loader()->loadingText = {};
        }
        std::optional<double> goneAt;
        bool answered = false;
        while (engine::Time::time < 4.0) {
            Tick();
            if (!goneAt && !PanelAlive()) {
                goneAt = engine::Time::time;
                // The parenting panel opens in the same frame as the loading panel goes.
                EXPECT_EQ(ChildNames(scene.animationCanvas), std::vector<std::string>{content::kParentingPanelName});
            }
            // Answers after the tick, so the closing check sees the effect in the next frame at
            // the earliest; `answered` keeps it to one call.
            if (c.answerAt && !answered && engine::Time::time >= *c.answerAt) {
                answered = true;
                ASSERT_TRUE(FirebaseManager::GetInstance().FetchCompleteCallback);
                FirebaseManager::GetInstance().FetchCompleteCallback();
            }
        }
        ASSERT_TRUE(goneAt);
        EXPECT_NEAR(*goneAt, c.goneAt, 2 * kFrame);
        // Checked again at 4 s, because a second end of loading, as with the answer at 3.5 s, must
        // not open another panel.
        EXPECT_EQ(ChildNames(scene.animationCanvas), std::vector<std::string>{content::kParentingPanelName});
        EXPECT_TRUE(ChildNames(scene.gameCanvas).empty());
        EXPECT_TRUE(GameLoader::loadCompleted());
        EXPECT_EQ(SessionsReported(), 1);
    }
}

TEST_F(LoaderTest, LaterPanelInTheSameProcessClosesAtOnce) {
    while (engine::Time::time < 0.5) Tick();
    // At 0.5 s the first service sequence is past its 0.2 s wait and has reported, which is the
    // single session counted at the end.
    Loader()->OnLoadingCompleted();
    while (PanelAlive()) Tick();

    BuildPanel();
    Tick();
    EXPECT_FALSE(PanelAlive());
    EXPECT_EQ(ChildNames(scene.animationCanvas),
              (std::vector<std::string>{content::kParentingPanelName, content::kParentingPanelName}));
    // Its service sequence went with it, before the wait was over.
    EXPECT_EQ(Engine::Instance().SequenceCount(), 0u);
    while (engine::Time::time < 2.0) Tick();
    EXPECT_EQ(SessionsReported(), 1);
}

TEST_F(LoaderTest, ServiceSequenceEndsWithThePanel) {
    Tick();
    EXPECT_EQ(sdk::RemoteConfigService::HeldAnswers(), 1u);  // the dependency check asked for at start
    EXPECT_TRUE(FirebaseManager::GetInstance().FetchCompleteCallback);
    EXPECT_EQ(Engine::Instance().SequenceCount(), 1u);  // waiting its 0.2 s
    while (engine::Time::time < 0.1) Tick();
    // Halfway through the 0.2 s wait. Running on to 4 s then passes the time of the report and of
    // the timer, and neither may act.
    engine::Destroy(scene.loadingPanel);
    Tick();
    EXPECT_EQ(Engine::Instance().SequenceCount(), 0u);
    while (engine::Time::time < 4.0) Tick();
    EXPECT_TRUE(ChildNames(scene.animationCanvas).empty());
    EXPECT_FALSE(GameLoader::loadCompleted());
    EXPECT_EQ(SessionsReported(), 0);
}

}  // namespace
