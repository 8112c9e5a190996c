#pragma once
#include <toml++/toml.h>

namespace app {

// Reads the [ads] table of the configuration into the ad networks' configuration (AdPlacement) and
// [ads.stand_in] into the behaviour of the three ad network stand-ins. A setting of the wrong kind or form,
// or one this game does not know, throws ConfigError naming the key; the message never repeats a value,
// so the SDK key cannot reach a log through it.
//   enabled                       true (default) or false: false turns every advert off
//   applovin_app_key              the AppLovin SDK key: 86 letters, digits and underscores (needed while
//                                 adverts are on)
//   applovin_default_interstitial_key, applovin_default_rewarded_key, applovin_default_banner_key
//                                 AppLovin ad unit ids: 16 lowercase hexadecimal digits (needed while on)
//   admob_app_id                  "ca-app-pub-", 16 digits, "~", 10 digits; or empty
//   admob_adunit_id_25 ... admob_adunit_id_default, admob_interstitial_id_01 ... _04
//                                 "ca-app-pub-", 16 digits, "/", 10 digits; or empty (the key then fails)
//   fb_placement_id, fb_placement_id_high ... fb_placement_id_lowerTH, facebook_interstitial_id_01, _02
//                                 digits, "_", digits; or empty
//   ironsrc_app_key               letters and digits, or empty
//   ironsrc_default_rewardedKey, ironsrc_default_interstitialKey   digits
// [ads.stand_in]:
//   init_latency_s, load_latency_s  seconds, 0 or more
//   fill_rate, display_failure_rate shares from 0 to 1
//   reward_earned                   true or false
//   shown_s                         seconds a shown advert stays before it closes by itself, more than 0
void ApplyAdsSettings(const toml::table& root);

}  // namespace app
