/*
 * Checks that the collection switch gates both the in-memory list of logged events and the trace
 * file on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sdk/AnalyticsService.h"
#include "sdk/EventTrace.h"
#include "support/TempDataDir.h"

namespace {

using sdk::AnalyticsService;

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& e : AnalyticsService::Logged()) names.push_back(e.name);
    return names;
}

TEST(AnalyticsService, EventsWhileCollectionIsOffAreNeitherRecordedNorTraced) {
    testing_support::TempDataDir dir;
    // Collection starts switched on, so the test has to turn it off first.
    EXPECT_TRUE(AnalyticsService::AnalyticsCollectionEnabled());
    AnalyticsService::SetAnalyticsCollectionEnabled(false);
    AnalyticsService::LogEvent("off");
    AnalyticsService::LogEvent("off", "p", "v");
    EXPECT_TRUE(Names().empty());
    // Must be checked before the next event, which creates the file. Its absence shows that
    // neither form of LogEvent wrote anything.
    EXPECT_FALSE(std::filesystem::exists(sdk::EventTrace::Path()));

    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    AnalyticsService::LogEvent("on");
    EXPECT_EQ(Names(), std::vector<std::string>{"on"});
    EXPECT_TRUE(std::filesystem::exists(sdk::EventTrace::Path()));
}

}  // namespace
