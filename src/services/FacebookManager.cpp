/*
 * Sends the game's events to the social SDK through one lazily created instance that keeps no data
 * of its own. Init either activates the app at once or starts the SDK, whose callbacks then lead
 * to InitCallback and OnHideGame. The logging methods are thin calls that fix the event and
 * parameter names; they don't check whether the SDK is up.
 */
#include "services/FacebookManager.h"

#include "engine/ProcessState.h"
#include "engine/Time.h"

namespace {
// Drops the instance on a reset, so the next GetInstance makes a fresh one.
engine::ResetHook resetFacebook([] { FacebookManager::Instance.reset(); });
}  // namespace

FacebookManager& FacebookManager::GetInstance() {
    if (!Instance) Instance.reset(new FacebookManager());
    return *Instance;
}

void FacebookManager::Init() {
    if (sdk::SocialEvents::IsInitialized()) {
        sdk::SocialEvents::ActivateApp();
        return;
    }
    // The callbacks look the manager up when they run instead of holding on to this instance.
    sdk::SocialEvents::Init([] { GetInstance().InitCallback(); },
                            [](bool isGameShown) { GetInstance().OnHideGame(isGameShown); });
}

void FacebookManager::InitCallback() {
    // The callback can also run after a start-up that did not succeed, so the state is asked again
    // before activating.
    if (sdk::SocialEvents::IsInitialized()) sdk::SocialEvents::ActivateApp();
}

// Writes the global time scale outright: a scale other than 1.0 set before the cover is not
// restored.
void FacebookManager::OnHideGame(bool isGameShown) { engine::Time::timeScale = isGameShown ? 1.0 : 0.0; }

void FacebookManager::LogQuestionStartEvent(int questionLevel) {
    sdk::SocialEvents::LogAppEvent("Question_Start", std::nullopt, {{"Level", std::int64_t{questionLevel}}});
}

void FacebookManager::LogQuestionEndEvent(int questionLevel) {
    sdk::SocialEvents::LogAppEvent("Question_End", std::nullopt, {{"Level", std::int64_t{questionLevel}}});
}

void FacebookManager::LogProductLevelUp(int currentLevel) {
    sdk::SocialEvents::LogAppEvent("Product_LevelUP", std::nullopt, {{"CurrentLevel", std::int64_t{currentLevel}}});
}

void FacebookManager::LogProductAgeUp(int currentAge) {
    sdk::SocialEvents::LogAppEvent("Product_AgeUP", std::nullopt, {{"CurrentAge", std::int64_t{currentAge}}});
}

void FacebookManager::InterstitialAdShownEvent() { sdk::SocialEvents::LogAppEvent("Interstitial_Shown"); }

void FacebookManager::RewardedAdCompleteEvent() { sdk::SocialEvents::LogAppEvent("RewardedVideo_Complete"); }

void FacebookManager::ProductPurchaseEvent(const std::string& productID) {
    // The amount is 1.0 for every product; only the ProductID parameter tells purchases apart.
    sdk::SocialEvents::LogPurchase(1.0f, std::nullopt, {{"ProductID", productID}});
}

void FacebookManager::LogEvent(const std::string& eventName, float eventValue,
                               const sdk::SocialEvents::Parameters& parameters) {
    sdk::SocialEvents::LogAppEvent(eventName, eventValue, parameters);
}
