#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/MainScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "sdk/AnalyticsService.h"
#include "sdk/RemoteConfigService.h"
#include "sdk/SocialEvents.h"
#include "startup/GameLoader.h"
#include "support/LogCapture.h"
#include "support/StandInAnswers.h"
#include "support/TempDataDir.h"

// The loading screen and the remote settings together, through the stand-in services' own threads.
namespace {

using testing_support::WaitForAnswers;

constexpr double kFrame = 1.0 / 60;

struct Case {
    const char* name;
    sdk::DependencyStatus status;
    sdk::FetchOutcome outcome;
    std::optional<double> answerAt;  // game time at which the held fetch answer is let go
    double goneAt;
    std::size_t analyticsEvents;
    bool activated;
};

class FirebaseManagerStartupTest : public ::testing::TestWithParam<Case> {
protected:
    std::vector<std::string> Errors() const { return log_.Lines(engine::LogLevel::Error); }

    testing_support::TempDataDir dir_;
    testing_support::LogCapture log_;
};

TEST_P(FirebaseManagerStartupTest, LoadingPanelGoesWhenTheFetchEndsOrAfterItsTimer) {
    const Case& c = GetParam();
    sdk::RemoteConfigBehaviour behaviour;
    behaviour.dependencyStatus = c.status;
    behaviour.fetchOutcome = c.outcome;
    behaviour.serverValues = {{"EggTotalLevel", std::int64_t{9}}};
    behaviour.holdAnswers = true;
    sdk::RemoteConfigService::Configure(behaviour);

    content::MainScene scene;
    content::BuildPanelSwitcher(scene);
    content::BuildLoadingPanel(scene);
    const auto panelId = scene.loadingPanel->id();
    auto panelAlive = [&] { return engine::Engine::Instance().IsAlive(panelId); };

    engine::Engine::Instance().Tick(kFrame);  // the loader starts the services
    ASSERT_EQ(sdk::RemoteConfigService::ReleaseHeldAnswers(), 1u);  // the dependency check
    ASSERT_TRUE(WaitForAnswers(2));  // with the social SDK's start

    std::optional<double> goneAt;
    bool released = false;
    while (engine::Time::time < 4.0) {
        if (c.answerAt && !released && engine::Time::time >= *c.answerAt) {
            released = true;
            ASSERT_EQ(sdk::RemoteConfigService::ReleaseHeldAnswers(), 1u);
            ASSERT_TRUE(WaitForAnswers());
        }
        engine::Engine::Instance().Tick(kFrame);
        if (!goneAt && !panelAlive()) goneAt = engine::Time::time;
    }
    ASSERT_TRUE(goneAt);
    EXPECT_NEAR(*goneAt, c.goneAt, 2 * kFrame);
    // The parenting panel opened once, whatever came late.
    EXPECT_EQ(scene.animationCanvas->transform().children().size(), 1u);
    EXPECT_EQ(sdk::AnalyticsService::Logged().size(), c.analyticsEvents);
    EXPECT_EQ(sdk::RemoteConfigService::GetValue("EggTotalLevel") == sdk::ConfigValue(std::int64_t{9}), c.activated);
    EXPECT_EQ(sdk::SocialEvents::Activations(), 1u);

    if (c.status == sdk::DependencyStatus::Available) {
        EXPECT_TRUE(Errors().empty());
    } else {
        EXPECT_EQ(Errors(), std::vector<std::string>{"FirebaseManager -> Could not resolve all Firebase dependencies: " +
                                                     std::string(sdk::DependencyStatusName(c.status))});
        EXPECT_EQ(sdk::RemoteConfigService::HeldAnswers(), 0u);  // no fetch was asked for
    }
}

using S = sdk::DependencyStatus;
using O = sdk::FetchOutcome;
INSTANTIATE_TEST_SUITE_P(
    Start, FirebaseManagerStartupTest,
    ::testing::Values(Case{"fetch_after_1s", S::Available, O::Completed, 1.0, 1.2, 1, true},
                      Case{"faulted_after_1s", S::Available, O::Faulted, 1.0, 1.2, 1, false},
                      Case{"dependencies_unavailable", S::UnavailableMissing, O::Completed, std::nullopt, 3.2, 0, false},
                      Case{"answer_after_the_timer", S::Available, O::Completed, 3.1, 3.2, 1, true},
                      Case{"answer_after_the_panel_went", S::Available, O::Cancelled, 3.5, 3.2, 1, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
