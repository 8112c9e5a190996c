#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/EventTrace.h"

namespace sdk {

// How the social SDK stand-in behaves; tests set it directly.
struct SocialBehaviour {
    // Real seconds initialisation takes on the SDK's thread.
    double initLatencySeconds = 0.0;
    // Whether initialisation leaves the SDK initialised (a device without the app's registration does not).
    bool initSucceeds = true;
    // The initialisation answer waits until ReleaseHeldAnswers() instead of its latency.
    bool holdAnswers = false;
};

// The social network SDK's app events as the game calls them. Callbacks run on the main thread.
class SocialEvents {
public:
    using InitDelegate = std::function<void()>;
    // Called with whether the game is shown again (false: the SDK is covering it).
    using HideDelegate = std::function<void(bool isGameShown)>;
    using Parameters = std::map<std::string, EventValue, std::less<>>;

    static constexpr std::string_view kTraceService = "social";
    // Trace names of the SDK's own events.
    static constexpr std::string_view kEventActivateApp = "activate_app";
    static constexpr std::string_view kEventPurchase = "purchase";

    static void Configure(SocialBehaviour behaviour);

    static bool IsInitialized();
    // Initialises on the SDK's thread; `onInitComplete` then runs on the main thread. `onHideGame` is kept
    // for the moments the SDK covers and uncovers the game.
    static void Init(InitDelegate onInitComplete, HideDelegate onHideGame);
    static void ActivateApp();
    static void LogAppEvent(std::string_view name, std::optional<float> valueToSum = std::nullopt,
                            const Parameters& parameters = {});
    static void LogPurchase(float amount, std::optional<std::string> currency = std::nullopt,
                            const Parameters& parameters = {});

    // The SDK covers the game (shown false) or gives it back (shown true): the hide callback given to Init
    // is called on the main thread at the start of the next frame. Nothing happens before Init.
    static void SetGameShown(bool shown);

    // What was recorded since the last reset, in order, activations and purchases included (tests, tools).
    static std::vector<TracedEvent> Logged();
    static std::size_t Activations();
    static std::size_t ReleaseHeldAnswers();

    // Back to a fresh, uninitialised SDK. Also runs on a process-state reset.
    static void Reset();
};

}  // namespace sdk
