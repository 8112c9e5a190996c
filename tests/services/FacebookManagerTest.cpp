#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "sdk/SocialEvents.h"
#include "services/FacebookManager.h"
#include "support/StandInAnswers.h"
#include "support/TempDataDir.h"

namespace {

using sdk::SocialEvents;
using testing_support::WaitForAnswers;

void Tick(double dt = 0.02) { engine::Engine::Instance().Tick(dt); }

std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& e : SocialEvents::Logged()) names.push_back(e.name);
    return names;
}

// Counts a step every tenth of a second of game time.
class Metronome : public engine::Component {
public:
    int beats = 0;
    void Start() override { StartSequence(Beat()); }

private:
    engine::Sequence Beat() {
        while (true) {
            co_await engine::Wait(0.1);
            ++beats;
        }
    }
};

TEST(FacebookManager, InitialisesTheSdkThenActivatesTheAppFromItsCallback) {
    testing_support::TempDataDir dir;
    auto& facebook = FacebookManager::GetInstance();
    facebook.Init();
    EXPECT_FALSE(SocialEvents::IsInitialized());
    EXPECT_EQ(SocialEvents::Activations(), 0u);

    ASSERT_TRUE(WaitForAnswers());
    EXPECT_TRUE(SocialEvents::IsInitialized());
    EXPECT_EQ(SocialEvents::Activations(), 0u);  // the callback waits for the main thread
    Tick();
    EXPECT_EQ(SocialEvents::Activations(), 1u);

    // A second start in the same process finds the SDK up and activates at once.
    facebook.Init();
    EXPECT_EQ(SocialEvents::Activations(), 2u);
    EXPECT_EQ(engine::MainThread::Pending(), 0u);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"activate_app", "activate_app"}));
}

TEST(FacebookManager, AnSdkThatFailsToInitialiseIsNotActivated) {
    testing_support::TempDataDir dir;
    sdk::SocialBehaviour behaviour;
    behaviour.initSucceeds = false;
    SocialEvents::Configure(behaviour);
    FacebookManager::GetInstance().Init();
    ASSERT_TRUE(WaitForAnswers());
    Tick();
    EXPECT_FALSE(SocialEvents::IsInitialized());
    EXPECT_EQ(SocialEvents::Activations(), 0u);
    EXPECT_TRUE(SocialEvents::Logged().empty());
}

TEST(FacebookManager, HiddenGameStopsGameTimeAndItsSequencesUntilShownAgain) {
    testing_support::TempDataDir dir;
    auto* object = engine::GameObject::Create("metronome");
    auto* metronome = object->AddComponent<Metronome>();
    FacebookManager::GetInstance().Init();
    ASSERT_TRUE(WaitForAnswers());
    for (int i = 0; i < 25; ++i) Tick();  // 0.5 s
    EXPECT_EQ(metronome->beats, 4);

    SocialEvents::SetGameShown(false);
    Tick();
    EXPECT_EQ(engine::Time::timeScale, 0.0);
    const int beatsWhenHidden = metronome->beats;
    const double gameTimeWhenHidden = engine::Time::time;
    for (int i = 0; i < 100; ++i) Tick();
    EXPECT_EQ(metronome->beats, beatsWhenHidden);
    EXPECT_EQ(engine::Time::time, gameTimeWhenHidden);

    SocialEvents::SetGameShown(true);
    Tick();
    EXPECT_EQ(engine::Time::timeScale, 1.0);
    for (int i = 0; i < 25; ++i) Tick();
    EXPECT_GT(metronome->beats, beatsWhenHidden);
}

TEST(FacebookManager, EachLoggingOperationSendsItsEventNameAndParameters) {
    using P = std::vector<sdk::EventParameter>;
    struct Case {
        const char* what;
        std::function<void(FacebookManager&)> call;
        std::string event;
        P parameters;
        std::optional<double> valueToSum;
        std::optional<std::string> currency;
    };
    const std::vector<Case> cases{
        {"question start", [](FacebookManager& f) { f.LogQuestionStartEvent(13); }, "Question_Start",
         P{{"Level", std::int64_t{13}}}, {}, {}},
        {"question end", [](FacebookManager& f) { f.LogQuestionEndEvent(12); }, "Question_End",
         P{{"Level", std::int64_t{12}}}, {}, {}},
        {"level up", [](FacebookManager& f) { f.LogProductLevelUp(25); }, "Product_LevelUP",
         P{{"CurrentLevel", std::int64_t{25}}}, {}, {}},
        {"age up", [](FacebookManager& f) { f.LogProductAgeUp(2); }, "Product_AgeUP",
         P{{"CurrentAge", std::int64_t{2}}}, {}, {}},
        {"interstitial", [](FacebookManager& f) { f.InterstitialAdShownEvent(); }, "Interstitial_Shown", P{}, {}, {}},
        {"rewarded", [](FacebookManager& f) { f.RewardedAdCompleteEvent(); }, "RewardedVideo_Complete", P{}, {}, {}},
        {"purchase", [](FacebookManager& f) { f.ProductPurchaseEvent("gems.small"); }, "purchase",
         P{{"ProductID", std::string("gems.small")}}, 1.0, std::nullopt},
        {"any event", [](FacebookManager& f) { f.LogEvent("Nest_Built", 2.5f, {{"b", std::int64_t{2}}, {"a", std::string("x")}}); },
         "Nest_Built", P{{"a", std::string("x")}, {"b", std::int64_t{2}}}, 2.5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDataDir dir;
        c.call(FacebookManager::GetInstance());
        const auto logged = SocialEvents::Logged();
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].service, "social");
        EXPECT_EQ(logged[0].name, c.event);
        EXPECT_EQ(logged[0].parameters, c.parameters);
        EXPECT_EQ(logged[0].valueToSum, c.valueToSum);
        EXPECT_EQ(logged[0].currency, c.currency);
    }
}

}  // namespace
