#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "sdk/HttpClient.h"

// Reports sessions, play steps, ad events and the device's status to the game's own server as plain GET
// requests: the path names the server-side table, the query carries the data, the device id comes first.
// Reports are built on the main thread and handed to the HTTP worker; nothing that comes back is used.
class Networking {
public:
    static inline const std::string serverFolderName = "hatchlingyard";
    // The configured base URL + serverFolderName + "/"; empty when no server is configured, and then
    // nothing is sent.
    static inline std::string serverLink;
    static inline std::unique_ptr<Networking> sharedInstance;

    std::int32_t total_ad_show_counter = 0;
    std::int32_t total_cross_promo_ad_show_counter = 0;
    std::string cross_promo_ad_bundle_id;
    std::string cross_promo_ad_category;
    std::string cross_promo_ad_type;
    std::string cross_promo_ad_source = "0";
    std::string video_ad_source = "0";
    std::int32_t videoAdImpression = 0;
    std::int32_t selectedAd = 0;

    static Networking& getInstance();
    static Networking& create();
    bool init();

    // Once per start of the game: counts the session, stamps it, and sends the activity and status reports.
    void SetGameStatus();
    void sendUserActivity(const std::string& activityName);
    void sendUnPaidUserCurrentStatus();
    void send_unpaid_user_battle_status(int p_attempt, int p_win, int p_loose);
    void sendUserAdStatus(int request_sent, int adload_complete, int adload_failed, int ad_show, int ad_cross,
                          int ad_click, int adshow_complete, const std::string& source);
    void sendUserCrossPromoAdStatus(int ad_start, int ad_closed, int adshow_complete, int install_clicked,
                                    int store_open, int game_open, const std::string& source);
    // `allDataString` is "name=value" pairs joined by "&" whose values are already query-safe; the reports
    // above build it so. Returns at once: the request runs on the HTTP worker.
    void sendDataToServer(const std::string& tableName, const std::string& udid, const std::string& allDataString);
    // Runs on the HTTP worker when a request ends; touches nothing but the result and the console.
    static void GetLoginResponseCallback(const sdk::HttpResult& asynchronousResult);

    // At quit: requests still under way get the client's short grace period, then the worker stops. Later
    // reports are dropped. Safe to call when nothing was ever sent.
    static void Shutdown();
    // The client's settings; new ones take effect for the client created by the next report (tests
    // shorten the grace period).
    static sdk::HttpClientOptions ClientOptions();
    static void UseClientOptions(sdk::HttpClientOptions options);
    // Requests queued or on the wire right now.
    static std::size_t PendingRequests();
    // Seconds since 1970-01-01 UTC that the reports call "now"; the system clock unless replaced (tests).
    static void UseClock(std::function<std::int64_t()> clock);

private:
    Networking() = default;
};
