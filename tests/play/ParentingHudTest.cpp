// The HUD of the started parenting screen: care changes and their bars, the answer order, short questions
// and the interstitial between months.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/Random.h"
#include "app/AdvertState.h"
#include "engine/Animator.h"
#include "play/FruitSpawn.h"

namespace {

// Checks the HUD of a hatched dragon: how care values and their bars change, how answers are
// shuffled onto buttons, and how one month runs from the feed button through the question to the
// next ready state. A care change settles the number and its text at once, while the bar follows
// over later frames and the feed button waits for it. Tests therefore check some things straight
// after a call and others only after Run. The answer tests first feed until a question is up,
// because the buttons have nothing to apply before that.
struct HudTest : ScreenTest {
    HudTest() { Hatch(); }
    // The bar's fill, step by step, while it moves (each step 0.008 s or the next frame).
    static std::vector<float> BarSteps(int bar, double seconds) {
        std::vector<float> fills;
        const double until = engine::Time::time + seconds;
        // Takes one sample a frame, so two neighbouring entries differ by what the bar moved in a
        // single frame.
        while (engine::Time::time < until) {
            Tick();
            fills.push_back(Hud()->imgProgressBars[static_cast<std::size_t>(bar)]->fillAmount());
        }
        return fills;
    }
};

TEST_F(HudTest, CareChangesThatWouldLeaveTheRangeAreRefusedWhole) {
    struct Case {
        int start, change;
        int shown;   // value afterwards
        bool moves;  // the bar animates
    };
    // A sum outside 0 to 100 is refused, not clamped: 95 + 10 leaves 95, and 50 + 51 leaves 50.
    // Both ends are allowed, as 0 + 100 and 100 - 100 show, and a change of zero counts as
    // accepted.
    const Case cases[] = {{95, 10, 95, false}, {5, -10, 5, false}, {100, 0, 100, true}, {40, -15, 25, true},
                          {0, 0, 0, true},     {0, 100, 100, true}, {100, -100, 0, true}, {50, 51, 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.change));
        int value = c.start;
        // The value under test is a local variable, so bar and text are set by hand to agree with
        // it before the call.
        Hud()->imgProgressBars[1]->setFillAmount(static_cast<float>(c.start) / 100.0f);
        Hud()->txtProgressbersText[1]->text = std::to_string(c.start) + "%";
        // Switched off first, so that finding it usable later proves that the call, or the end of
        // the bar's movement, switched it on.
        Hud()->btnFruitPlusButton->interactable = false;
        Said();
        Hud()->ParameterValuesCheck(value, c.change, 1);
        EXPECT_EQ(value, c.shown);
        EXPECT_EQ(Hud()->txtProgressbersText[1]->text, std::to_string(c.shown) + "%");
        const std::vector<std::string> said = Said();
        ASSERT_EQ(said.size(), 1u);
        if (!c.moves) {
            // Refused: nothing moves, and the feed button is usable again at once.
            EXPECT_NE(said[0].find("Health stays at"), std::string::npos) << said[0];
            EXPECT_TRUE(Hud()->btnFruitPlusButton->interactable);
            EXPECT_EQ(Hud()->barsMoving(), 0);
        }
        Run(2.0);  // a whole-bar change: a hundred steps, one a frame
        // The bar moves in steps of about 0.01 and may end up to one step past its limit, which
        // the tolerance allows for.
        EXPECT_NEAR(Hud()->imgProgressBars[1]->fillAmount(), std::min(1.0f, c.shown / 100.0f), 0.0101f);
        EXPECT_TRUE(Hud()->btnFruitPlusButton->interactable);
        EXPECT_EQ(Hud()->barsMoving(), 0);
    }
}

TEST_F(HudTest, AFallingBarStepsDownToItsLimitInItsColour) {
    int health = 40;
    Hud()->imgProgressBars[1]->setFillAmount(0.40f);
    Hud()->ParameterValuesCheck(health, -15, 1);
    EXPECT_EQ(Hud()->txtProgressbersText[1]->text, "25%");
    EXPECT_FLOAT_EQ(Hud()->imgProgressBars[1]->fillAmount(), 0.40f);  // the text first, the bar after
    const std::vector<float> fills = BarSteps(1, 0.5);
    ASSERT_FALSE(fills.empty());
    float previous = 0.40f;
    for (float f : fills) {
        EXPECT_LE(f, previous + 1e-6f);
        EXPECT_GE(previous - f, -1e-6f);
        EXPECT_LE(previous - f, Hud()->progressberspeed + 1e-5f);  // one step per frame at most
        previous = f;
    }
    // The bar stops at the first step that reaches or passes 0.25, so it rests at the limit or
    // less than one step below it.
    EXPECT_LE(fills.back(), 0.25f + 1e-5f);
    EXPECT_GT(fills.back(), 0.25f - Hud()->progressberspeed - 1e-5f);
    EXPECT_EQ(Hud()->imgProgressBars[1]->color, Hud()->parameterchangingColor[2]);
}

