// What the fuzz targets of tests/fuzz found, one case each, so an ordinary build keeps them mended. The
// inputs that found them are in the targets' seed corpora too.
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <string>

#include <gtest/gtest.h>

#include "app/Config.h"
#include "app/TelemetrySettings.h"
#include "app/TextCommand.h"
#include "model/ProductData.h"
#include "sdk/StandInWorker.h"
#include "services/Networking.h"
#include "store/DatabaseManager.h"
#include "store/StoreTestSupport.h"

namespace {

// emotions_text: a saved file holding care values at the limits of an int, then an answer's change.
TEST(FuzzFindings, CareValuesAtTheLimitsStopThereInsteadOfOverflowing) {
    store_test::StoreFolder folder;
    DatabaseManager::sharedManager(true);
    ProductData dragon;
    dragon.myProduct = DBMyProduct::Create();
    dragon.myProduct->emotions = "2147483647,0,-2147483648";
    dragon.SetEmotionsValue();
    dragon.UpdateEmotionsValue(20, -20, -20);
    EXPECT_EQ(dragon.happiness, INT_MAX);
    EXPECT_EQ(dragon.health, -20);
    EXPECT_EQ(dragon.obedient, INT_MIN);
    EXPECT_EQ(dragon.myProduct->emotions, "2147483647,-20,-2147483648");
    dragon.UpdateEmotionsValue(-20, 0, 20);
    EXPECT_EQ(dragon.myProduct->emotions, "2147483627,-20,-2147483628");
}

// remote_settings: fetch_latency_s = 1e300 is a finite number of seconds the configuration takes; the due
// time it gave overflowed the clock, and the answer came at once instead of never.
TEST(FuzzFindings, AnAnswerDueInTheFarFutureDoesNotComeNow) {
    testing_support::TempDataDir dir;
    std::atomic<bool> farRan{false};
    std::mutex mutex;
    std::condition_variable ran;
    bool nearRan = false;
    sdk::StandInWorker::Schedule(1e300, [&] { farRan = true; });
    sdk::StandInWorker::Schedule(0.0, [&] {
        std::lock_guard lock(mutex);
        nearRan = true;
        ran.notify_all();
    });
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(ran.wait_for(lock, std::chrono::seconds(30), [&] { return nearRan; }));
    }
    // Jobs run in the order they fall due, so the far one would have run before the near one.
    EXPECT_FALSE(farRan);
    sdk::StandInWorker::Stop();
    EXPECT_FALSE(farRan);
}

// telemetry_url: "127.6.048.1" read as four numbers passed for this machine, while the HTTP client keeps
// it as a host name and looks it up by name, so plain http:// could have gone off the machine.
TEST(FuzzFindings, OnlyPlainLoopbackAddressesTakePlainHttp) {
    testing_support::TempDataDir dir;
    const auto withUrl = [](const std::string& url) {
        return toml::table{{"telemetry", toml::table{{"server_url", url}}}};
    };
    for (const char* url : {"http://127.6.048.1/", "http:/127.6.048.1/", "http://127.0.0.1./"}) {
        Networking::serverLink.clear();
        EXPECT_THROW(app::ApplyTelemetrySettings(withUrl(url)), app::ConfigError) << url;
        EXPECT_EQ(Networking::serverLink, "") << url;
    }
    for (const char* url : {"http://127.0.0.1/", "http://127.1/", "http://0x7f.1/", "http://[::01]/"}) {
        EXPECT_NO_THROW(app::ApplyTelemetrySettings(withUrl(url))) << url;
        EXPECT_EQ(Networking::serverLink.rfind(url, 0), 0u) << url;
    }
}

// text_command: a line of blanks other than spaces and tabs was the unknown command "".
TEST(FuzzFindings, ALineOfBlanksIsNoCommand) {
    using Kind = app::TextCommand::Kind;
    struct Case {
        const char* line;
        Kind kind;
    } cases[] = {{"\n", Kind::Skip}, {"\v\f \t\r", Kind::Skip}, {"\vstate\f", Kind::State}, {"wait\v1", Kind::Wait}};
    for (const auto& c : cases) {
        const app::TextCommand command = app::ParseTextCommand(c.line);
        EXPECT_EQ(command.kind, c.kind) << c.line;
        if (c.kind != Kind::Skip) {
            EXPECT_FALSE(command.word.empty()) << c.line;
        }
    }
    EXPECT_EQ(app::ParseTextCommand("wait\v1").frames, 60);
}

}  // namespace
