// Fruit, emoji reactions, the gift dropper and floating labels on the started parenting screen.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "content/ParentingPanel.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "play/EmojiSpawner.h"
#include "play/FloatingText.h"
#include "play/FloatingTextSpawner.h"
#include "play/FruitSpawn.h"
#include "play/Fruit_Script.h"
#include "play/ParentingItemGiver.h"
#include "startup/Panel.h"
#include "startup/UIManager.h"

namespace {

// Exercises what happens around feeding on a screen whose egg has already hatched: emoji
// reactions, thrown fruit, the gift dropper and floating labels. Each test of the fixture acts on
// the live scene, steps game time with Tick and Run, and then reads objects, counters and
// narration lines. The thrower and each fruit share the static FruitSpawn::fruitCounter, and the
// question follows only after that count has run out. A test that makes a fruit by hand must
// therefore set the counter itself.
struct FeedingTest : ScreenTest {
    FeedingTest() { Hatch(); }
    static FruitSpawn* Thrower() {
        return Screen()->gameObject().FindDescendant(content::kFruitSpawnName)->GetComponent<FruitSpawn>();
    }
    static EmojiSpawner* Emoji() { return Hud()->emojispawner.get(); }
    static int EmojisOnShow() {
        int n = 0;
        // A destroyed picture stays among the children until the frame ends, so the ones already
        // going are left out of the count.
        for (const engine::Transform* child : Emoji()->transform().children())
            n += !child->gameObject().destroyPending();
        return n;
    }
};

TEST(EmojiStateTest, OutcomesNameTheirReactionWithTheFirstLetterRaised) {
    // Only the first letter's case is forgiven: "Angry" matches but "HAPPY" does not, and a
    // trailing space is not trimmed. Digits may also pick a state, with "6" and "-1" outside the
    // range. Whatever fails to match falls back to Sad.
    const std::pair<const char*, EmojiState> cases[] = {
        {"happy", EmojiState::Happy}, {"sick", EmojiState::Sick},       {"vomitted", EmojiState::Vomitted},
        {"Angry", EmojiState::Angry}, {"disturbed", EmojiState::Disturbed}, {"HAPPY", EmojiState::Sad},
        {"0", EmojiState::Happy},     {"4", EmojiState::Sick},          {"6", EmojiState::Sad},
        {"gleeful", EmojiState::Sad}, {"", EmojiState::Sad},            {"happy ", EmojiState::Sad},
        {"-1", EmojiState::Sad},
    };
    for (const auto& [outcome, state] : cases)
        EXPECT_EQ(EmojiSpawner::StateForOutcome(outcome), state) << '"' << outcome << '"';
}

TEST_F(FeedingTest, AReactionRainsItsPictureDelayApartAndSaysItself) {
    EmojiSpawner* emoji = Emoji();
    ASSERT_EQ(emoji->emojiDatas.size(), 6u);
    emoji->count = 3;
    emoji->delaytime = 0.1f;
    // Drops the lines said so far, so that the search below sees only those of this reaction.
    Said();
    emoji->AssignEmoji("angry");
    EXPECT_EQ(emoji->myemojistate, EmojiState::Angry);
    EXPECT_EQ(emoji->emojicurrentSprite, emoji->emojiDatas[1].spriteEmoji);
    const std::vector<std::string> said = Said();
    EXPECT_NE(std::find(said.begin(), said.end(), "Reaction: angry"), said.end());
    EXPECT_NE(std::find(said.begin(), said.end(), "Sound: emoji Angry"), said.end());
    // The first picture appears inside AssignEmoji itself, before a frame has passed; only the
    // later ones wait for delaytime.
    EXPECT_EQ(EmojisOnShow(), 1);
    // Frames of 1/60 s: each wait of 0.1 s ends on the seventh frame after it began.
    Run(0.11);
    EXPECT_EQ(EmojisOnShow(), 2);
    // Run rounds to whole frames: 0.11 s and 0.12 s both give seven, so the second picture comes
    // on frame 7 and the third on frame 14.
    Run(0.12);
    EXPECT_EQ(EmojisOnShow(), 3);
    for (const engine::Transform* child : emoji->transform().children()) {
        EXPECT_EQ(child->gameObject().GetComponent<engine::SpriteRenderer>()->sprite, "emoji/Angry");
        EXPECT_NEAR(child->position().z, emoji->emojiStartPos.z, 1e-4);
        EXPECT_LE(std::abs(child->position().x - emoji->emojiStartPos.x), 5.0f + 1e-4f);
    }
    Run(0.1);
    EXPECT_EQ(EmojisOnShow(), 3);  // no fourth, and each lives its half second
    // This ends on frame 35, about 0.58 s after the first picture and 0.47 s after the second, so
    // only the first has outlived its half second.
    Run(0.25);
    EXPECT_EQ(EmojisOnShow(), 2);
    Run(0.3);
    EXPECT_EQ(EmojisOnShow(), 0);
    // An outcome that names nothing shows Sad.
    emoji->AssignEmoji("");
    EXPECT_EQ(emoji->myemojistate, EmojiState::Sad);
    EXPECT_EQ(emoji->emojicurrentSprite, "emoji/Sad");
}

TEST_F(FeedingTest, TheQuestionWaitsForTheLastFruitToVanishAtTheHead) {
    ASSERT_TRUE(Hud()->btnFruitPlusButton->Click());
    Tick();  // the thrower picks the request up
    EXPECT_EQ(FruitSpawn::fruitCounter, 3);
    EXPECT_EQ(Thrower()->totalFruit, 3);  // the first is counted off after its 0.2 s
    // Each fruit vanishes just above the dragon's head.
    engine::GameObject* head = nullptr;
    // The head is found by its tag among the direct children of the main dragon's model.
    for (const engine::Transform* child : Screen()->GetAnimObject(0)->transform().children())
        if (child->gameObject().tag == "PlayerShark") head = &child->gameObject();
    ASSERT_NE(head, nullptr);
    Tick();
    std::vector<Fruit_Script*> fruit;
    for (engine::GameObject* root : engine::Engine::Instance().Roots())
        if (auto* f = root->GetComponent<Fruit_Script>()) fruit.push_back(f);
    ASSERT_FALSE(fruit.empty());
    EXPECT_NEAR(fruit[0]->destroyingYPos, head->transform().position().y + 1.0f, 1e-4);
    // Stays at -1 until the counter runs out, then holds the frame on which that happened.
    int emptiedAt = -1;
    for (int frame = 0; frame < 240; ++frame) {
        Tick();
        // This check comes first and returns because the completion flag is down again once the
        // question is up. If the question came one frame after the last fruit, the flag check
        // below would otherwise fail.
        if (Hud()->answerPanel->activeInHierarchy()) {
            EXPECT_GE(emptiedAt, 0) << "the question came before the last fruit went";
            // The thrower sees the empty sky on the next frame, the HUD on that one or the next.
            EXPECT_GE(frame - emptiedAt, 1);
            EXPECT_LE(frame - emptiedAt, 2);
            return;
        }
        if (emptiedAt >= 0 && frame == emptiedAt + 1) {
            EXPECT_TRUE(FruitSpawn::FruitSpawnComplate);
        }
        // Recorded after the checks above, so the flag is not tested on the emptying frame itself,
        // only before it and on the frame after.
        if (FruitSpawn::fruitCounter <= 0 && emptiedAt < 0) emptiedAt = frame;
        if (emptiedAt < 0) {
            EXPECT_FALSE(FruitSpawn::FruitSpawnComplate);
        }
    }
    ADD_FAILURE() << "no question within four seconds";
}

TEST_F(FeedingTest, AFruitLaunchedAboveTheLimitVanishesOnItsFirstFrame) {
    // The thrower did not launch this fruit, so it is counted by hand; its vanishing then takes
    // the count from 1 to 0.
    FruitSpawn::fruitCounter = 1;
    engine::GameObject* fruit = engine::Instantiate(Thrower()->preFruit[0], nullptr);
    fruit->transform().SetPosition({0.0f, 30.0f, 0.0f});
    // The id is kept because the object is gone after the frame and its pointer must not be used
    // any more.
    const engine::ObjectId id = fruit->id();
    Tick();
    EXPECT_FALSE(engine::Engine::Instance().IsAlive(id));
    EXPECT_EQ(FruitSpawn::fruitCounter, 0);
}

TEST_F(FeedingTest, FruitGrowsFiftyUnitsASecondUpToAHundred) {
    FruitSpawn::fruitCounter = 1;
    engine::GameObject* fruit = engine::Instantiate(Thrower()->preFruit[0], nullptr);
    fruit->transform().SetPosition({0.0f, -50.0f, 0.0f});
    const float start = fruit->transform().localScale.x;
    Tick(0.1);  // starts
    Tick(0.1);
    // Both frames count, the starting one included: 50 units a second over 0.2 s adds 10.
    EXPECT_NEAR(fruit->transform().localScale.x, start + 10.0f, 1e-3);
    // Three more seconds would add 150, well past the limit, so the scale must stop at exactly
    // 100.
    for (int i = 0; i < 30; ++i) Tick(0.1);
    EXPECT_FLOAT_EQ(fruit->transform().localScale.y, 100.0f);
}

TEST_F(FeedingTest, TheGiftDropperFallsShakesAndGoes) {
    engine::GameObject* panel = UIManager::SharedManager()->LoadStorePanel(Panel::ParentingItemGiver);
    ASSERT_NE(panel, nullptr);
    Tick();
    ParentingItemGiver* giver = ParentingItemGiver::sharedManager();
    ASSERT_NE(giver, nullptr);
    const std::string first = giver->selectedItem.name;
    giver->AssignSelectedItemAndSpawn(9);  // past the list: the last choice stays
    EXPECT_EQ(giver->selectedItem.name, first);
    auto gifts = [&] {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* root : engine::Engine::Instance().Roots())
            if (root->name == first && !root->destroyPending()) out.push_back(root);
        return out;
    };
    // The refused index has left exactly one gift in the scene, not a second one beside it.
    ASSERT_EQ(gifts().size(), 1u);
    EXPECT_EQ(gifts()[0]->transform().position(), glm::vec3(0.0f, 20.0f, 0.0f));
    // The gift must last through 59 frames, by which time it has dropped from 20 to about 5; the
    // three frames of the Run below take it just past one second, when it goes.
    for (int i = 0; i < 59; ++i) {
        Tick();
        ASSERT_EQ(gifts().size(), 1u) << engine::Time::time;
    }
    EXPECT_NEAR(gifts()[0]->transform().position().y, 5.0f, 0.1f);
    Run(0.05);
    EXPECT_TRUE(gifts().empty());
    giver->AssignSelectedItemAndSpawn(2);
    EXPECT_EQ(giver->selectedItem.name, giver->giftItems[2].name);
}

