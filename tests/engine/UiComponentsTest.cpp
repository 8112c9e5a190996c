/*
 * Checks that an image keeps its fill amount between 0 and 1, and when a button press reaches its
 * listeners. The button tests put a button object under a panel, press it by calling Click
 * directly, and compare the return value with what the listeners recorded. Exceptions thrown by
 * listeners are looked for in the captured log.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace {

using engine::GameObject;

struct UiTest : ::testing::Test {
    testing_support::TempDataDir dir;
};

TEST_F(UiTest, ImageFillStaysWithinZeroToOne) {
    auto* bar = GameObject::Create("HealthBar")->AddComponent<engine::Image>();
    struct Case {
        float given;
        float kept;
    };
    // A bar stepped past its limit hands in a little over 1 or under 0.
    for (Case c : {Case{0.25f, 0.25f}, Case{1.0f, 1.0f}, Case{1.013f, 1.0f}, Case{-0.013f, 0.0f}, Case{0.0f, 0.0f},
                   Case{250.0f, 1.0f}, Case{-3.0f, 0.0f}}) {
        bar->setFillAmount(c.given);
        EXPECT_FLOAT_EQ(bar->fillAmount(), c.kept) << "given " << c.given;
    }
}

// The initialisers depend on declaration order: object needs panel as its parent, and button needs
// object. Tests that record their own call order first remove the counting listener added in
// SetUp.
struct ButtonTest : UiTest {
    GameObject* panel = GameObject::Create("Panel");
    GameObject* object = GameObject::Create("btnFruitPlusButton", panel);
    engine::Button* button = object->AddComponent<engine::Button>();
    int presses = 0;
    void SetUp() override { button->AddListener([this] { ++presses; }); }
};

TEST_F(ButtonTest, OnlyAnInteractableButtonOnAnActiveObjectCallsItsListeners) {
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(presses, 1);

    // From here each block switches off one condition, presses and restores it, so a refusal has a
    // single cause. After the four refusals the count must still be 1.
    button->interactable = false;
    EXPECT_FALSE(button->Click());
    button->interactable = true;

    object->SetActive(false);
    EXPECT_FALSE(button->Click());
    object->SetActive(true);

    panel->SetActive(false);
    EXPECT_FALSE(button->Click()) << "a hidden panel hides its buttons";
    panel->SetActive(true);

    button->enabled = false;
    EXPECT_FALSE(button->Click());
    button->enabled = true;

    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(presses, 2);
}

TEST_F(ButtonTest, ThrowingListenerIsLoggedWithTheObjectNameAndTheOthersStillRun) {
    std::vector<std::string> order;
    button->RemoveAllListeners();
    button->AddListener([&] { order.push_back("first"); });
    button->AddListener([&]() { throw std::runtime_error("no question for this month"); });
    button->AddListener([&] { order.push_back("third"); });
    testing_support::LogCapture captured;
    // The result tells whether the press was accepted, not whether each listener succeeded, so it
    // is true although the second one throws.
    const bool reached = button->Click();
    const std::vector<std::string> errors = captured.Lines(engine::LogLevel::Error);

    EXPECT_TRUE(reached);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("btnFruitPlusButton"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("no question for this month"), std::string::npos) << errors[0];
}

TEST_F(ButtonTest, ListenerThatRewiresTheButtonDoesNotDisturbThePressInProgress) {
    button->RemoveAllListeners();
    std::vector<std::string> order;
    button->AddListener([&] {
        order.push_back("old");
        // Clears the listeners during the press: "old second" must still run in this press, while
        // "new" waits for the next one and then runs alone.
        button->RemoveAllListeners();
        button->AddListener([&] { order.push_back("new"); });
    });
    button->AddListener([&] { order.push_back("old second"); });
    button->Click();
    EXPECT_EQ(order, (std::vector<std::string>{"old", "old second"}));
    button->Click();
    EXPECT_EQ(order, (std::vector<std::string>{"old", "old second", "new"}));
}

}  // namespace
