#include "AdsFixture.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <toml++/toml.h>

#include "app/AdsSettings.h"
#include "app/TelemetrySettings.h"
#include "content/MainScene.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "sdk/DeviceInfo.h"
#include "sdk/EventTrace.h"
#include "sdk/StandInWorker.h"
#include "services/FirebaseManager.h"
#include "services/Networking.h"

namespace ads_test {
namespace {

// Text that is no number, or one too large for an int, becomes -1, which matches neither state of
// a flag and so shows up as a mismatch.
int ToInt(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (...) {
        return -1;
    }
}

}  // namespace

// Lets GoogleTest print readable mismatches. It shows the same eight fields that operator==
// compares; selectedAd, adid and total_ad_show are in neither, so tests check those one by one.
std::ostream& operator<<(std::ostream& out, const AdStatus& s) {
    return out << "{request_sent " << s.request_sent << ", adload_complete " << s.adload_complete
               << ", adload_failed " << s.adload_failed << ", ad_show " << s.ad_show << ", ad_cross " << s.ad_cross
               << ", ad_click " << s.ad_click << ", adshow_complete " << s.adshow_complete << ", source \""
               << s.source << "\"}";
}

AdStatus RequestSent(const std::string& source) {
    AdStatus s;
    s.request_sent = 1;
    s.source = source;
    return s;
}
AdStatus LoadComplete() {
    AdStatus s;
    s.adload_complete = 1;
    s.source = "0";
    return s;
}
AdStatus LoadFailed() {
    AdStatus s;
    s.adload_failed = 1;
    s.source = "0";
    return s;
}
AdStatus Shown(const std::string& source) {
    AdStatus s;
    s.ad_show = 1;
    s.source = source;
    return s;
}
// The advert is reported as gone in both cases; completed only adds the second flag, so
// Crossed(false) stands for a close without a finished show.
AdStatus Crossed(bool completed, const std::string& source) {
    AdStatus s;
    s.ad_cross = 1;
    s.adshow_complete = completed ? 1 : 0;
    s.source = source;
    return s;
}

// The clock, server address and ids are set before BuildAdNetworks so that the ad objects find
// them in place. The last Tick gives those objects a frame before the test body starts.
void AdsFixture::SetUp() {
    sdk::StandInWorker::UseClock(sdk::StandInClock::GameTime);
    toml::table root{{"telemetry", toml::table{{"server_url", server_.BaseUrl()}}}};
    app::ApplyTelemetrySettings(root);
    // One request on the wire at a time, so the server sees the reports in the order they were sent.
    auto options = Networking::ClientOptions();
    options.maxRunning = 1;
    options.shutdownGrace = std::chrono::seconds(20);
    Networking::UseClientOptions(options);
    sdk::DeviceInfo::Set({"dev-1", "Linux", "Model", "CPU", "English"});
    ConfigureAds("");
    FirebaseManager::GetInstance().firebaseInitialized = true;
    content::BuildAdNetworks();
    Tick();
}

// Runs before the fixture's members are destroyed, so the server still exists while the client
// shuts down.
void AdsFixture::TearDown() { Networking::Shutdown(); }

// The extra text follows the four ids inside the [ads] table, so a bare "enabled = false" belongs
// to it, and a new table may be opened too. It must not repeat one of the four keys, since TOML
// rejects duplicates.
void AdsFixture::ConfigureAds(const std::string& extraToml) {
    const std::string text = "[ads]\napplovin_app_key = \"" + kSdkKey + "\"\napplovin_default_interstitial_key = \"" +
                             kInterstitialUnit + "\"\napplovin_default_rewarded_key = \"" + kRewardedUnit +
                             "\"\napplovin_default_banner_key = \"" + kBannerUnit + "\"\n" + extraToml;
    app::ApplyAdsSettings(toml::parse(text));
}

void AdsFixture::Tick(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Instance().Tick(kFrame);
}

// The condition is tested before the first frame, so one that already holds costs no tick, and
// before the deadline, so success in the last frame counts. Unscaled time is needed because an
// advert sets timeScale to 0 and scaled time would then never reach the deadline.
bool AdsFixture::TickUntil(const std::function<bool()>& done, double seconds) {
    const double until = engine::Time::unscaledTime + seconds;
    while (!done()) {
        if (engine::Time::unscaledTime > until) return false;
        Tick();
    }
    return true;
}

void AdsFixture::TickSeconds(double seconds) {
    // The tiny allowance absorbs rounding: sixty steps of 1/60 may add up to just under 1.0, and a
    // 61st frame would run without it.
    const double until = engine::Time::unscaledTime + seconds - 1e-9;
    while (engine::Time::unscaledTime < until) Tick();
}

std::vector<AdStatus> AdsFixture::AdReports() {
    // The requests travel on real threads, so this waits by the real clock and runs no frames.
    // After 20 seconds it goes on with what has arrived.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Networking::PendingRequests() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::vector<AdStatus> reports;
    for (const auto& request : server_.Requests()) {
        if (request.path != "/hatchlingyard/rewarded_ad_status") continue;
        AdStatus s;
        // Three different query names feed source, one of them the literal "0". Names not listed
        // are ignored, and fields that were not sent keep their zero.
        for (const auto& [name, value] : request.query) {
            if (name == "request_sent") s.request_sent = ToInt(value);
            else if (name == "adload_complete") s.adload_complete = ToInt(value);
            else if (name == "adload_failed") s.adload_failed = ToInt(value);
            else if (name == "ad_show") s.ad_show = ToInt(value);
            else if (name == "ad_cross") s.ad_cross = ToInt(value);
            else if (name == "ad_click") s.ad_click = ToInt(value);
            else if (name == "adshow_complete") s.adshow_complete = ToInt(value);
            else if (name == "adrequest_source" || name == "adshow_source" || name == "0") s.source = value;
            else if (name == "c1") s.selectedAd = ToInt(value);
            else if (name == "adid") s.adid = ToInt(value);
            else if (name == "total_ad_show") s.total_ad_show = ToInt(value);
        }
        reports.push_back(s);
    }
    return reports;
}

std::vector<std::string> AdsFixture::TracedEvents() {
    std::vector<std::string> names;
    std::ifstream in(sdk::EventTrace::Path());
    for (std::string line; std::getline(in, line);) {
        // The marker is 9 characters long, hence the 9 below. In {"event":"gaeinterstial_load"} it
        // is found at 1, the name starts at 10 and the next quote is at 28, which gives 18
        // characters. Lines without the marker are skipped.
        const auto at = line.find("\"event\":\"");
        if (at == std::string::npos) continue;
        const auto from = at + 9;
        names.push_back(line.substr(from, line.find('"', from) - from));
    }
    return names;
}

}  // namespace ads_test