TEST_F(HudTest, BarColoursByFill) {
    // The limits belong to the higher band: 0.8 still takes the first colour and 0.5 the second.
    const std::pair<float, int> cases[] = {{1.0f, 0}, {0.8f, 0}, {0.79f, 1}, {0.5f, 1}, {0.49f, 2}, {0.0f, 2}};
    for (const auto& [fill, colour] : cases)
        EXPECT_EQ(Hud()->ColorForFill(fill), Hud()->parameterchangingColor[static_cast<std::size_t>(colour)]) << fill;
    // A stored value above 100 shows as itself with a full bar; positive changes are refused, a fall applies.
    int happiness = 105;
    // 105 + 1 is still above 100 and is refused, while 105 - 10 gives 95, back within the range,
    // and is applied.
    Hud()->ParameterValuesCheck(happiness, 1, 0);
    EXPECT_EQ(happiness, 105);
    Hud()->ParameterValuesCheck(happiness, -10, 0);
    EXPECT_EQ(happiness, 95);
}

TEST_F(HudTest, EveryAnswerOrderComesAndEachButtonAppliesItsOwnAnswer) {
    ASSERT_TRUE(FeedUntilQuestion());
    std::set<std::vector<int>> orders;
    // Three answers have six orders. If all are equally likely, the chance that 600 draws miss one
    // is far too small to make the test flicker.
    for (int i = 0; i < 600; ++i) {
        Hud()->uniqueRandomNumber();
        orders.insert(Hud()->randAnsNo);
    }
    EXPECT_EQ(orders.size(), 6u);
    for (const std::vector<int>& order : orders) {
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // Sorting shows that each order holds every answer once, with no duplicate and no gap.
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2}));
    }
    // The buttons show the answers in the drawn order, and button 2 applies the answer written on it.
    Hud()->SetAnswerRandom();
    const auto& answers = *Screen()->currentQuestionData->allAnswerInfo;
    for (std::size_t b = 0; b < 3; ++b)
        EXPECT_EQ(Hud()->txtAnsText[b]->text, answers[static_cast<std::size_t>(Hud()->randAnsNo[b])]->answer.value());
    // The pressed answer, the shown values and the stored happiness are all read before the press,
    // since the press changes the values and moves the month on.
    const DBAnswerInfo& pressed = *answers[static_cast<std::size_t>(Hud()->randAnsNo[2])];
    const int before[3] = {Hud()->happinessInitValue, Hud()->healthInitValue, Hud()->obedientInitvalue};
    const int stored = ProductData::GetSelectedProductData()->happiness;
    Answer(2);
    // The stored happiness takes the plain sum with no range check, unlike the shown values below.
    // From 95, a change of 10 would store 105 and still show 95.
    EXPECT_EQ(ProductData::GetSelectedProductData()->happiness, stored + pressed.happiness);
    const int changes[3] = {pressed.happiness, pressed.health, pressed.obedience};
    const int after[3] = {Hud()->happinessInitValue, Hud()->healthInitValue, Hud()->obedientInitvalue};
    for (int i = 0; i < 3; ++i) {
        const int wanted = before[i] + changes[i];
        EXPECT_EQ(after[i], wanted < 0 || wanted > 100 ? before[i] : wanted) << i;
    }
}

TEST_F(HudTest, AQuestionWithFewerAnswersShowsOnlyItsButtons) {
    // The question is copied so that shortening its answer list leaves the original's list as it
    // was; the two answers themselves are still shared by pointer.
    auto shortQuestion = std::make_shared<QuestionData>(*Screen()->currentQuestionData);
    std::vector<DBAnswerInfo*> two(shortQuestion->allAnswerInfo->begin(), shortQuestion->allAnswerInfo->begin() + 2);
    shortQuestion->allAnswerInfo = two;
    // The short question goes in before the feeding, because the buttons and their order are set
    // up when the question appears.
    Screen()->currentQuestionData = shortQuestion;
    ASSERT_TRUE(FeedUntilQuestion());
    EXPECT_TRUE(Hud()->btnAnswers[0]->gameObject().activeInHierarchy());
    EXPECT_TRUE(Hud()->btnAnswers[1]->gameObject().activeInHierarchy());
    EXPECT_FALSE(Hud()->btnAnswers[2]->gameObject().activeInHierarchy());
    std::vector<int> order = Hud()->randAnsNo;
    std::sort(order.begin(), order.end());
    // The draw covers only the answers there are, so index 2 must not turn up in it.
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    // Pressing the hidden one (from code) reaches nothing; pressing a shown one plays the month.
    EXPECT_FALSE(Hud()->btnAnswers[2]->Click());
    const int level = Screen()->selectedProductData[0]->myProduct->my_level;
    Answer(1);
    EXPECT_EQ(Screen()->selectedProductData[0]->myProduct->my_level, level + 1);
}

