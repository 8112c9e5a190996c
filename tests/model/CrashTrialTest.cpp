// Kills a game between every pair of writes of each change that writes several rows, and checks what the
// player file holds afterwards: a sound database, every owned dragon with exactly one fighter of its kind,
// and each change either whole or not there at all.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "model/LevelUpEvolve.h"
#include "model/ProductData.h"
#include "model/ResourcesData.h"
#include "startup/AppDelegate.h"
#include "store/DBProductInfo.h"
#include "store/Database.h"
#include "store/StoreTestSupport.h"

namespace {

// Reads the file on a connection that may write, so that a journal left by the killed process is rolled
// back exactly as the game's next start would do it.
std::vector<std::string> Rows(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << path;
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db) << " for " << sql;
        sqlite3_close(db);
        return rows;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const auto* text = sqlite3_column_text(st, c);
            row += (c ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        rows.push_back(row);
    }
    if (rc != SQLITE_DONE) ADD_FAILURE() << sqlite3_errmsg(db) << " for " << sql;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

// What a change may touch, without the clock's values (the egg's time stamp, the last visit) and the skill
// text a new dragon's first load may rewrite on its own.
std::string State(const std::string& player) {
    std::string state;
    for (const char* sql : {"SELECT uid, coins, bucks, level, experience FROM users ORDER BY uid",
                            "SELECT my_productid, productid, screenid, my_level, my_tier, c3 FROM my_product "
                            "ORDER BY my_productid",
                            "SELECT my_fighterid, my_productid, productid, fighter_level, power, attack, defence, "
                            "health, speed, ownership FROM my_fighter ORDER BY my_fighterid",
                            "SELECT resid, amount FROM resources ORDER BY resid"}) {
        for (const std::string& row : Rows(player, sql)) state += row + "\n";
        state += "--\n";
    }
    return state;
}

void ExpectSound(const std::string& player) {
    EXPECT_EQ(Rows(player, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    // Every owned dragon has exactly one fighter row, and of its own kind.
    EXPECT_EQ(Rows(player, "SELECT p.my_productid, COUNT(f.my_fighterid), "
                           "SUM(f.productid = p.productid) FROM my_product p "
                           "LEFT JOIN my_fighter f ON f.my_productid = p.my_productid "
                           "GROUP BY p.my_productid HAVING COUNT(f.my_fighterid) <> 1 OR "
                           "SUM(f.productid = p.productid) <> 1"),
              std::vector<std::string>{});
}

struct Trial {
    const char* name;
    // Brings the game to where the change starts; its writes are not counted.
    std::function<void(AppDelegate&)> prepare;
    std::function<void(AppDelegate&)> change;
};

void StartedGame(AppDelegate& app) {
    app.LoadUserInfo(false);
    ProductData::ReloadProductData();
    ResourcesData::SharedManager()->UpdateResource(1, 100000);
    ResourcesData::SharedManager()->UpdateResource(3, 1000);
}

std::shared_ptr<ProductData> FirstDragon(AppDelegate& app) {
    return app.allProductData.empty() ? app.allResearchProductData.at(0) : app.allProductData.at(0);
}

// Runs the trial in a child process that ends itself just before its `killAt`-th write or commit (0: never).
// Answers true when the child was killed, false when it finished the change first.
bool RunChild(const Trial& trial, const std::string& folder, int killAt) {
    const pid_t child = ::fork();
    if (child == 0) {
        int written = 0;
        try {
            engine::Application::SetPersistentDataPath(folder);
            engine::Random::InitState(7);
            auto* app = engine::GameObject::Create("AppDelegate")->AddComponent<AppDelegate>();
            trial.prepare(*app);
            store::Database::WriteHook() = [&written, killAt] {
                if (++written == killAt) ::kill(::getpid(), SIGKILL);
            };
            trial.change(*app);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "trial failed: %s\n", e.what());
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
        return true;
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << trial.name << " failed in the child";
    return false;
}

TEST(CrashTrialTest, EveryChangeOfSeveralRowsIsWholeOrAbsentAfterAKillBetweenAnyTwoWrites) {
    const std::vector<Trial> trials = {
        {"first start: profile, start egg and its fighter", [](AppDelegate&) {},
         [](AppDelegate& app) { app.LoadUserInfo(false); }},
        {"a new dragon: owned row and fighter row", StartedGame,
         [](AppDelegate&) { ProductData::CreateProductInDatabase(2361, false, 1, ""); }},
        {"a level-up: owned row and fighter row", StartedGame,
         [](AppDelegate& app) { LevelUpEvolve::LevelUp(*FirstDragon(app), LevelUpEvolve::Completion{}); }},
        {"evolving: price, tier and statistics", StartedGame,
         [](AppDelegate& app) { LevelUpEvolve::Evolve(*FirstDragon(app), LevelUpEvolve::Completion{}); }},
        {"buying: two price pairs and the two new rows", StartedGame,
         [](AppDelegate&) { ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(2402)); }},
        {"removing a dragon", StartedGame, [](AppDelegate& app) { FirstDragon(app)->RemoveProductData(); }},
        {"paying a price of several pairs", StartedGame,
         [](AppDelegate&) { ResourcesData::SharedManager()->AddResourceToBuy("1,10;2,5;3,1"); }},
    };
    for (const Trial& trial : trials) {
        SCOPED_TRACE(trial.name);
        // The state before the change (killed at its first write) and after it (never killed).
        auto Run = [&](int killAt, bool& killed) {
            store_test::StoreFolder folder;
            killed = RunChild(trial, folder.data.path(), killAt);
            const std::string player = folder.File("scores.sqlite");
            ExpectSound(player);
            return State(player);
        };
        bool killed = false;
        const std::string before = Run(1, killed);
        ASSERT_TRUE(killed) << "the change wrote nothing";
        const std::string after = Run(0, killed);
        ASSERT_NE(before, after) << "the change changed nothing";

        int trials = 0;
        for (int killAt = 2;; ++killAt) {
            SCOPED_TRACE("killed before write or commit " + std::to_string(killAt));
            const std::string state = Run(killAt, killed);
            if (!killed) break;
            ++trials;
            EXPECT_TRUE(state == before || state == after) << "a half change was saved:\n" << state;
        }
        EXPECT_GE(trials, 1) << "a change of several rows made fewer than two writes";
    }
}

}  // namespace
