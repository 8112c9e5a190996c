#pragma once
#include <string_view>

namespace sdk {

// The two kinds of full-screen advert the networks serve.
enum class AdFormat { Interstitial, Rewarded };
// "interstitial" or "rewarded": how the screen read-out and the narration name them.
constexpr std::string_view AdFormatName(AdFormat format) {
    return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

// How an ad network's stand-in behaves; set from the configuration at start and directly by tests. The
// defaults are a phone with a good connection: a short initialisation, every load fills, every advert shows,
// a rewarded advert watched to its end earns its reward.
struct AdNetworkBehaviour {
    // Seconds the SDK's initialisation and an advert's load take on the SDK's thread.
    double initLatencySeconds = 0.3;
    double loadLatencySeconds = 0.5;
    // Share of loads that bring an advert, 0 to 1. The stand-in spreads them evenly (0.5: every second load),
    // so a run repeats exactly.
    double fillRate = 1.0;
    // Share of shows that fail to display, 0 to 1, spread the same way.
    double displayFailureRate = 0.0;
    // Whether a rewarded advert that stays on screen to its end reports the reward. One the player closes
    // early never does.
    bool rewardEarned = true;
    // Seconds a shown advert stays before it closes by itself (unscaled time: the game is paused under it).
    double shownSeconds = 5.0;
    // Initialisation and load answers wait until ReleaseHeldAnswers() instead of their latency, so a test
    // picks the moment of game time at which they arrive.
    bool holdAnswers = false;
};

}  // namespace sdk
