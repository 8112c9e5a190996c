/*
 * Drives the engine frame by frame through Engine::Instance().Tick and checks which component
 * callbacks run, in what order, and what becomes of objects that are created, hidden, reparented
 * or destroyed. Recorder components append "id.Callback" to one shared list, which the tests
 * compare whole or count entries in. The list is emptied before each test and again inside tests
 * wherever only the next frame matters. Components that need to throw, count or create objects are
 * declared inside the test that uses them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/FatalError.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace {

using engine::Engine;
using engine::GameObject;

// Kept outside the components so that an OnDestroy entry can still be read once its component is
// gone.
std::vector<std::string> calls;

struct Recorder : engine::Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void Awake() override { calls.push_back(id + ".Awake"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void FixedUpdate() override { calls.push_back(id + ".FixedUpdate"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

struct EngineTest : ::testing::Test {
    testing_support::TempDataDir dir;
    // The list outlives a test, so entries from the previous one would otherwise show up in this
    // one's comparisons.
    void SetUp() override { calls.clear(); }
    // The default frame of 1/60 s is shorter than the 0.02 s physics step, so a single default
    // Tick on a fresh clock records no FixedUpdate.
    void Tick(double dt = 1.0 / 60) { Engine::Instance().Tick(dt); }
};

TEST_F(EngineTest, LifecycleRunsInItsStatedOrder) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>("a");
    EXPECT_EQ(calls, std::vector<std::string>{"a.Awake"}) << "Awake runs when the component is added";

    calls.clear();
    Tick(0.02);  // exactly one physics step
    // The extra parentheses are needed because the macro would take the commas between the braces
    // as argument separators.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    calls.clear();
    Tick(0.01);  // half a step: no physics this frame
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "a.LateUpdate"})) << "Start runs only once";

    calls.clear();
    engine::Destroy(a);
    EXPECT_TRUE(calls.empty()) << "Destroy is deferred";
    // A frame of zero length is enough to carry out the pending destruction.
    Tick(0.0);
    EXPECT_EQ(calls, std::vector<std::string>{"a.OnDestroy"}) << "a pending object gets no more frames";
}

TEST_F(EngineTest, ObjectCreatedDuringAFrameFirstRunsOnTheNext) {
    struct Spawner : engine::Component {
        void Update() override {
            // Without this flag the second Tick would create another child and put a second Awake
            // in the record.
            if (!spawned) {
                spawned = true;
                GameObject::Create("child")->AddComponent<Recorder>("child");
            }
        }
        bool spawned = false;
    };
    GameObject::Create("spawner")->AddComponent<Spawner>();
    Tick(0.005);  // below a physics step, so the record shows only the per-frame calls
    // Awake runs inside AddComponent, in the middle of the frame; even this frame's LateUpdate
    // pass leaves the new object out.
    EXPECT_EQ(calls, std::vector<std::string>{"child.Awake"});
    calls.clear();
    Tick(0.005);
    EXPECT_EQ(calls, (std::vector<std::string>{"child.Start", "child.Update", "child.LateUpdate"}));
}

TEST_F(EngineTest, PhysicsStepsMatchWholeStepsOfAccumulatedGameTime) {
    struct Counter : engine::Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* c = GameObject::Create("body")->AddComponent<Counter>();
    const double frames[] = {0.013, 0.031, 0.007, 0.02, 0.05, 0.001, 0.019, 0.1, 0.016, 0.0333};
    double total = 0.0;
    for (double dt : frames) {
        Tick(dt);
        total += dt;
        // Whole steps are compared after every frame, so the remainder has to carry over: 0.013 s
        // gives 0 steps, 0.044 s gives 2, and the single 0.1 s frame adds 5 at once (7 to 12). The
        // 1e-9 keeps a quotient that rounding left just under a whole number from losing a step.
        EXPECT_EQ(c->steps, static_cast<int>(total / 0.02 + 1e-9)) << "after " << total << " s";
    }

    engine::Time::timeScale = 0.5;  // physics follows scaled game time, not real time
    int before = c->steps;
    // At half speed 0.08 s becomes 0.04 s of game time, two steps; unscaled it would have been
    // four.
    Tick(0.08);
    EXPECT_EQ(c->steps - before, 2);
}

TEST_F(EngineTest, DestroyTakesChildrenAtTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    GameObject* grandchild = GameObject::Create("grandchild", child);
    grandchild->AddComponent<Recorder>("g");
    GameObject* other = GameObject::Create("other");
    // Ids are taken now because the pointers must not be used after the objects are destroyed,
    // while IsAlive can still be asked about an id.
    auto parentId = parent->id(), childId = child->id(), grandId = grandchild->id();
    Tick();

    engine::Destroy(parent);
    EXPECT_TRUE(Engine::Instance().IsAlive(grandId)) << "still there until the frame ends";
    // The pending mark reaches the whole subtree at once, although removal waits for the end of
    // the frame.
    EXPECT_TRUE(grandchild->destroyPending());
    calls.clear();
    Tick();
    EXPECT_FALSE(Engine::Instance().IsAlive(parentId));
    EXPECT_FALSE(Engine::Instance().IsAlive(childId));
    EXPECT_FALSE(Engine::Instance().IsAlive(grandId));
    EXPECT_TRUE(Engine::Instance().IsAlive(other->id()));
    EXPECT_EQ(calls, std::vector<std::string>{"g.OnDestroy"}) << "a pending object gets no more frames";
}

TEST_F(EngineTest, ComponentsAddedFromOnDestroyAreTornDownWithTheirObject) {
    struct Mourner : engine::Component {
        void OnDestroy() override {
            // These are added while the object is already being torn down, so a teardown that
            // covered only the components present at its start would miss their OnDestroy.
            for (int i = 0; i < 16; ++i) gameObject().AddComponent<Recorder>("late");
        }
    };
    GameObject* nest = GameObject::Create("Nest");
    nest->AddComponent<Mourner>();
    Tick();
    engine::Destroy(nest);
    calls.clear();
    Tick();
    int awoken = 0, destroyed = 0;
    for (auto& c : calls) {
        awoken += c == "late.Awake";
        destroyed += c == "late.OnDestroy";
    }
    EXPECT_EQ(awoken, 16);
    EXPECT_EQ(destroyed, 16) << "every component that woke is told it goes";
}

TEST_F(EngineTest, ExceptionInOneUpdateIsLoggedAndTheFrameGoesOn) {
    struct Faulty : engine::Component {
        void Update() override { throw std::runtime_error("egg cracked wrongly"); }
    };
    testing_support::LogCapture captured;
    GameObject* bad = GameObject::Create("Egg");
    bad->AddComponent<Faulty>();
    // Added after Faulty on the same object, so it shows that the exception skips neither the
    // object's remaining components nor, through "later", the objects that follow.
    bad->AddComponent<Recorder>("sameObject");
    GameObject::Create("later")->AddComponent<Recorder>("later");
    Tick();
    Tick();
    const std::vector<std::string> errors = captured.Lines(engine::LogLevel::Error);

    // Two frames give two errors: a component that threw is called again on the next frame. The
    // assertion stops the test here because the entries are indexed below.
    ASSERT_EQ(errors.size(), 2u);
    // The search is case-sensitive and the exception says "egg", so this match has to come from
    // the object's name.
    EXPECT_NE(errors[0].find("Egg"), std::string::npos);
    EXPECT_NE(errors[0].find("egg cracked wrongly"), std::string::npos);
    int laterUpdates = 0, sameUpdates = 0;
    for (auto& c : calls) {
        laterUpdates += c == "later.Update";
        sameUpdates += c == "sameObject.Update";
    }
    EXPECT_EQ(laterUpdates, 2);
    EXPECT_EQ(sameUpdates, 2);
}

TEST_F(EngineTest, AFatalErrorIsKeptForTheFrontEndAndAnOrdinaryOneIsNot) {
    struct BrokenInstall : engine::Component {
        void Awake() override { throw engine::FatalError("scores.sqlite: file is not a database"); }
    };
    struct Clumsy : engine::Component {
        void Start() override { throw std::runtime_error("dropped the fruit"); }
    };
    GameObject::Create("Clumsy")->AddComponent<Clumsy>();
    Tick();
    EXPECT_FALSE(Engine::Instance().FatalMessage());

    // Awake throws during AddComponent, so the message is there without a Tick and the exception
    // does not reach the test body.
    GameObject::Create("Store")->AddComponent<BrokenInstall>();
    GameObject::Create("Store2")->AddComponent<BrokenInstall>();
    ASSERT_TRUE(Engine::Instance().FatalMessage());
    EXPECT_EQ(*Engine::Instance().FatalMessage(), "scores.sqlite: file is not a database");
    Engine::Instance().Clear();
    EXPECT_FALSE(Engine::Instance().FatalMessage());
}

TEST_F(EngineTest, InactiveObjectsGetNoFramesAndFindingLooksBelow) {
    GameObject* root = GameObject::Create("root");
    GameObject* hidden = GameObject::Create("hidden", root);
    hidden->AddComponent<Recorder>("hidden");
    Tick();
    hidden->SetActive(false);
    calls.clear();
    Tick();
    EXPECT_TRUE(calls.empty());
    // The search skips inactive objects unless true is passed; Transform's Find by name below sees
    // them either way.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
    EXPECT_EQ(root->transform().Find("hidden"), &hidden->transform());
}

TEST_F(EngineTest, WorldPositionFollowsParents) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().localPosition = {1, 2, 3};
    parent->transform().localScale = glm::vec3(2.0f);
    GameObject* child = GameObject::Create("child", parent);
    child->transform().localPosition = {1, 0, 0};
    glm::vec3 p = child->transform().position();
    // The parent's scale applies to the child's offset before its position is added: 1 + 2 * 1 = 3
    // for x, 2 + 2 * 0 = 2 for y.
    EXPECT_FLOAT_EQ(p.x, 3.0f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
    // SetPosition takes world coordinates, so under this parent the local x has to become (0 - 1)
    // / 2 = -0.5.
    child->transform().SetPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(child->transform().position().x, 0.0f);
    EXPECT_FALSE(parent->transform().SetParent(&child->transform())) << "a cycle is refused";
}

TEST_F(EngineTest, InstantiateBuildsATemplateUnderAParent) {
    // The builder creates the whole subtree under the parent it is given and returns its root,
    // which Instantiate hands back.
    engine::Template panel{"Panel", [](GameObject* parent) {
                               GameObject* root = GameObject::Create("Panel", parent);
                               GameObject::Create("Button", root);
                               return root;
                           }};
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* copy = engine::Instantiate(panel, canvas);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), canvas);
    EXPECT_NE(copy->transform().Find("Button"), nullptr);
    // A template with nothing filled in yields null, so callers have to check the result.
    EXPECT_EQ(engine::Instantiate(engine::Template{}, canvas), nullptr);
}

}  // namespace
