// The engine's rules that the frame order alone does not show, each as its header states it.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/FatalError.h"
#include "engine/MainThread.h"
#include "engine/Prefs.h"
#include "engine/ProcessState.h"
#include "engine/Time.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace {

using engine::Engine;
using engine::GameObject;

std::vector<std::string> calls;

struct Recorder : engine::Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void Start() override { calls.push_back(id + ".Start"); }
};

struct EngineRulesTest : ::testing::Test {
    testing_support::TempDataDir dir;
    void SetUp() override { calls.clear(); }
    static void Tick(double dt = 1.0 / 60) { Engine::Instance().Tick(dt); }
};

// ProcessState.h: the scene goes first, while everything it ran with is still in place.
TEST_F(EngineRulesTest, AResetTearsTheSceneDownBeforeTheGameAndTheEngineForgetAnything) {
    // A game singleton's reset, registered the latest of all: without phases it would run first of all,
    // while the scene was still up.
    static bool armed = false;
    static std::size_t objectsLeftWhenTheGameReset = 0;
    static engine::ResetHook gameReset([] {
        if (armed) objectsLeftWhenTheGameReset = Engine::Instance().ObjectCount();
    });
    static std::string folderSeen;
    struct SavesOnTheWayOut : engine::Component {
        void OnDestroy() override {
            folderSeen = engine::Application::PersistentDataPath();
            engine::Prefs::SetInt("LastWords", 7);
        }
    };
    const std::string first = dir.path() + "/first", second = dir.path() + "/second";
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(second);
    engine::Application::SetPersistentDataPath(first);
    GameObject::Create("Nest")->AddComponent<SavesOnTheWayOut>();
    Tick();

    armed = true;
    engine::ProcessState::ResetAll();  // the next test begins
    armed = false;
    engine::Application::SetPersistentDataPath(second);

    EXPECT_EQ(objectsLeftWhenTheGameReset, 0u) << "the game's state was reset under a live scene";
    EXPECT_EQ(folderSeen, first) << "OnDestroy ran in its own test's data folder";
    EXPECT_FALSE(engine::Prefs::HasKey("LastWords")) << "the next test's prefs are untouched";
    engine::Prefs::SetInt("Fresh", 1);
    engine::ProcessState::ResetAll();
    engine::Application::SetPersistentDataPath(first);
    EXPECT_EQ(engine::Prefs::GetInt("LastWords"), 7) << "what OnDestroy saved is in its own folder";
    EXPECT_FALSE(engine::Prefs::HasKey("Fresh"));
}

// Sequence.h: a sequence belongs to its component, not to the per-frame calls.
TEST_F(EngineRulesTest, SequencesGoOnWhileTheirObjectIsHiddenOrTheirComponentDisabled) {
    struct Blinker : engine::Component {
        std::vector<std::int64_t> resumedIn;
        engine::Sequence Blink() {
            for (;;) {
                co_await engine::NextFrame();
                resumedIn.push_back(engine::Time::frameCount);
            }
        }
    };
    struct Case {
        const char* what;
        bool hide, disable;
    };
    for (const Case& c : {Case{"hidden object", true, false}, Case{"disabled component", false, true}}) {
        SCOPED_TRACE(c.what);
        GameObject* panel = GameObject::Create("Panel");
        auto* blinker = panel->AddComponent<Blinker>();
        Tick();
        if (c.hide) panel->SetActive(false);
        if (c.disable) blinker->enabled = false;
        blinker->StartSequence(blinker->Blink());  // may be started while off, too
        const std::int64_t from = engine::Time::frameCount;
        Tick();
        Tick();
        EXPECT_EQ(blinker->resumedIn, (std::vector<std::int64_t>{from + 1, from + 2}));
        engine::Destroy(panel);
        Tick();
        EXPECT_EQ(Engine::Instance().SequenceCount(), 0u) << "destroying the object ends it";
    }
}

// Sequence.h: the coroutine's frame keeps its by-value parameters, so what the caller passed may be gone.
TEST_F(EngineRulesTest, ASequenceKeepsItsByValueParametersPastItsFirstWait) {
    struct Speaker : engine::Component {
        std::vector<std::string> said;
        engine::Sequence SayLater(std::string line, std::vector<int> months) {
            co_await engine::Wait(0.1);
            said.push_back(line + " " + std::to_string(months.size()));
        }
    };
    auto* speaker = GameObject::Create("Speaker")->AddComponent<Speaker>();
    {
        auto line = std::make_unique<std::string>("Feed me, it is month");
        std::vector<int> months(12, 1);
        speaker->StartSequence(speaker->SayLater(*line, months));
        line.reset();  // the caller's copies are gone before the wait ends
        months.assign(3, 0);
    }
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_EQ(speaker->said, std::vector<std::string>{"Feed me, it is month 12"});
}

// MainThread.h: a fatal error stops the game wherever on the main thread it is thrown.
TEST_F(EngineRulesTest, AFatalErrorFromPostedWorkStopsTheGameLikeOneFromACallback) {
    testing_support::LogCapture captured;
    std::vector<std::string> ran;
    engine::MainThread::Post([] { throw std::runtime_error("late banner"); });
    engine::MainThread::Post([] { throw engine::FatalError("prefs.sqlite: disk I/O error"); });
    engine::MainThread::Post([&ran] { ran.push_back("the rest of the queue"); });
    Tick();
    ASSERT_TRUE(Engine::Instance().FatalMessage());
    EXPECT_EQ(*Engine::Instance().FatalMessage(), "prefs.sqlite: disk I/O error");
    EXPECT_EQ(ran, std::vector<std::string>{"the rest of the queue"});
    EXPECT_EQ(captured.Lines(engine::LogLevel::Error).size(), 2u) << "both are in the log";
}

// Component.h: the start step walks objects in creation order.
TEST_F(EngineRulesTest, AComponentAddedByAStartStartsInThatStepOnlyOnAnObjectNotYetReached) {
    struct Adder : engine::Component {
        GameObject* later = nullptr;
        void Start() override {
            later->AddComponent<Recorder>("onLaterObject");
            gameObject().AddComponent<Recorder>("onOwnObject");
        }
    };
    struct EarlierAdder : engine::Component {
        GameObject* earlier = nullptr;
        void Start() override { earlier->AddComponent<Recorder>("onEarlierObject"); }
    };
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    GameObject* third = GameObject::Create("third");
    first->AddComponent<Adder>()->later = second;
    third->AddComponent<EarlierAdder>()->earlier = first;
    Tick();
    EXPECT_EQ(calls, std::vector<std::string>{"onLaterObject.Start"});
    calls.clear();
    Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"onOwnObject.Start", "onEarlierObject.Start"}));
}

}  // namespace