TEST_F(FeedingTest, AFloatingLabelShowsOnTheAnimationCanvasForASecond) {
    engine::GameObject* holder = engine::GameObject::Create("Labels");
    auto* spawner = holder->AddComponent<FloatingTextSpawner>();
    spawner->floatingTextTemplate = content::FloatingLabelTemplate();
    FloatingText* label = spawner->Spawn(3, {120.0f, -40.0f});
    ASSERT_NE(label, nullptr);
    label->Assign("+5 foods", "ui/foods");
    EXPECT_EQ(label->txt->text, "+5 foods");
    EXPECT_EQ(label->img->sprite, "ui/foods");
    // The label hangs under the shared animation canvas, not under the spawner's own object.
    EXPECT_EQ(label->gameObject().parent(), UIManager::SharedManager()->AnimationCanvas.get());
    EXPECT_EQ(label->transform().localPosition, glm::vec3(120.0f, -40.0f, 0.0f));
    const engine::ObjectId id = label->gameObject().id();
    Run(0.9);
    EXPECT_TRUE(engine::Engine::Instance().IsAlive(id));
    // The two runs make 54 and 12 frames, so the label's end is pinned between 0.9 s and 1.1 s.
    Run(0.2);
    EXPECT_FALSE(engine::Engine::Instance().IsAlive(id));
}

}  // namespace
