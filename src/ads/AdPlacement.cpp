/*
 * Turns a search-order key into the unit id configured for it, and lists the string settings as
 * pairs of name and address. Whoever writes through the addresses from Fields changes the same
 * static strings that UnitIdFor reads, so a lookup gives whatever the string holds at that moment.
 * Reset walks the same list to return to the starting values, and a reset hook runs it as well.
 */
#include "ads/AdPlacement.h"

#include "ads/AdPlacementKey.h"
#include "engine/ProcessState.h"

namespace {
engine::ResetHook resetPlacement([] { AdPlacement::Reset(); });
}  // namespace

// The id is returned as a copy, so a later Reset does not change one already handed out. For
// example, key 204 (adKey_admob_10) gives the text of admob_adunit_id_10. A known key whose
// setting was left out also gives an empty string, so the result alone does not tell that case
// from an unknown key.
std::string AdPlacement::UnitIdFor(int key) {
    switch (key) {
        case adKey_facebook_high: return fb_placement_id_high;
        case adKey_facebook_medium: return fb_placement_id_medium;
        case adKey_facebook_low: return fb_placement_id_low;
        case adKey_facebook_default: return fb_placement_id_default;
        case adKey_facebook_upperTH: return fb_placement_id_upperTH;
        case adKey_facebook_lowerTH: return fb_placement_id_lowerTH;
        case adKey_admob_25: return admob_adunit_id_25;
        case adKey_admob_20: return admob_adunit_id_20;
        case adKey_admob_15: return admob_adunit_id_15;
        case adKey_admob_10: return admob_adunit_id_10;
        case adKey_admob_07: return admob_adunit_id_07;
        case adKey_admob_05: return admob_adunit_id_05;
        case adKey_admob_03: return admob_adunit_id_03;
        case adKey_admob_default: return admob_adunit_id_default;
        case adKey_facebook_interstitial_01: return facebook_interstitial_id_01;
        case adKey_facebook_interstitial_02: return facebook_interstitial_id_02;
        case adKey_admob_interstitial_01: return admob_interstitial_id_01;
        case adKey_admob_interstitial_02: return admob_interstitial_id_02;
        case adKey_admob_interstitial_03: return admob_interstitial_id_03;
        case adKey_admob_interstitial_04: return admob_interstitial_id_04;
        case adKey_irnsrc_rw_01: return ironsrc_default_rewardedKey;
        case adKey_irnsrc_int_01: return ironsrc_default_interstitialKey;
        case adKey_applovin_rw_01: return applovin_default_rewarded_key;
        case adKey_applovin_int_01: return applovin_default_interstitial_key;
        default: return {};
    }
}

// The pointers refer to static members, so they outlive the returned vector. Reset clears what is
// listed here: a string added to the class but not to this list can neither be set by name through
// it nor be cleared.
std::vector<AdPlacement::Field> AdPlacement::Fields() {
    return {
        {"admob_app_id", &admob_app_id},
        {"admob_adunit_id_25", &admob_adunit_id_25},
        {"admob_adunit_id_20", &admob_adunit_id_20},
        {"admob_adunit_id_15", &admob_adunit_id_15},
        {"admob_adunit_id_10", &admob_adunit_id_10},
        {"admob_adunit_id_07", &admob_adunit_id_07},
        {"admob_adunit_id_05", &admob_adunit_id_05},
        {"admob_adunit_id_03", &admob_adunit_id_03},
        {"admob_adunit_id_default", &admob_adunit_id_default},
        {"fb_placement_id", &fb_placement_id},
        {"fb_placement_id_high", &fb_placement_id_high},
        {"fb_placement_id_medium", &fb_placement_id_medium},
        {"fb_placement_id_low", &fb_placement_id_low},
        {"fb_placement_id_default", &fb_placement_id_default},
        {"fb_placement_id_upperTH", &fb_placement_id_upperTH},
        {"fb_placement_id_lowerTH", &fb_placement_id_lowerTH},
        {"facebook_interstitial_id_01", &facebook_interstitial_id_01},
        {"facebook_interstitial_id_02", &facebook_interstitial_id_02},
        {"admob_interstitial_id_01", &admob_interstitial_id_01},
        {"admob_interstitial_id_02", &admob_interstitial_id_02},
        {"admob_interstitial_id_03", &admob_interstitial_id_03},
        {"admob_interstitial_id_04", &admob_interstitial_id_04},
        {"ironsrc_app_key", &ironsrc_app_key},
        {"ironsrc_default_rewardedKey", &ironsrc_default_rewardedKey},
        {"ironsrc_default_interstitialKey", &ironsrc_default_interstitialKey},
        {"applovin_app_key", &applovin_app_key},
        {"applovin_default_rewarded_key", &applovin_default_rewarded_key},
        {"applovin_default_interstitial_key", &applovin_default_interstitial_key},
        {"applovin_default_banner_key", &applovin_default_banner_key},
    };
}

void AdPlacement::Reset() {
    adsEnabled = true;
    for (auto& field : Fields()) field.value->clear();
    // These two must follow the loop: both strings are in Fields and have just been cleared, so
    // setting them earlier would leave them empty instead of at their starting text.
    ironsrc_default_rewardedKey = "0";
    ironsrc_default_interstitialKey = "0";
}
