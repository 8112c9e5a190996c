#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/RecordingHttpServer.h"
#include "support/TempDataDir.h"

namespace ads_test {

constexpr double kFrame = 1.0 / 60;

// One advert report as the telemetry server received it: the seven flags and the source.
struct AdStatus {
    int request_sent = 0, adload_complete = 0, adload_failed = 0, ad_show = 0, ad_cross = 0, ad_click = 0,
        adshow_complete = 0;
    std::string source;
    int selectedAd = 0;  // c1
    int adid = 0;
    int total_ad_show = 0;
    bool operator==(const AdStatus& o) const {
        return request_sent == o.request_sent && adload_complete == o.adload_complete &&
               adload_failed == o.adload_failed && ad_show == o.ad_show && ad_cross == o.ad_cross &&
               ad_click == o.ad_click && adshow_complete == o.adshow_complete && source == o.source;
    }
};
std::ostream& operator<<(std::ostream& out, const AdStatus& s);

// Shorthands for the flags, with the source.
AdStatus RequestSent(const std::string& source = "0");
AdStatus LoadComplete();
AdStatus LoadFailed();
AdStatus Shown(const std::string& source = "0");
AdStatus Crossed(bool completed, const std::string& source = "0");

// A fresh process with the ad objects of the scene, the stand-ins answering in game time, the telemetry
// pointed at a loopback server and the analytics service up. The packaged AppLovin ids unless a test
// configures others.
class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Applies an [ads] table (merged over the fixture's AppLovin ids).
    static void ConfigureAds(const std::string& extraToml);
    void Tick(int frames = 1);
    // Ticks until `done` holds or `seconds` of unscaled time have gone; true when it held.
    bool TickUntil(const std::function<bool()>& done, double seconds = 30.0);
    void TickSeconds(double seconds);

    // Every advert report the server got so far (waits for what is on its way).
    std::vector<AdStatus> AdReports();
    // Names of the analytics and social events, in the order logged, from the event trace.
    static std::vector<std::string> TracedEvents();

    testing_support::TempDataDir dir_;
    testing_support::LogCapture log_;
    testing_support::RecordingHttpServer server_;
};

// The packaged ids the fixture uses.
inline const std::string kInterstitialUnit = "d2587f6db40d82af";
inline const std::string kRewardedUnit = "faa88a4092b669a3";
inline const std::string kBannerUnit = "25f062f82c4b18fb";
inline const std::string kSdkKey =
    "h9z2WFMHrbu2RVHkaJ3anf3_oU_St5tGn9ZOM8JoViBuiQiDNHMciu3IcpkRMuyenh0mfBcS1W0l9HO5QLSvEK";

}  // namespace ads_test