TEST_F(HudTest, TheFeedingRunsEggToQuestionToAnsweredAndBackToReady) {
    EXPECT_TRUE(Hud()->btnFruitPlusButton->interactable);
    ASSERT_TRUE(Hud()->btnFruitPlusButton->Click());
    // Feeding: neither the button nor the bars; the hand has gone.
    EXPECT_FALSE(Hud()->btnFruitPlusButton->gameObject().activeInHierarchy());
    EXPECT_FALSE(Hud()->parameterPanel->activeInHierarchy());
    EXPECT_FALSE(Screen()->tutorialHandObj);
    EXPECT_TRUE(Hud()->btnFruitPlusButton->GetComponent<engine::Animator>()->IsTriggerSet("btnClick"));
    Run(0.6);
    EXPECT_FALSE(Hud()->btnFruitPlusButton->interactable);
    // Run(0.6) is exactly 36 frames, so taking 0.6 off the clock gives the time of the press.
    const double fed = engine::Time::time - 0.6;
    while (!Hud()->answerPanel->activeInHierarchy() && engine::Time::time < fed + 5) Tick();
    ASSERT_TRUE(Hud()->answerPanel->activeInHierarchy());
    // The question comes once the last fruit is gone, well within three seconds of the press.
    EXPECT_LT(engine::Time::time - fed, 3.0);
    EXPECT_EQ(FruitSpawn::fruitCounter, 0);
    // The flag that the thrower raised is down again by the time the question shows, so the next
    // feeding cannot start with it already set.
    EXPECT_FALSE(FruitSpawn::FruitSpawnComplate);
    const int level = Screen()->selectedProductData[0]->myProduct->my_level;
    ASSERT_TRUE(Hud()->btnAnswers[0]->Click());
    // Answered: the bars, the button shown but not usable until they end.
    EXPECT_FALSE(Hud()->answerPanel->activeInHierarchy());
    EXPECT_TRUE(Hud()->parameterPanel->activeInHierarchy());
    EXPECT_TRUE(Hud()->btnFruitPlusButton->gameObject().activeInHierarchy());
    // The month has already advanced with the click, but the button stays locked until the bars
    // come to rest, which the 1.5 s below allow for.
    EXPECT_FALSE(Hud()->btnFruitPlusButton->interactable);
    EXPECT_EQ(Screen()->selectedProductData[0]->myProduct->my_level, level + 1);
    Run(1.5);
    EXPECT_TRUE(Hud()->btnFruitPlusButton->interactable);
    EXPECT_EQ(Hud()->txtMonths[0]->text, Hud()->MonthIndexToName(Screen()->previousMonth));
}

TEST_F(HudTest, AnInterstitialIsAskedForAtTheFifthAnswerAndTheCountRestartsWhenItCloses) {
    for (int month = 1; month <= 5; ++month) {
        ASSERT_TRUE(FeedUntilQuestion()) << month;
        Said();
        Hud()->btnAnswers[0]->Click();
        Run(0.6);
        const std::vector<std::string> said = Said();
        // Whether an advert is ready can differ between runs, so either line counts as the HUD
        // having asked for one.
        const bool none = std::count(said.begin(), said.end(), "An advert is due; none is ready.") == 1;
        const bool shown = std::any_of(said.begin(), said.end(),
                                       [](const std::string& s) { return s.rfind("Advert: interstitial shown", 0) == 0; });
        // Months 1 to 4 must bring neither line, and month 5 must bring one.
        EXPECT_EQ(none || shown, month == 5) << month;
        // The field counts the answers since the last closed advert, so it reads 5 here even while
        // the advert is up.
        EXPECT_EQ(Hud()->lastAdViewMonth, month);
        if (month < 5) Run(1.0);
        // Without a shown advert there is nothing to close, so the restart of the count is checked
        // only when one came up.
        if (month == 5 && shown) {
            ASSERT_TRUE(app::PressAdvertClose());
            Run(0.5);
            EXPECT_EQ(Hud()->lastAdViewMonth, 0);
        }
    }
}

}  // namespace
