#include <gtest/gtest.h>

#include <string>

#include <toml++/toml.h>

#include "ads/AdPlacement.h"
#include "app/AdsSettings.h"
#include "app/Config.h"
#include "sdk/AppLovinMax.h"
#include "support/TempDataDir.h"

// The ad networks' ids come from the configuration, in the forms the networks give them.
namespace {

const std::string kKey = "h9z2WFMHrbu2RVHkaJ3anf3_oU_St5tGn9ZOM8JoViBuiQiDNHMciu3IcpkRMuyenh0mfBcS1W0l9HO5QLSvEK";

// The text ends while the [ads] table is still open, so a case can append a plain key to it or
// open [ads.stand_in] after it.
std::string Valid() {
    return "[ads]\napplovin_app_key = \"" + kKey +
           "\"\napplovin_default_interstitial_key = \"d2587f6db40d82af\"\n"
           "applovin_default_rewarded_key = \"faa88a4092b669a3\"\n"
           "applovin_default_banner_key = \"25f062f82c4b18fb\"\n";
}

struct BadCase {
    const char* name;
    std::string toml;
    std::string key;  // the message names it
};

class AdsSettingsRefusalTest : public ::testing::TestWithParam<BadCase> {
protected:
    testing_support::TempDataDir dir_;
};

TEST_P(AdsSettingsRefusalTest, AnIdOfTheWrongFormStopsTheStartNamingTheKeyButNotTheValue) {
    const BadCase& c = GetParam();
    try {
        app::ApplyAdsSettings(toml::parse(c.toml));
        // FAIL returns from the test, so accepted text cannot slip through. Only a ConfigError is
        // caught; an exception of another type fails the test too.
        FAIL() << "accepted";
    } catch (const app::ConfigError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(c.key), std::string::npos) << message;
        // Looking for the first 20 characters also catches a message that quotes the key cut
        // short.
        EXPECT_EQ(message.find(kKey.substr(0, 20)), std::string::npos) << "the SDK key is never repeated";
    }
}

// Each text aims at one fault. The dashed SDK key is 85 letters plus the dash, 86 characters like
// the valid one, so its length cannot be what is refused. The two AdMob cases swap separators: an
// app id takes a tilde and an ad unit id a slash.
INSTANTIATE_TEST_SUITE_P(
    Forms, AdsSettingsRefusalTest,
    ::testing::Values(
        BadCase{"SdkKeyWithADash", "[ads]\napplovin_app_key = \"" + std::string(85, 'a') + "-\"\n", "ads.applovin_app_key"},
        BadCase{"MissingSdkKey", "[ads]\napplovin_default_interstitial_key = \"d2587f6db40d82af\"\n", "ads.applovin_app_key"},
        BadCase{"UpperCaseUnit", "[ads]\napplovin_default_interstitial_key = \"D2587F6DB40D82AF\"\n", "ads.applovin_default_interstitial_key"},
        BadCase{"AdMobAppIdWithSlash", Valid() + "admob_app_id = \"ca-app-pub-1234567890123456/1234567890\"\n", "ads.admob_app_id"},
        BadCase{"AdMobUnitWithTilde", Valid() + "admob_adunit_id_25 = \"ca-app-pub-1234567890123456~1234567890\"\n", "ads.admob_adunit_id_25"},
        BadCase{"FanWithoutUnderscore", Valid() + "fb_placement_id_high = \"123456\"\n", "ads.fb_placement_id_high"},
        BadCase{"IronSourceKeyNotDigits", Valid() + "ironsrc_default_rewardedKey = \"x\"\n", "ads.ironsrc_default_rewardedKey"},
        BadCase{"UnknownKey", Valid() + "applovin_sdk_key = \"x\"\n", "ads.applovin_sdk_key"},
        BadCase{"IdNotText", Valid() + "admob_app_id = 5\n", "ads.admob_app_id"},
        BadCase{"FillRateAboveOne", Valid() + "[ads.stand_in]\nfill_rate = 1.5\n", "ads.stand_in.fill_rate"},
        BadCase{"NegativeLatency", Valid() + "[ads.stand_in]\nload_latency_s = -1\n", "ads.stand_in.load_latency_s"},
        BadCase{"NoTimeOnScreen", Valid() + "[ads.stand_in]\nshown_s = 0\n", "ads.stand_in.shown_s"},
        BadCase{"UnknownStandInSetting", Valid() + "[ads.stand_in]\nfill = 1\n", "ads.stand_in.fill"}),
    [](const auto& info) { return std::string(info.param.name); });

