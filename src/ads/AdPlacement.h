#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The ad networks' configuration: application ids, the AppLovin SDK key and every unit id. None of it is
// in code: the values come from the [ads] table of the configuration at start (app/AdsSettings), which
// checks their forms. Until then, and for any key the configuration leaves out, ids are empty and a key
// whose id is empty fails at once when loaded. The ironSource keys are the placeholder's fixed texts.
// Main thread only, set before the scene starts.
class AdPlacement {
public:
    AdPlacement() = delete;

    // [ads] enabled = false: no advert at all. The mediation never starts, so nothing is ever loaded.
    static inline bool adsEnabled = true;

    // "ca-app-pub-", 16 digits, "~", 10 digits. Nothing reads it.
    static inline std::string admob_app_id;

    static inline std::string admob_adunit_id_25;
    static inline std::string admob_adunit_id_20;
    static inline std::string admob_adunit_id_15;
    static inline std::string admob_adunit_id_10;
    static inline std::string admob_adunit_id_07;
    static inline std::string admob_adunit_id_05;
    static inline std::string admob_adunit_id_03;
    static inline std::string admob_adunit_id_default;

    // No key leads to this one.
    static inline std::string fb_placement_id;
    static inline std::string fb_placement_id_high;
    static inline std::string fb_placement_id_medium;
    static inline std::string fb_placement_id_low;
    static inline std::string fb_placement_id_default;
    static inline std::string fb_placement_id_upperTH;
    static inline std::string fb_placement_id_lowerTH;
    static inline std::string facebook_interstitial_id_01;
    static inline std::string facebook_interstitial_id_02;

    static inline std::string admob_interstitial_id_01;
    static inline std::string admob_interstitial_id_02;
    static inline std::string admob_interstitial_id_03;
    static inline std::string admob_interstitial_id_04;

    static inline std::string ironsrc_app_key;
    static inline std::string ironsrc_default_rewardedKey = "0";
    static inline std::string ironsrc_default_interstitialKey = "0";

    // The AppLovin SDK key: 86 letters, digits and underscores. A secret of the build: it goes to the SDK
    // and nowhere else, never to a log line or the event trace.
    static inline std::string applovin_app_key;
    // 16 lowercase hexadecimal digits each.
    static inline std::string applovin_default_rewarded_key;
    static inline std::string applovin_default_interstitial_key;
    static inline std::string applovin_default_banner_key;

    // The unit id a search-order key stands for; empty for a key not in the table.
    static std::string UnitIdFor(int key);

    // Every configurable id by its configuration name, for the settings reader.
    struct Field {
        std::string_view name;
        std::string* value;
    };
    static std::vector<Field> Fields();

    // Back to no configuration at all. Also runs on a process-state reset.
    static void Reset();
};
