/*
 * Turns game events into GET requests. Each report method gathers stored preferences, device facts
 * and the instance's ad fields into a Query, then hands its text to sendDataToServer, which adds
 * the device id and passes the URL to one shared HTTP client. SetGameStatus must run first in a
 * session, because it writes the session count and start stamp the reports read back. The client,
 * its options and the shut-down flag live in a process-wide Sender behind a mutex, apart from the
 * Networking instance, so replacing the instance does not disturb requests under way.
 */
#include "services/Networking.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <mutex>
#include <string_view>
#include <utility>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ProcessState.h"
#include "sdk/DeviceInfo.h"
#include "sdk/UrlQuery.h"
#include "store/DomainType.h"

namespace {

// The HTTP client outlives the reports that use it and is shared by all of them; it is made on the first
// report that actually goes out, so a game without a server never starts a worker thread.
struct Sender {
    // Guards options, client and shutDown. It is held just long enough to read or change them, not
    // during a request or the wait at quit.
    std::mutex mutex;
    sdk::HttpClientOptions options = [] {
        sdk::HttpClientOptions o;
        o.connectTimeout = std::chrono::seconds(5);
        o.totalTimeout = std::chrono::seconds(15);
        o.maxWaiting = 64;
        o.maxRunning = 4;
        // Quit waits no longer than this for reports still out; one that misses it is lost like a failed one.
        o.shutdownGrace = std::chrono::milliseconds(1000);
        return o;
    }();
    // Null until the first report that passes all checks in sendDataToServer.
    std::unique_ptr<sdk::HttpClient> client;
    bool shutDown = false;
    // Empty means the system clock.
    std::function<std::int64_t()> clock;
};
// A function-local static is built on first use, so the reset hook below can be registered during
// static initialisation whatever the order of the files.
Sender& TheSender() {
    static Sender s;
    return s;
}

// Puts the process-wide state back to its start. Shutdown comes first, so the worker has stopped
// before the client is destroyed, and it runs outside the lock because it takes the same mutex
// itself. Clearing shutDown afterwards lets reports go out again.
engine::ResetHook resetNetworking([] {
    Networking::Shutdown();
    auto& s = TheSender();
    {
        std::lock_guard lock(s.mutex);
        s.client.reset();
        s.shutDown = false;
        // A temporary Sender supplies the default options, so they are written down in one place
        // only.
        s.options = Sender{}.options;
        s.clock = nullptr;
    }
    Networking::sharedInstance.reset();
    Networking::serverLink.clear();
});

std::int64_t Now() {
    auto& s = TheSender();
    if (s.clock) return s.clock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A stored decimal text as a number. The game only ever stores its own clock readings here; anything
// unreadable counts as 0 rather than stopping the report.
template <typename Int>
Int ReadNumber(const std::string& text) {
    Int value = 0;
    // The end check rejects text that is only partly a number: "12x" would otherwise read as 12.
    // Empty text and a number too large for Int also give 0.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return 0;
    return value;
}

std::string WithoutSpaces(std::string text) {
    // Takes out the space character only; tabs and line breaks stay and are percent-encoded later.
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

int Domain() { return static_cast<int>(store::ReadDomainType()); }

sdk::DeviceFacts Device() { return sdk::DeviceInfo::Current(engine::Application::PersistentDataPath()); }

// One report's data: "name=value" pairs joined by "&". Spaces leave each value first, then whatever could
// end, split or add a field is percent-encoded, so a device text arrives as exactly one value.
class Query {
public:
    // The name is written unencoded, so it must already be query-safe; the names used here are
    // fixed texts. A value "Core i5&x" loses its space and then becomes "Corei5%26x". An empty
    // value still leaves "name=", so the field itself is never missing.
    Query& Add(std::string_view name, const std::string& value) {
        if (!text_.empty()) text_.push_back('&');
        text_ += name;
        text_.push_back('=');
        text_ += sdk::PercentEncode(WithoutSpaces(value));
        return *this;
    }
    Query& Add(std::string_view name, std::int64_t value) { return Add(name, std::to_string(value)); }
    Query& Add(std::string_view name, int value) { return Add(name, std::to_string(value)); }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// The list that travels as one value of the activity report: items of a name and a value.
class ItemList {
public:
    // Nothing is encoded here, since Query::Add encodes the finished list as a whole. Two items
    // read "User_Coins-morvantel-0-itiw-User_Foods-morvantel-0". A name or value must not contain
    // either marker, or the list can't be split back the same way.
    ItemList& Add(std::string_view name, const std::string& value) {
        if (!text_.empty()) text_ += "-itiw-";
        text_ += name;
        text_ += "-morvantel-";
        text_ += value;
        return *this;
    }
    ItemList& Add(std::string_view name, std::int64_t value) { return Add(name, std::to_string(value)); }
    ItemList& Add(std::string_view name, int value) { return Add(name, std::to_string(value)); }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// The defaults matter on a fresh install: 0 sessions is how SetGameStatus recognises the first
// start, while the battle id counts from 1.
int NumberOfSessionPlayed() { return engine::Prefs::GetInt("numberOfSessionPlayed", 0); }
int TotalBattleId() { return engine::Prefs::GetInt("TotalBattleId", 1); }
std::string FirstTimePlayed() { return engine::Prefs::GetString("fristTimePlayedDateStr", "0"); }
std::string SessionStart() { return engine::Prefs::GetString("sessionStartTimeStamp", "0"); }
// With a start stamp of 1000 and a clock at 1090 this is 90. Without a stored stamp the start
// counts as 0, and the result is the full clock reading.
std::int64_t SecondsSinceSessionStart() { return Now() - ReadNumber<std::int64_t>(SessionStart()); }

}  // namespace

Networking& Networking::getInstance() {
    if (!sharedInstance) create();
    return *sharedInstance;
}

// Replaces an existing instance: its ad counters and cross-promo fields start afresh, and
// references handed out earlier dangle.
Networking& Networking::create() {
    sharedInstance.reset(new Networking());
    sharedInstance->init();
    return *sharedInstance;
}

bool Networking::init() { return true; }

void Networking::SetGameStatus() {
    Log::L("session increase");
    // One reading of the clock, so the first start's two stamps are the same second.
    const std::string now = std::to_string(Now());
    // Read before the count is raised, as 0 marks the first start. That start stores both stamps
    // and 1 session and reports "WelcomeOkTap"; the next stores 2, keeps the first-played stamp
    // and reports "GameStart".
    const int sessions = NumberOfSessionPlayed();
    const bool firstSession = sessions == 0;
    if (firstSession) engine::Prefs::SetString("fristTimePlayedDateStr", now);
    // Count and stamp must be stored before the two sends, which read them from the preferences
    // again; sent earlier, the reports would carry the previous session's values.
    engine::Prefs::SetInt("numberOfSessionPlayed", sessions + 1);
    engine::Prefs::SetString("sessionStartTimeStamp", now);
    sendUserActivity(firstSession ? "WelcomeOkTap" : "GameStart");
    sendUnPaidUserCurrentStatus();
}

void Networking::sendUserActivity(const std::string& activityName) {
    const int sessions = NumberOfSessionPlayed();
    // SetGameStatus has already counted the current session, so sessions 1 to 5 are reported and
    // the sixth is the first to stay silent.
    if (sessions > 5) return;
    // Both stamps are read as 32-bit numbers; the difference is taken wider so a damaged stamp cannot overflow.
    const std::int64_t now = Now();
    const std::string sessionStart = SessionStart();
    // Going through text gives both stamps the same rule: one that does not fit 32 bits counts as
    // 0.
    const std::int64_t now32 = ReadNumber<std::int32_t>(std::to_string(now));
    const std::int64_t start32 = ReadNumber<std::int32_t>(sessionStart);
    const auto device = Device();
    ItemList data;
    // The activity's name is itself an item name, and its value is the seconds since the session
    // start plus one: 1 in the first second, 91 after 90 seconds. So a report sent at the very
    // start still shows a value above 0.
    data.Add("Session_Start_Time", sessionStart)
        .Add("Last_Played", now)
        .Add(activityName, now32 - start32 + 1)
        .Add("userLevel", TotalBattleId())
        .Add("User_Coins", "0")
        .Add("User_Foods", "0")
        .Add("User_Bucks", "0")
        .Add("User_DomainId", Domain())
        .Add("currentAppVersion", engine::Application::Version())
        .Add("AdsImpression", videoAdImpression);
    Query query;
    // The whole list becomes a single encoded value. The session count travels beside it as a
    // field of its own.
    query.Add("numberOfSessionPlayed", sessions).Add("data", data.Text());
    sendDataToServer("send_unpaid_user_session_activity", device.uniqueIdentifier, query.Text());
}

// Has no session limit, so it still goes out at each start after sendUserActivity has fallen
// silent. The fields given as "0" are constants that keep their place in the report; the stamps,
// counts, level, domain and device texts are real readings.
void Networking::sendUnPaidUserCurrentStatus() {
    const auto device = Device();
    const std::string version = engine::Application::Version();
    Query query;
    query.Add("Play_Start_Date", FirstTimePlayed())
        .Add("Last_Played", Now())
        .Add("Total_Sessions", NumberOfSessionPlayed())
        .Add("Last_Purchase_Time", "0")
        .Add("Last_Purchase_Item", "0")
        .Add("Last_Purchase_Price", "0")
        .Add("User_Level", TotalBattleId())
        .Add("User_Coins", "0")
        .Add("User_Foods", "0")
        .Add("User_Bucks", "0")
        .Add("User_Energy", "0")
        .Add("Country", "0")
        .Add("Language", device.systemLanguage)
        .Add("Currency", "0")
        .Add("c1", "0")
        .Add("c2", "0")
        .Add("c3", "0")
        .Add("c4", "0")
        .Add("c5", device.model)
        .Add("c6", device.operatingSystem)
        .Add("c7", version)
        .Add("c8", "0")
        .Add("c9", device.processorType)
        .Add("domain_id", Domain());
    sendDataToServer("send_unpaid_user_current_status", device.uniqueIdentifier, query.Text());
}

void Networking::send_unpaid_user_battle_status(int p_attempt, int p_win, int p_loose) {
    const auto device = Device();
    // Read once and used for both Battle_Id and User_Level, so the two always agree within a
    // report.
    const int battle = TotalBattleId();
    Query query;
    query.Add("Battle_Id", battle)
        .Add("Attempt", p_attempt)
        .Add("Loose", p_loose)
        .Add("Win", p_win)
        .Add("Total_Sessions", NumberOfSessionPlayed())
        .Add("User_Bucks", "0")
        .Add("User_Coins", "0")
        .Add("User_Energy", "0")
        .Add("User_Foods", "0")
        .Add("User_Level", battle)
        .Add("c1", engine::Application::Version())
        .Add("c2", "")
        .Add("c3", "")
        .Add("c4", FirstTimePlayed())
        .Add("c5", "")
        .Add("c6", "")
        .Add("c7", "")
        .Add("c8", "")
        .Add("c9", device.processorType)
        .Add("Domain_Id", Domain());
    sendDataToServer("send_unpaid_user_battle_status", device.uniqueIdentifier, query.Text());
}

// The flags say which step of an ad's life is reported. All seven are sent as given, but the first
// one equal to 1, in the order tested, also decides the names of two fields: the one carrying the
// source and the one carrying the seconds since the session start.
void Networking::sendUserAdStatus(int request_sent, int adload_complete, int adload_failed, int ad_show,
                                  int ad_cross, int ad_click, int adshow_complete, const std::string& source) {
    // These names stand unless a branch replaces them. For a click the report holds "0=" followed
    // by the source, and "ad_click_timestamp=90" when 90 seconds have passed.
    std::string_view sourceName = "0";
    std::string_view timeName = "request_sent_timestamp";
    if (request_sent == 1) {
        sourceName = "adrequest_source";
        timeName = "request_sent_timestamp";
    } else if (adload_complete == 1 || adload_failed == 1) {
        // A failed load shares the time field of a completed one; the adload_failed flag tells
        // them apart.
        timeName = "adload_complete_timestamp";
    } else if (ad_show == 1) {
        sourceName = "adshow_source";
        timeName = "ad_show_timestamp";
    } else if (ad_cross == 1) {
        timeName = "ad_cross_timestamp";
    } else if (ad_click == 1) {
        timeName = "ad_click_timestamp";
    } else if (adshow_complete == 1) {
        timeName = "adshow_complete_timestamp";
    }
    const auto device = Device();
    Query query;
    // The level is the stored LevelCounter plus one, so a fresh install reports 1. The ad number
    // and the show counter are only read here; whoever shows the ads has to raise them before the
    // call.
    query.Add("adid", engine::Prefs::GetInt("AdCounter", 0))
        .Add("total_session", NumberOfSessionPlayed())
        .Add("total_ad_show", total_ad_show_counter)
        .Add("request_sent", request_sent)
        .Add("adload_complete", adload_complete)
        .Add("adload_failed", adload_failed)
        .Add("ad_show", ad_show)
        .Add("ad_cross", ad_cross)
        .Add("ad_click", ad_click)
        .Add("adshow_complete", adshow_complete)
        .Add("country", "0")
        .Add(sourceName, source)
        .Add("os_version", device.operatingSystem)
        .Add("user_bucks", "0")
        .Add("user_coins", "0")
        .Add("user_foods", "0")
        .Add("user_level", engine::Prefs::GetInt("LevelCounter", 0) + 1)
        .Add(timeName, SecondsSinceSessionStart())
        .Add("c1", selectedAd)
        .Add("c2", Domain());
    sendDataToServer("rewarded_ad_status", device.uniqueIdentifier, query.Text());
}

// Works like sendUserAdStatus with the cross-promotion steps: the first flag equal to 1 names the
// source and time fields. store_open and game_open are sent but take no part in that choice.
void Networking::sendUserCrossPromoAdStatus(int ad_start, int ad_closed, int adshow_complete, int install_clicked,
                                            int store_open, int game_open, const std::string& source) {
    std::string_view sourceName = "0";
    std::string_view timeName = "ad_start_timestamp";
    if (ad_start == 1) {
        sourceName = "ad_start_source";
        timeName = "ad_start_timestamp";
    } else if (ad_closed == 1) {
        timeName = "ad_closed_timestamp";
    } else if (adshow_complete == 1) {
        sourceName = "adshow_complete_source";
        timeName = "adshow_complete_timestamp";
    } else if (install_clicked == 1) {
        timeName = "install_clicked_timestamp";
    }
    const auto device = Device();
    Query query;
    // Here the level is TotalGameCount without an addition, as its default is already 1. The
    // cross_promo_ad_ fields must describe the current ad before the call, since they are read
    // from the instance at this point.
    query.Add("adid", engine::Prefs::GetInt("CrossPromoAdCounter", 1))
        .Add("total_session", NumberOfSessionPlayed())
        .Add("total_ad_show", total_cross_promo_ad_show_counter)
        .Add("ad_start", ad_start)
        .Add("ad_closed", ad_closed)
        .Add("adshow_complete", adshow_complete)
        .Add("install_clicked", install_clicked)
        .Add("store_open", store_open)
        .Add("game_open", game_open)
        .Add("country", "0")
        .Add("Language", device.systemLanguage)
        .Add(sourceName, source)
        .Add("os_version", device.operatingSystem)
        .Add("appversion", engine::Application::Version())
        .Add("user_bucks", "0")
        .Add("user_coins", "0")
        .Add("user_foods", "0")
        .Add("user_level", engine::Prefs::GetInt("TotalGameCount", 1))
        .Add(timeName, SecondsSinceSessionStart())
        .Add("c1", cross_promo_ad_bundle_id)
        .Add("c2", cross_promo_ad_category)
        .Add("c3", cross_promo_ad_type)
        .Add("c4", Domain());
    sendDataToServer("cross_promo_ad_status", device.uniqueIdentifier, query.Text());
}

void Networking::sendDataToServer(const std::string& tableName, const std::string& udid,
                                  const std::string& allDataString) {
    // Leaves text from Query unchanged, which has no spaces left; it matters for callers that
    // build the data themselves.
    const std::string data = WithoutSpaces(allDataString);
    // A device id of "0" drops the report before any client is made.
    if (udid == "0") return;
    if (serverLink.empty()) return;
    // serverLink has to end in "/", since the table name follows directly. The id is encoded but
    // keeps its spaces: "ab 1" gives "rewarded_ad_status?udid=ab%201&adid=0" and so on.
    std::string url = serverLink + tableName + "?udid=" + sdk::PercentEncode(udid) + "&" + data;

    auto& s = TheSender();
    sdk::HttpClient* client = nullptr;
    {
        std::lock_guard lock(s.mutex);
        // Tested under the same lock that creates the client, so a late report can't start a new
        // worker after Shutdown has set the flag.
        if (s.shutDown) return;
        if (!s.client) {
            // Written into the stored options, so it replaces a user agent given through
            // UseClientOptions.
            s.options.userAgent = "hatchlingyard/" + engine::Application::Version();
            s.client = std::make_unique<sdk::HttpClient>(s.options);
        }
        // The bare pointer is used after the lock is released. That holds only because the client
        // is destroyed nowhere but in the reset hook; any new place that frees it must keep this
        // in mind.
        client = s.client.get();
    }
    // The callback is a static method and captures nothing, so it may run after the Networking
    // instance has been replaced.
    client->Get(std::move(url), &Networking::GetLoginResponseCallback);
}

void Networking::GetLoginResponseCallback(const sdk::HttpResult& asynchronousResult) {
    // The status code is all there is to read, and nothing depends on it; the body was already discarded.
    [[maybe_unused]] const long status = asynchronousResult.statusCode;
    // Only a request that ended as Failed is logged; an HTTP error status with another outcome
    // passes silently.
    if (asynchronousResult.outcome != sdk::HttpResult::Outcome::Failed) return;
    engine::Log::Warn("\n Exception raised!");
    engine::Log::Warn(Log::Format("\nMessage:{0}", asynchronousResult.errorMessage));
    engine::Log::Warn(Log::Format("\nStatus:{0}", asynchronousResult.errorStatus));
}

void Networking::Shutdown() {
    auto& s = TheSender();
    sdk::HttpClient* client = nullptr;
    {
        std::lock_guard lock(s.mutex);
        // The flag goes up even when no client exists, so none can be created afterwards.
        s.shutDown = true;
        client = s.client.get();
    }
    // Called without the lock, as it can wait for the whole grace period and would hold up
    // ClientOptions and PendingRequests meanwhile. The client object itself stays, so
    // PendingRequests can still ask it.
    if (client) client->Shutdown();
}

sdk::HttpClientOptions Networking::ClientOptions() {
    auto& s = TheSender();
    std::lock_guard lock(s.mutex);
    return s.options;
}

void Networking::UseClientOptions(sdk::HttpClientOptions options) {
    auto& s = TheSender();
    std::lock_guard lock(s.mutex);
    s.options = std::move(options);
}

std::size_t Networking::PendingRequests() {
    auto& s = TheSender();
    std::lock_guard lock(s.mutex);
    // Zero when no report has gone out yet; asking does not create the client.
    return s.client ? s.client->Waiting() : 0;
}

// An empty function brings the system clock back.
void Networking::UseClock(std::function<std::int64_t()> clock) { TheSender().clock = std::move(clock); }
