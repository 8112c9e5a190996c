/*
 * Checks the panel switcher, which copies a panel from its template under one of two canvases and
 * creates nothing for an id that has no template. One test uses a template list directly; another
 * adds a second switcher and expects the first to stay the shared one. Object counts taken around
 * a call show that a refusal leaves nothing behind.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/MainScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "startup/UIManager.h"
#include "support/TempDataDir.h"

namespace {

using engine::Engine;
using engine::GameObject;

struct UIManagerTest : ::testing::Test {
    testing_support::TempDataDir dir;
    content::MainScene scene;
    void SetUp() override { content::BuildPanelSwitcher(scene); }
    UIManager* Manager() const { return scene.uiManager->GetComponent<UIManager>(); }
};

TEST_F(UIManagerTest, EachPanelOpensUnderItsCanvas) {
    struct Case {
        int id;
        const char* name;  // null: nothing is created
        bool onAnimationCanvas;
    };
    const Case cases[] = {
        {1, content::kParentingPanelName, true},
        {2, content::kItemGiverPanelName, false},
        {3, content::kSpeakerPanelName, false},
        {0, nullptr, false},
        {4, nullptr, false},
        {-1, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Panels opened by earlier cases are still there, so the count is taken anew for each
        // case.
        const std::size_t before = Engine::Instance().ObjectCount();
        // The cast lets ids outside the enumeration through; 0, 4 and -1 must give null.
        GameObject* panel = Manager()->LoadStorePanel(static_cast<Panel>(c.id));
        if (!c.name) {
            EXPECT_EQ(panel, nullptr);
            EXPECT_EQ(Engine::Instance().ObjectCount(), before);
            continue;
        }
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->name, c.name);
        EXPECT_EQ(panel->parent(), c.onAnimationCanvas ? scene.animationCanvas : scene.gameCanvas);
    }
}

TEST_F(UIManagerTest, TemplateListCopiesTheFirstMatchAndNothingWithoutOne) {
    PanelTemplateList list;
    list.allTemplates = {{Panel::SpeakerPanel, content::EmptyObject("first")},
                         {Panel::SpeakerPanel, content::EmptyObject("second")}};

    // A null parent is allowed and leaves the copy at the root.
    GameObject* atRoot = list.LoadTemplate(Panel::SpeakerPanel, nullptr);
    ASSERT_NE(atRoot, nullptr);
    EXPECT_EQ(atRoot->name, "first");
    EXPECT_EQ(atRoot->parent(), nullptr);

    const std::size_t before = Engine::Instance().ObjectCount();
    EXPECT_EQ(list.LoadTemplate(Panel::ParentingChoice, scene.gameCanvas), nullptr);
    EXPECT_EQ(Engine::Instance().ObjectCount(), before);
}

TEST_F(UIManagerTest, SecondSwitcherRemovesItselfAndTheFirstStays) {
    GameObject* second = GameObject::Create("UIManager copy");
    second->AddComponent<UIManager>();
    // Taken before the tick, after which `second` must not be used.
    const engine::ObjectId secondId = second->id();
    EXPECT_EQ(UIManager::SharedManager(), Manager());
    Engine::Instance().Tick(1.0 / 60);
    EXPECT_FALSE(Engine::Instance().IsAlive(secondId));
    EXPECT_TRUE(Engine::Instance().IsAlive(scene.uiManager->id()));
}

}  // namespace
