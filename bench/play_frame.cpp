// The parenting screen's costs next to their most direct baselines:
//
//   BM_FullScreenFrame  one frame of logic with the whole screen busy: four grown dragons with their eye
//                       pictures cycling, three fruit in flight, an emoji rain and the three bars moving;
//   BM_EmptyFrame       a frame of the same objects with every component switched off and nothing running;
//   BM_Month            one month from the answer press to its last write (the care values, 0.5 s later
//                       in game time, ticked as one frame), on a screen of four grown dragons;
//   BM_MonthDirect      the same rows written straight through SQLite: each dragon's owned row (and, once
//                       a year, its fighter row) in a transaction of its own, then the care values.
//
//   build/bench/bench_play_frame
#include <sqlite3.h>

#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "app/AdvertState.h"
#include "content/MainScene.h"
#include "content/ParentingPanel.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "play/EmojiSpawner.h"
#include "play/FruitSpawn.h"
#include "play/GameUIManager.h"
#include "play/ParentingChoice.h"
#include "startup/UIManager.h"

namespace {

using bench_game::Folder;
using bench_game::kFrame;

void Run(double seconds) {
    const double until = engine::Time::time + seconds - 1e-9;
    while (engine::Time::time < until) engine::Engine::Instance().Tick(kFrame);
}

ParentingChoice* Screen() { return ParentingChoice::SharedManager(); }
GameUIManager* Hud() { return Screen()->myGameUIManager.get(); }

// A fresh install started up to its parenting screen, then every slot's dragon grown (two years and more),
// the greeting closed. False when the screen did not come up.
bool GrownScreen(const Folder& folder) {
    engine::ProcessState::ResetAll();
    engine::Log::SetStderrEnabled(false);
    engine::Application::SetPersistentDataPath(folder.path());
    content::BuildMainScene();
    Run(4.0);
    if (!Screen() || Screen()->SlotCount() != 4) return false;
    for (const engine::Transform* child : UIManager::SharedManager()->GameCanvas->transform().children())
        engine::Destroy(&child->gameObject());
    for (int s = 0; s < 4; ++s) {
        DBMyProduct& owned = *Screen()->selectedProductData[static_cast<std::size_t>(s)]->myProduct;
        owned.my_level = 26 + s;
        owned.UpdateDatabase();
        Screen()->LoadSelectedProduct(s);
    }
    Screen()->SetMonths();
    Hud()->SetMonths();
    Run(1.0);
    return Screen()->GetAnimObject(3) != nullptr;
}

// The grown screen for a benchmark, or the benchmark skipped with the reason.
bool GrownScreenOrSkip(benchmark::State& state, const Folder& folder) {
    if (GrownScreen(folder)) return true;
    state.SkipWithError("the parenting screen did not come up with four grown dragons");
    return false;
}

// Everything the full screen has moving at once, kept moving for as long as the benchmark runs.
void Busy() {
    FruitSpawn* thrower =
        Screen()->gameObject().FindDescendant(content::kFruitSpawnName)->GetComponent<FruitSpawn>();
    for (const engine::Template& fruit : thrower->preFruit) {
        engine::GameObject* copy = engine::Instantiate(fruit, nullptr);
        copy->transform().SetPosition(thrower->wayPath.front());
        // Along the low part of the path, far too slowly to ever reach the head.
        engine::Tweens::MovePath(copy->transform(), {thrower->wayPath[1], thrower->wayPath[2]}, 1e7);
        ++FruitSpawn::fruitCounter;
    }
    EmojiSpawner* emoji = Hud()->emojispawner.get();
    emoji->count = 1e9f;
    emoji->delaytime = 0.05f;
    emoji->AssignEmoji("happy");
    for (int bar = 0; bar < 3; ++bar) {
        Hud()->imgProgressBars[static_cast<std::size_t>(bar)]->setFillAmount(0.0f);
        Hud()->StartSequence(Hud()->progressBer(1.0f, 1e-7f, 100.0f, 1, bar));
    }
    Run(1.0);
}

void BM_FullScreenFrame(benchmark::State& state) {
    Folder folder;
    if (!GrownScreenOrSkip(state, folder)) return;
    Busy();
    for (auto _ : state) engine::Engine::Instance().Tick(kFrame);
    state.counters["objects"] = static_cast<double>(engine::Engine::Instance().ObjectCount());
    state.counters["sequences"] = static_cast<double>(engine::Engine::Instance().SequenceCount());
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_FullScreenFrame);

void SwitchOff(engine::GameObject& object) {
    for (const auto& component : object.components()) {
        component->StopAllSequences();
        component->enabled = false;
    }
    for (engine::Transform* child : object.transform().children()) SwitchOff(child->gameObject());
}

void BM_EmptyFrame(benchmark::State& state) {
    Folder folder;
    if (!GrownScreenOrSkip(state, folder)) return;
    Busy();
    for (engine::GameObject* root : engine::Engine::Instance().Roots()) SwitchOff(*root);
    engine::Tweens::Clear();
    engine::Engine::Instance().Tick(kFrame);
    for (auto _ : state) engine::Engine::Instance().Tick(kFrame);
    state.counters["objects"] = static_cast<double>(engine::Engine::Instance().ObjectCount());
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_EmptyFrame);

void BM_Month(benchmark::State& state) {
    Folder folder;
    if (!GrownScreenOrSkip(state, folder)) return;
    for (auto _ : state) {
        state.PauseTiming();
        // Keep the dragons within the years that have questions, and the screen at the question.
        if (Screen()->selectedProductData[0]->myProduct->my_level > 100)
            for (int s = 0; s < 4; ++s) Screen()->selectedProductData[static_cast<std::size_t>(s)]->myProduct->my_level = 26 + s;
        if (app::ReadAdvert().shown) app::PressAdvertClose();
        Run(0.1);
        Hud()->btnFruitPlusButton->Click();
        for (int i = 0; i < 600 && !Hud()->answerPanel->activeInHierarchy(); ++i)
            engine::Engine::Instance().Tick(kFrame);
        if (!Hud()->answerPanel->activeInHierarchy()) {
            state.SkipWithError("no question came");
            break;
        }
        state.ResumeTiming();
        Hud()->btnAnswers[0]->Click();
        engine::Engine::Instance().Tick(0.5);  // the care values are written half a second after the press
        state.PauseTiming();
        Run(2.0);  // the bars
        state.ResumeTiming();
    }
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_Month)->Unit(benchmark::kMicrosecond);

void BM_MonthDirect(benchmark::State& state) {
    Folder folder;
    if (!GrownScreenOrSkip(state, folder)) return;
    std::vector<int> dragons, fighters;
    for (int s = 0; s < 4; ++s) {
        dragons.push_back(Screen()->selectedProductData[static_cast<std::size_t>(s)]->myProduct->my_productid);
        fighters.push_back(Screen()->selectedProductData[static_cast<std::size_t>(s)]->myFighter.my_fighterid);
    }
    engine::ProcessState::ResetAll();  // the game's connections close; the file is the installed one
    sqlite3* db = nullptr;
    sqlite3_open_v2((std::filesystem::path(folder.path()) / "scores.sqlite").c_str(), &db, SQLITE_OPEN_READWRITE,
                    nullptr);
    sqlite3_stmt* product = nullptr;
    sqlite3_prepare_v2(db,
                       "UPDATE my_product SET productid = ?, screenid = ?, my_name = ?, time_stamp = ?, my_level = ?, "
                       "my_tier = ?, my_pieces = ?, cost = ?, c1 = ?, c2 = ?, c3 = ?, c4 = ?, c5 = ?, c6 = ?, c7 = ?, "
                       "c8 = ?, c9 = ? WHERE my_productid = ?",
                       -1, &product, nullptr);
    sqlite3_stmt* fighter = nullptr;
    sqlite3_prepare_v2(db, "UPDATE my_fighter SET fighter_level = ?, power = ?, attack = ?, defence = ?, health = ?, "
                           "speed = ? WHERE my_fighterid = ?",
                       -1, &fighter, nullptr);
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_prepare_v2(db, "BEGIN", -1, &begin, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    auto step = [](sqlite3_stmt* st) {
        sqlite3_step(st);
        sqlite3_reset(st);
    };
    auto writeProduct = [&](int id, int level, const char* emotions) {
        sqlite3_bind_int(product, 1, 2358);
        sqlite3_bind_int(product, 2, 1);
        sqlite3_bind_text(product, 3, "Emberling", -1, SQLITE_STATIC);
        sqlite3_bind_int(product, 4, 1798000000);
        sqlite3_bind_int(product, 5, level);
        sqlite3_bind_int(product, 6, 0);
        sqlite3_bind_int(product, 7, 0);
        sqlite3_bind_text(product, 8, "0", -1, SQLITE_STATIC);
        sqlite3_bind_text(product, 9, "0,1", -1, SQLITE_STATIC);
        sqlite3_bind_text(product, 10, "4", -1, SQLITE_STATIC);
        sqlite3_bind_text(product, 11, emotions, -1, SQLITE_STATIC);
        for (int c = 12; c <= 17; ++c) sqlite3_bind_text(product, c, "0", -1, SQLITE_STATIC);
        sqlite3_bind_int(product, 18, id);
        step(product);
    };
    int month = 26;
    for (auto _ : state) {
        ++month;
        for (std::size_t s = 0; s < dragons.size(); ++s) {
            step(begin);
            writeProduct(dragons[s], month, "10,20,30");
            if (month % 12 == 0) {
                for (int c = 1; c <= 6; ++c) sqlite3_bind_int(fighter, c, month / 12 + c);
                sqlite3_bind_int(fighter, 7, fighters[s]);
                step(fighter);
            }
            step(commit);
        }
        writeProduct(dragons[0], month, "12,18,33");
    }
    for (sqlite3_stmt* st : {product, fighter, begin, commit}) sqlite3_finalize(st);
    sqlite3_close(db);
}
BENCHMARK(BM_MonthDirect)->Unit(benchmark::kMicrosecond);

}  // namespace
