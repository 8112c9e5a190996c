/*
 * Checks TagManager against values written out by hand. SettingCases gives one row per integer
 * setting, and two tests read that table from different sides: one calls the getters, the other
 * compares keys and built-in values with what AllSettings lists. The remaining tests cover the ad
 * sequence, which leaves its result in the shared adOrderList, and a group of fixed answers that
 * need no setting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "services/TagManager.h"
#include "support/TempDataDir.h"

namespace {

struct SettingCase {
    const char* key;
    // Holds an int or a string; the rows below use ints, and the ad order key added in the
    // registration test uses a string.
    TagManager::BuiltInValue builtIn;
    const char* getter;
    std::function<int()> answer;
    // Kept apart from builtIn because a getter may interpret the value: EnableTenjin is stored as
    // 0 but its getter answers 1.
    int expected;
};

// The settings as the game defines them: remote key, built-in value, and what its getter answers.
std::vector<SettingCase> SettingCases() {
    using T = TagManager;
    return {
        {"reqPlayforFreeProduct", 2, "GetMatchRequirementForBuyProductByPlayPanel", T::GetMatchRequirementForBuyProductByPlayPanel, 2},
        {"HomeCrossPromoStatus", 1, "IsHomeScreenCrossPromoEnabled", [] { return int(T::IsHomeScreenCrossPromoEnabled()); }, 1},
        {"CrossPromoMiniOn", 0, "GetCrossPromoMiniStatus", [] { return int(T::GetCrossPromoMiniStatus()); }, 0},
        {"LandLayoutEnabled", 0, "IsLandLayoutEnabled", [] { return int(T::IsLandLayoutEnabled()); }, 0},
        {"endPanelUItype", 0, "IsendPanelUItypeEnabled", [] { return int(T::IsendPanelUItypeEnabled()); }, 0},
        {"GamePlayTime", 30, "GetGamePlayTime", T::GetGamePlayTime, 30},
        {"GameOverPanelSniper", 1, "IsVictoryPanelEnabled", [] { return int(T::IsVictoryPanelEnabled()); }, 1},
        {"GameOverPanelSniper2", 1, "GetVictoryPanel", T::GetVictoryPanel, 1},
        {"productgetadshow", 1, "IsProductGetAdShowEnabled", [] { return int(T::IsProductGetAdShowEnabled()); }, 1},
        {"adcountbystar", 4, "returnValue_ad_count_byStar", T::returnValue_ad_count_byStar, 4},
        {"SnipeLoadAllSessionEnabled", 1, "IsSnipeLoadAllSession", [] { return int(T::IsSnipeLoadAllSession()); }, 1},
        {"SnipeBackToHomeCount", 2, "SnipeBackToHomeCount", T::SnipeBackToHomeCount, 2},
        {"SnipeInterestitialAD", 3, "GetInInterestitialADCount", T::GetInInterestitialADCount, 3},
        {"IsBannerEnabled", 1, "IsBannerActivated", T::IsBannerActivated, 1},
        {"SnipeScopeController", 0, "GetPlayerControllerScope", T::GetPlayerControllerScope, 0},
        {"MineLevelMultiplier", 2, "GetMineLevelMuliplier", T::GetMineLevelMuliplier, 2},
        // The one inverted switch: 0 means on.
        {"EnableTenjin", 0, "IsTenjinEnabled", [] { return int(T::IsTenjinEnabled()); }, 1},
        {"VIPAdsLevel1", 15, "GetVIPAdsLevel1Value", T::GetVIPAdsLevel1Value, 15},
        {"EggTotalLevel", 6, "GetEggTotalLevel", T::GetEggTotalLevel, 6},
        {"IntAdInterval", 5, "GetInterstitialAdIntervalInMonth", T::GetInterstitialAdIntervalInMonth, 5},
    };
}

TEST(TagManager, EveryGetterAnswersItsBuiltInValue) {
    for (const auto& c : SettingCases()) EXPECT_EQ(c.answer(), c.expected) << c.getter;
}

TEST(TagManager, EverySettingIsRegisteredOnceWithItsBuiltInValue) {
    // This key has no row in the table, since its value is a string and its getter returns a list,
    // so it is added by hand.
    std::map<std::string, TagManager::BuiltInValue> expected{{"adSearchOrder2", std::string("801")}};
    for (const auto& c : SettingCases()) expected.emplace(c.key, c.builtIn);

    std::map<std::string, TagManager::BuiltInValue> registered;
    // emplace reports false when the key is already there, which is how a setting registered twice
    // is caught.
    for (const auto& s : TagManager::AllSettings())
        EXPECT_TRUE(registered.emplace(std::string(s.key), s.builtIn).second) << "twice: " << s.key;
    // Map equality works in both directions: a missing key, an extra key or a different value
    // fails.
    EXPECT_EQ(registered, expected);
    // The 20 table rows plus adSearchOrder2. A setting removed from both the table and the class
    // would pass the comparison above but not this count.
    EXPECT_EQ(registered.size(), 21u);
}

TEST(TagManager, AdSequenceIsTheSingleKey801AndIsKeptAsANewListEachCall) {
    testing_support::TempDataDir dir;
    // Must come before the first GetAdSequence call, because that call fills the shared list.
    EXPECT_TRUE(TagManager::adOrderList.empty());
    EXPECT_EQ(TagManager::GetAdSequence(), std::vector<int>{801});
    EXPECT_EQ(TagManager::adOrderList, std::vector<int>{801});

    // A caller that changes the kept list gets a fresh one next time.
    TagManager::adOrderList.push_back(5);
    // The list now holds 801 and 5, so this passes only if the call rebuilds it rather than
    // returning or extending it.
    EXPECT_EQ(TagManager::GetAdSequence(), std::vector<int>{801});
    EXPECT_EQ(TagManager::adOrderList, std::vector<int>{801});
}

TEST(TagManager, FixedGameValuesIgnoreTheirArguments) {
    struct Fighter {};
    // The three points lie on 1 + 0.3 * level: level 10 gives 4.0 and level -5 gives -0.5, so
    // negative levels are not clamped.
    EXPECT_FLOAT_EQ(TagManager::LevelFactorForLevel(0), 1.0f);
    EXPECT_FLOAT_EQ(TagManager::LevelFactorForLevel(10), 4.0f);
    EXPECT_FLOAT_EQ(TagManager::LevelFactorForLevel(-5), -0.5f);
    EXPECT_EQ(TagManager::GetAdultAgeLevelOf(Fighter{}), 11);
    EXPECT_EQ(TagManager::GetLegendaryAgeLevelOf(Fighter{}), 21);
    EXPECT_EQ(TagManager::GetSecondEvolveLevelCapacity(), 20);
    EXPECT_EQ(TagManager::MaxFighterInTeam(3), 6);
    EXPECT_EQ(TagManager::GetFightDragonType(1), FightDragonType::Auto);
    EXPECT_EQ(static_cast<int>(FightDragonType::Auto), 0);
    EXPECT_FALSE(TagManager::getRescueMeEnable());
    EXPECT_EQ(TagManager::RarityFactorMultiplier(), 100);
    EXPECT_TRUE(TagManager::IsNull());
    EXPECT_FALSE(TagManager::IsInitiated());
    EXPECT_TRUE(TagManager::Unsafe());
}

}  // namespace
