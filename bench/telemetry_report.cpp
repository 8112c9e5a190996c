// What one telemetry report costs the main thread: building it and handing it to the HTTP worker, next to
// building the same report alone (device id "0", which the game builds in full and then drops before the
// hand-over). Read the two as a ratio: the hand-over should add little to the build.
//
//   build/bench/bench_telemetry_report

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "../tools/common/LoopbackHttpServer.h"
#include "app/TelemetrySettings.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ProcessState.h"
#include "sdk/DeviceInfo.h"
#include "services/Networking.h"

namespace {

// A data folder, a local server answering at once, and the game pointed at it, for the whole program.
class Setting {
public:
    Setting() : server_([](const hytools::HttpRequest&) { return hytools::HttpResponse{}; }) {
        std::string pattern = (std::filesystem::temp_directory_path() / "hy-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        folder_ = pattern;
        engine::Log::SetStderrEnabled(false);
        engine::ProcessState::ResetAll();
        engine::Application::SetPersistentDataPath(folder_);
        engine::Prefs::SetInt("numberOfSessionPlayed", 3);
        engine::Prefs::SetInt("TotalBattleId", 12);
        engine::Prefs::SetString("fristTimePlayedDateStr", "1700000000");
        engine::Prefs::SetString("sessionStartTimeStamp", "1700000500");
        app::ApplyTelemetrySettings(toml::table{{"telemetry", toml::table{{"server_url", server_.BaseUrl()}}}});
    }
    ~Setting() {
        Networking::Shutdown();
        engine::ProcessState::ResetAll();
        server_.Stop();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    hytools::LoopbackHttpServer server_;
    std::string folder_;
};

Setting& TheSetting() {
    static Setting s;
    return s;
}

void UseDeviceId(const std::string& id) {
    sdk::DeviceInfo::Set({id, "Linux 6.1.0-18-amd64 Debian GNU/Linux 12 (bookworm)", "Standard PC (QEMU)",
                          "Intel(R) Xeon(R) CPU @ 2.20GHz", "English"});
}

// Outside the timing, lets the worker catch up before its queue is full, so every timed report is handed
// over rather than dropped.
void Drain(benchmark::State& state) {
    const std::size_t bound = Networking::ClientOptions().maxWaiting;
    if (Networking::PendingRequests() < bound / 2) return;
    state.PauseTiming();
    while (Networking::PendingRequests() > 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
    state.ResumeTiming();
}

void PlayStepBuildOnly(benchmark::State& state) {
    TheSetting();
    UseDeviceId("0");
    auto& net = Networking::getInstance();
    for (auto _ : state) net.send_unpaid_user_battle_status(1, 0, 0);
}

void PlayStepBuildAndHandOver(benchmark::State& state) {
    TheSetting();
    UseDeviceId("5f2c9a7e1b3d4c6a8e0f1a2b3c4d5e6f");
    auto& net = Networking::getInstance();
    for (auto _ : state) {
        net.send_unpaid_user_battle_status(1, 0, 0);
        Drain(state);
    }
    state.counters["pending"] = static_cast<double>(Networking::PendingRequests());
}

void StatusBuildOnly(benchmark::State& state) {
    TheSetting();
    UseDeviceId("0");
    auto& net = Networking::getInstance();
    for (auto _ : state) net.sendUnPaidUserCurrentStatus();
}

void StatusBuildAndHandOver(benchmark::State& state) {
    TheSetting();
    UseDeviceId("5f2c9a7e1b3d4c6a8e0f1a2b3c4d5e6f");
    auto& net = Networking::getInstance();
    for (auto _ : state) {
        net.sendUnPaidUserCurrentStatus();
        Drain(state);
    }
}

// Every handed-over report really goes to the local server, which takes far longer than the hand-over
// itself; a fixed count keeps the run short, and the same count on both sides keeps the ratio fair.
constexpr benchmark::IterationCount kReports = 20000;
BENCHMARK(PlayStepBuildOnly)->Iterations(kReports);
BENCHMARK(PlayStepBuildAndHandOver)->Iterations(kReports);
BENCHMARK(StatusBuildOnly)->Iterations(kReports);
BENCHMARK(StatusBuildAndHandOver)->Iterations(kReports);

}  // namespace
