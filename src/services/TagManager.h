#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The game's tunable settings: remote key, built-in value and getter of each, next to a few fixed game values.
// Every integer setting is listed once here; the key fields, value fields and the defaults the remote
// service receives all come from this one list, so a setting cannot be registered in one place and
// missed in another.
#define HY_TAG_MANAGER_INT_SETTINGS(X)                                                                      \
    X(MATCH_REQIUIREMENT_FOR_BUY_PRODUCT_BUY_PLAY_PANEL, "reqPlayforFreeProduct", 2)                       \
    X(HOME_CROSS_PROMO_ENABLED, "HomeCrossPromoStatus", 1)                                                  \
    X(CROSSPROMOMINI_ON, "CrossPromoMiniOn", 0)                                                             \
    X(LANDLAYOUT_ENABLED, "LandLayoutEnabled", 0)                                                           \
    X(ENDPANELUITYPE_ENABLED, "endPanelUItype", 0)                                                          \
    X(GAMEPLAY_TIME, "GamePlayTime", 30)                                                                    \
    X(GAME_OVER_PANEL, "GameOverPanelSniper", 1)                                                            \
    X(GAME_OVER_PANEL_2, "GameOverPanelSniper2", 1)                                                         \
    X(PRODUCT_GET_AD_SHOW, "productgetadshow", 1)                                                           \
    X(AD_COUNT_BY_STAR_ENABLED, "adcountbystar", 4)                                                         \
    X(SNIPE_LOAD_ALL_SESSION_ENABLED, "SnipeLoadAllSessionEnabled", 1)                                      \
    X(SNIPE_BACK_TO_HOME_COUNT, "SnipeBackToHomeCount", 2)                                                  \
    X(SNIPE_INTERESTITIAL_AD, "SnipeInterestitialAD", 3)                                                    \
    X(BANNER_ENABLED_LEVEL, "IsBannerEnabled", 1)                                                           \
    X(SNIPE_SCOPE, "SnipeScopeController", 0)                                                               \
    X(MINE_LEVEL_MULTIPLIER, "MineLevelMultiplier", 2)                                                      \
    X(ENABLE_TENJIN, "EnableTenjin", 0)                                                                     \
    X(VIP_ADS_Level1, "VIPAdsLevel1", 15)                                                                   \
    X(Egg_Total_Level, "EggTotalLevel", 6)                                                                  \
    X(INTERSTITIAL_AD_INTERVAL_IN_MONTH, "IntAdInterval", 5)

enum class FightDragonType { Auto = 0 };

class TagManager {
public:
    TagManager() = delete;

    // The ad search order is the one text setting.
    static inline const std::string KEY_AD_SEQUENCE = "adSearchOrder2";
    static inline const std::string VALUE_AD_SEQUENCE = "801";

#define HY_TAG_MANAGER_FIELDS(field, key, builtIn)  \
    static inline const std::string KEY_##field = key; \
    static inline const std::int32_t VALUE_##field = builtIn;
    HY_TAG_MANAGER_INT_SETTINGS(HY_TAG_MANAGER_FIELDS)
#undef HY_TAG_MANAGER_FIELDS

    // The last list GetAdSequence() made.
    static inline std::vector<int> adOrderList;

    // The ad search order as numbers, one per piece between commas (empty pieces kept, so "801,,3" is an
    // error rather than a silently shorter list). Throws std::invalid_argument on a piece that is not a
    // decimal integer.
    static std::vector<int> GetAdSequence();
    // The same reading of any ad search order text, without keeping the list.
    static std::vector<int> ParseAdSequence(std::string_view text);

    static int GetMatchRequirementForBuyProductByPlayPanel() { return VALUE_MATCH_REQIUIREMENT_FOR_BUY_PRODUCT_BUY_PLAY_PANEL; }
    static bool IsHomeScreenCrossPromoEnabled() { return VALUE_HOME_CROSS_PROMO_ENABLED == 1; }
    static bool GetCrossPromoMiniStatus() { return VALUE_CROSSPROMOMINI_ON == 1; }
    static bool IsLandLayoutEnabled() { return VALUE_LANDLAYOUT_ENABLED == 1; }
    static bool IsendPanelUItypeEnabled() { return VALUE_ENDPANELUITYPE_ENABLED == 1; }
    static int GetGamePlayTime() { return VALUE_GAMEPLAY_TIME; }
    static bool IsVictoryPanelEnabled() { return VALUE_GAME_OVER_PANEL == 1; }
    static int GetVictoryPanel() { return VALUE_GAME_OVER_PANEL_2; }
    static bool IsProductGetAdShowEnabled() { return VALUE_PRODUCT_GET_AD_SHOW == 1; }
    static int returnValue_ad_count_byStar() { return VALUE_AD_COUNT_BY_STAR_ENABLED; }
    static bool IsSnipeLoadAllSession() { return VALUE_SNIPE_LOAD_ALL_SESSION_ENABLED == 1; }
    static int SnipeBackToHomeCount() { return VALUE_SNIPE_BACK_TO_HOME_COUNT; }
    static int GetInInterestitialADCount() { return VALUE_SNIPE_INTERESTITIAL_AD; }
    // Callers treat anything but 0 as on.
    static int IsBannerActivated() { return VALUE_BANNER_ENABLED_LEVEL; }
    static int GetPlayerControllerScope() { return VALUE_SNIPE_SCOPE; }
    static int GetMineLevelMuliplier() { return VALUE_MINE_LEVEL_MULTIPLIER; }
    // Yes when the setting is 0: the remote switch is inverted.
    static bool IsTenjinEnabled() { return VALUE_ENABLE_TENJIN == 0; }
    static int GetVIPAdsLevel1Value() { return VALUE_VIP_ADS_Level1; }
    // How many months of age a new egg lacks to hatch.
    static int GetEggTotalLevel() { return VALUE_Egg_Total_Level; }
    // Months between interstitial offers.
    static int GetInterstitialAdIntervalInMonth() { return VALUE_INTERSTITIAL_AD_INTERVAL_IN_MONTH; }

    // Every remote key with its built-in value, as the remote service's defaults.
    using BuiltInValue = std::variant<std::string, std::int32_t>;
    struct Setting {
        std::string_view key;
        BuiltInValue builtIn;
    };
    static std::vector<Setting> AllSettings();

    // Fixed game values: no remote key; the arguments take no part in the answer.
    static float LevelFactorForLevel(int _level) { return static_cast<float>(_level * 0.3 + 1.0); }
    template <typename FighterInfo>
    static int GetAdultAgeLevelOf(const FighterInfo&) { return 11; }
    template <typename FighterInfo>
    static int GetLegendaryAgeLevelOf(const FighterInfo&) { return 21; }
    static int GetSecondEvolveLevelCapacity() { return 20; }
    template <typename BattleType>
    static int MaxFighterInTeam(BattleType) { return 6; }
    template <typename BattleType>
    static FightDragonType GetFightDragonType(BattleType) { return FightDragonType::Auto; }
    static bool getRescueMeEnable() { return false; }
    static int RarityFactorMultiplier() { return 100; }
    static bool IsNull() { return true; }
    static bool IsInitiated() { return false; }
    static bool Unsafe() { return true; }
};
