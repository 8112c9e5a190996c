#pragma once
#include <memory>
#include <string>

#include "sdk/SocialEvents.h"

// The social network's app events: start-up of its SDK and the game's events, with their fixed names.
class FacebookManager {
public:
    static FacebookManager& GetInstance();

    // Activates the app at once when the SDK is already up, else initialises it with InitCallback and
    // OnHideGame.
    void Init();
    void InitCallback();
    // The SDK covers the game (false) or gives it back (true): game time stops while it is covered.
    void OnHideGame(bool isGameShown);

    void LogQuestionStartEvent(int questionLevel);
    void LogQuestionEndEvent(int questionLevel);
    void LogProductLevelUp(int currentLevel);
    void LogProductAgeUp(int currentAge);
    void InterstitialAdShownEvent();
    void RewardedAdCompleteEvent();
    void ProductPurchaseEvent(const std::string& productID);
    void LogEvent(const std::string& eventName, float eventValue, const sdk::SocialEvents::Parameters& parameters);

    static inline std::unique_ptr<FacebookManager> Instance;

private:
    FacebookManager() = default;
};
