#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "sdk/AdNetworkBehaviour.h"
#include "sdk/StandInWorker.h"

namespace sdk {

// The machinery the three ad network stand-ins share: initialisation, loads that fill or not, and showing a
// loaded advert on the AdScreen. Every answer and report runs on the stand-in worker's thread, as a real
// network answers from its own; each network's class decides where its reports then go.
class AdNetworkStandIn {
public:
    // What the SDK holds for one advert: one ad unit id (AppLovin) or one ad object (AdMob, Audience Network).
    struct Slot {
        std::mutex mutex;
        bool loaded = false;
        std::uint64_t load = 0;  // the load in progress; an answer of an older one is dropped
    };

    // Reports of a show, each run on the SDK's thread; any may be empty.
    struct ShowReports {
        std::function<void()> failedToDisplay;
        std::function<void()> displayed;
        std::function<void()> rewarded;  // rewarded adverts watched to their end, when the behaviour allows
        std::function<void()> hidden;
    };

    explicit AdNetworkStandIn(std::string network);

    const std::string& Network() const { return network_; }
    void Configure(AdNetworkBehaviour behaviour);
    AdNetworkBehaviour Behaviour() const;

    // `answer` runs on the SDK's thread once the initialisation latency has passed.
    void Initialize(std::function<void()> answer);
    bool IsInitialized() const;

    // Asks for an advert for `slot`, replacing what it held. `answer(filled)` runs on the SDK's thread after
    // the load latency, unless a newer load of the same slot came first.
    void Load(const std::shared_ptr<Slot>& slot, std::function<void(bool filled)> answer);
    bool IsLoaded(const std::shared_ptr<Slot>& slot) const;
    // Shows the slot's loaded advert (main thread). With none loaded nothing happens and false comes back.
    // Otherwise the advert is used up and either fails to display or goes on the AdScreen; the reports
    // follow on the SDK's thread: failedToDisplay; or displayed, then at the close rewarded (watched to
    // the end of a rewarded advert, when the behaviour says so) and hidden.
    bool Show(const std::shared_ptr<Slot>& slot, AdFormat format, ShowReports reports);

    std::size_t ReleaseHeldAnswers();
    std::size_t HeldAnswers() const;
    // Loads asked and adverts put on screen since the last reset (tests).
    std::size_t Loads() const;
    std::size_t Shows() const;
    // Back to an uninitialised SDK with the default behaviour.
    void Reset();

private:
    // Takes `rate` of the calls, spread evenly: the running sum says when the next one is due.
    static bool Spread(double rate, double& credit);

    std::string network_;
    mutable std::mutex mutex_;
    AdNetworkBehaviour behaviour_;
    bool initialized_ = false;
    double fillCredit_ = 0.0;
    double failureCredit_ = 0.0;
    std::uint64_t nextLoad_ = 0;
    std::size_t loads_ = 0;
    std::size_t shows_ = 0;
    std::uint64_t generation_ = 0;  // bumped on reset: answers of an earlier life are dropped
    AnswerHold held_;
};

}  // namespace sdk