// Cases whose text is built from the valid one with a single id changed.
std::string With(const std::string& key, const std::string& value) {
    std::string text = Valid();
    const auto at = text.find(key + " = \"");
    // Skips the key and the four characters after it (space, equals sign, space, quote), so from
    // is the first character of the value and the replacement stops before the closing quote. The
    // key must be one that Valid writes.
    const auto from = at + key.size() + 4;
    text.replace(from, text.find('"', from) - from, value);
    return text;
}

TEST(AdsSettingsForms, EachAppLovinIdKeepsItsExactForm) {
    testing_support::TempDataDir dir;
    // In order: an SDK key one character short, one of full length ending in a dash, a unit id in
    // upper case, and a unit id of 15 digits instead of 16.
    const struct {
        std::string key, value;
    } bad[] = {{"applovin_app_key", kKey.substr(1)},
               {"applovin_app_key", kKey.substr(1) + "-"},
               {"applovin_default_interstitial_key", "D2587F6DB40D82AF"},
               {"applovin_default_banner_key", "25f062f82c4b18f"}};
    for (const auto& b : bad)
        EXPECT_THROW(app::ApplyAdsSettings(toml::parse(With(b.key, b.value))), app::ConfigError) << b.key << " " << b.value;
}

TEST(AdsSettingsForms, ValidIdsReachThePlacementAndTheStandInsAndOffNeedsNoIds) {
    testing_support::TempDataDir dir;
    app::ApplyAdsSettings(toml::parse(Valid() + "admob_adunit_id_25 = \"ca-app-pub-1234567890123456/1234567890\"\n"
                                                "[ads.stand_in]\nfill_rate = 0.25\nshown_s = 2\n"));
    EXPECT_TRUE(AdPlacement::adsEnabled);
    EXPECT_EQ(AdPlacement::applovin_app_key, kKey);
    EXPECT_EQ(AdPlacement::UnitIdFor(801), "d2587f6db40d82af");
    EXPECT_EQ(AdPlacement::UnitIdFor(201), "ca-app-pub-1234567890123456/1234567890");
    // An id left out of the configuration reads as empty, while 501 below has "0" without being
    // configured.
    EXPECT_EQ(AdPlacement::UnitIdFor(202), "");
    EXPECT_EQ(AdPlacement::UnitIdFor(501), "0");
    EXPECT_DOUBLE_EQ(sdk::AppLovinMax::Behaviour().fillRate, 0.25);
    EXPECT_DOUBLE_EQ(sdk::AppLovinMax::Behaviour().shownSeconds, 2.0);

    // Without enabled = false, a table lacking the SDK key is refused. Here it is accepted, and
    // the key set by the first call must be gone.
    app::ApplyAdsSettings(toml::parse("[ads]\nenabled = false\n"));
    EXPECT_FALSE(AdPlacement::adsEnabled);
    EXPECT_EQ(AdPlacement::applovin_app_key, "");
}

TEST(AdsSettingsForms, ThePackagedDefaultsAreAccepted) {
    testing_support::TempDataDir dir;
    const toml::table config = app::LoadConfiguration(HY_TEST_SOURCE_DIR "/config/hatchlingyard.toml", "", std::nullopt);
    EXPECT_NO_THROW(app::ApplyAdsSettings(config));
    EXPECT_TRUE(AdPlacement::adsEnabled);
    // Must hold even when an earlier test in the same process has set the fill rate to 0.25.
    EXPECT_DOUBLE_EQ(sdk::AppLovinMax::Behaviour().fillRate, 1.0);
}

}  // namespace
