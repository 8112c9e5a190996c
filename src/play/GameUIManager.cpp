/*
 * Drives a round of play on the HUD. A feed press raises FruitSpawn's start flag and hides the
 * button; Update waits for the completion flag, then shows the question with its answers shuffled.
 * AnswerButton maps the pressed button back to the answer, brings the button back and starts
 * WriteParameterValue, which levels up the dragons, applies the three values and checks whether an
 * advert is due. Egg taps take a shorter path that levels up without a question. The screen object
 * holds ages, levels and months, while this class keeps its own running copy of the three values.
 */
#include "play/GameUIManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads/MobileAdsManager.h"
#include "engine/Animator.h"
#include "engine/DebugLog.h"
#include "engine/Engine.h"
#include "engine/Narration.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "model/ProductData.h"
#include "play/EmojiSpawner.h"
#include "play/FruitSpawn.h"
#include "play/GameManager.h"
#include "play/ParentingChoice.h"
#include "play/SoundManager.h"
#include "services/FacebookManager.h"
#include "services/Networking.h"
#include "services/TagManager.h"
#include "startup/AppDelegate.h"

namespace {

constexpr const char* kParameterNames[3] = {"Happiness", "Health", "Obedience"};

ParentingChoice* Screen() { return ParentingChoice::SharedManager(); }

SoundManager* Sound() { return SoundManager::SharedManager(); }

// Gives "+5" for 5, "+0" for 0 and "-3" for -3; the minus sign comes with the number.
std::string Signed(int value) { return value >= 0 ? fmt::format("+{}", value) : std::to_string(value); }

}  // namespace

void GameUIManager::Start() {
    appDelegate = AppDelegate::SharedManager();
    // Without a selected product the values already in the three fields are shown.
    if (std::shared_ptr<ProductData> d = ProductData::GetSelectedProductData()) {
        happinessInitValue = d->happiness;
        healthInitValue = d->health;
        obedientInitvalue = d->obedient;
    }
    const int values[3] = {happinessInitValue, healthInitValue, obedientInitvalue};
    for (std::size_t i = 0; i < 3; ++i) {
        if (txtProgressbersText[i]) txtProgressbersText[i]->text = fmt::format("{}%", values[i]);
        // The values are whole percentages while the image takes a fraction: 45 becomes 0.45.
        if (imgProgressBars[i]) imgProgressBars[i]->setFillAmount(static_cast<float>(values[i]) / 100.0f);
        Recolour(static_cast<int>(i));
    }
    if (btnEggClick) btnEggClick->AddListener([this] { EggClickCallBack(0); });
    if (btnFruitPlusButton) btnFruitPlusButton->AddListener([this] { PlusButtonClick(); });
    for (std::size_t i = 0; i < btnAnswers.size(); ++i)
        if (btnAnswers[i]) btnAnswers[i]->AddListener([this, i] { AnswerButton(static_cast<int>(i)); });
    SetMonths();
}

// True when this HUD is being destroyed, when there is no screen, or when the current screen sits
// on another object because this one was replaced. Handlers call it first, and a false result also
// means that Screen() is not null, so they use it unchecked.
bool GameUIManager::PanelGoing() const {
    ParentingChoice* screen = Screen();
    return gameObject().destroyPending() || !screen || &screen->gameObject() != &gameObject() ||
           screen->gameObject().destroyPending();
}

void GameUIManager::Update() {
    if (!FruitSpawn::FruitSpawnComplate) return;
    ParentingChoice* screen = Screen();
    // Lowered before the early return below, so one finished feeding is handled once, with or
    // without a question.
    FruitSpawn::FruitSpawnComplate = false;
    questionData = screen ? screen->GetCurrentQuestionData() : nullptr;
    if (!questionData || !questionData->questionInfo) {
        // A screen that found no question is already on its way to the next dragon: nothing to ask.
        SwitchPlusButtonAndParameters(true);
        return;
    }
    if (SoundManager* sound = Sound()) sound->PlayQuestionAppear();
    ToggleParameterPanel(false);
    if (answerPanel) answerPanel->SetActive(true);
    const std::string question = questionData->questionInfo->question.value_or("");
    if (txtQuestext) txtQuestext->text = question;
    // Must come before the narration, which reads the answers back from the labels filled here.
    SetAnswerRandom();
    engine::Narration::Say("Question: " + question);
    for (int i = 0; i < AnswerCount(); ++i)
        engine::Narration::Say(fmt::format("  answer {}: {}", i, txtAnsText[static_cast<std::size_t>(i)]
                                                                      ? txtAnsText[static_cast<std::size_t>(i)]->text
                                                                      : std::string()));
    // The screen needs no check here: questionData could not be set without it.
    FacebookManager::GetInstance().LogQuestionStartEvent(screen->currentAge + 1);
    SwitchPlusButtonAndParameters(false);
}

void GameUIManager::PlusButtonClick() {
    if (PanelGoing()) return;
    ParentingChoice* screen = Screen();
    screen->RemoveTutorialHands();
    // Age level 0 is an egg, which is not fed; the counter and the reports below still run for it.
    if (screen->currentAgeLevel[0] != 0) StartSequence(btnPlusProcessAndAnimation());
    GameManager::UpdateTotalBattleId();
    // Read after the increment, so the number sent includes this press. Activity is reported up to
    // 15, as in "BattleStart_15".
    const int n = GameManager::getTotalBattleId();
    if (n <= 15) Networking::getInstance().sendUserActivity(fmt::format("BattleStart_{}", n));
    Networking::getInstance().send_unpaid_user_battle_status(1, 0, 0);
}

engine::Sequence GameUIManager::btnPlusProcessAndAnimation() {
    if (SoundManager* sound = Sound()) sound->PlayFeedSFX();
    // FruitSpawn polls this flag in its Update and lowers it when it starts throwing.
    FruitSpawn::FruitSpawnstart = true;
    SwitchPlusButtonAndParameters(false);
    auto* animator = btnFruitPlusButton ? btnFruitPlusButton->GetComponent<engine::Animator>() : nullptr;
    if (animator) animator->SetTrigger("btnClick");
    co_await engine::Wait(0.5);
    if (animator) animator->SetTrigger("btnClick");
    // Hiding the button does not change this setting, so the button can return to view and still
    // refuse presses until MakeFeedInteractable runs.
    if (btnFruitPlusButton) btnFruitPlusButton->interactable = false;
}

// Handles a tap in place 0. A hatched dragon only plays its animation, while an egg gains a level,
// is counted and is reported.
void GameUIManager::EggClickCallBack(int /*animProductNo*/) {
    if (PanelGoing()) return;
    ParentingChoice* screen = Screen();
    if (screen->currentAgeLevel[0] != 0) {
        screen->SetObjectAnimation(0);
        engine::Narration::Say("The dragon walks.");
        return;
    }
    // Told before the month's consequences (a new environment, a greeting), as the player sees it happen.
    const std::shared_ptr<ProductData> d = screen->selectedProductData[0];
    // The level has not been raised yet, so one is added to tell the month about to begin: a
    // stored level of 11 gives 12 and the hatching message.
    const int months = d && d->myProduct ? d->myProduct->my_level + 1 : 0;
    engine::Narration::Say(months >= 12 ? std::string("The egg hatches!")
                                        : fmt::format("The egg cracks (month {} of 12).", months));
    screen->UpdateProductLevel(1, 0);
    // The level-up may have ended the screen (a replacement never starts from an egg, but be sure).
    if (Screen() != screen) return;
    if (SoundManager* sound = Sound()) {
        // Read again after the level-up: a level that is no longer 0 means that the egg has just
        // hatched.
        if (screen->currentAgeLevel[0] != 0) sound->PlayHatchSFX();
        else sound->PlayEggCrackSound();
    }
    screen->SetEggAnimObject(0);
    SetMonths();
    GameManager::UpdateTotalBattleId();
    const int n = GameManager::getTotalBattleId();
    Log::L(fmt::format("In egg Animation Obecject call--> {}", n));
    if (n <= 15) Networking::getInstance().sendUserActivity(fmt::format("Tap_{}", n));
    Networking::getInstance().send_unpaid_user_battle_status(1, 1, 0);
}

// Does for a given place what a tap does for place 0, but without raising the counter or sending
// reports. AnswerButton uses it to move the other eggs along.
void GameUIManager::EggUpdateCallBack(int s) {
    ParentingChoice* screen = Screen();
    if (!screen || s < 0 || s >= screen->SlotCount()) return;
    if (screen->currentAgeLevel[static_cast<std::size_t>(s)] != 0) {
        screen->SetObjectAnimation(s);
        return;
    }
    const std::shared_ptr<ProductData> d = screen->selectedProductData[static_cast<std::size_t>(s)];
    const int months = d && d->myProduct ? d->myProduct->my_level + 1 : 0;
    // Places are counted from 0 in code and from 1 in the narration.
    engine::Narration::Say(months >= 12 ? fmt::format("The egg in place {} hatches!", s + 1)
                                        : fmt::format("The egg in place {} cracks (month {} of 12).", s + 1, months));
    screen->UpdateProductLevel(1, s);
    if (SoundManager* sound = Sound()) {
        if (screen->currentAgeLevel[static_cast<std::size_t>(s)] != 0) sound->PlayHatchSFX();
        else sound->PlayEggCrackSound();
    }
    screen->SetEggAnimObject(s);
}

void GameUIManager::AnswerButton(int index) {
    if (PanelGoing()) return;
    // A button past the question's answers is hidden; a press from code on it has no answer to apply.
    if (index < 0 || index >= static_cast<int>(randAnsNo.size())) return;
    ParentingChoice* screen = Screen();
    if (txtAnsText[static_cast<std::size_t>(index)])
        engine::Narration::Say("You answer: " + txtAnsText[static_cast<std::size_t>(index)]->text);
    // Place 1 moves with each answer, place 2 once the counter is past 18 and place 3 once it is
    // past 26. At a count of 20, places 1 and 2 move and 3 waits.
    for (int s = 1; s < screen->SlotCount(); ++s) {
        if (s == 1) EggUpdateCallBack(1);
        else if (s == 2 && GameManager::getTotalBattleId() > 18) EggUpdateCallBack(2);
        else if (s == 3 && GameManager::getTotalBattleId() > 26) EggUpdateCallBack(3);
    }
    if (SoundManager* sound = Sound()) sound->PlayTapAnswerButton();
    // randAnsNo turns the button's position into the answer's: with {2, 0, 1}, button 0 applies
    // answer 2.
    StartSequence(WriteParameterValue(0.5f, randAnsNo[static_cast<std::size_t>(index)]));
    SwitchPlusButtonAndParameters(true);
    const int n = GameManager::getTotalBattleId();
    if (n <= 15) Networking::getInstance().sendUserActivity(fmt::format("BattleWin_{}", n));
    Networking::getInstance().send_unpaid_user_battle_status(0, 1, 0);
}

// Applies an answer in two stages: the emoji and the level-ups come at once, the value changes
// after the wait. Ending early for want of a valid answer still swaps the panels back, but changes
// no value and does not count towards an advert.
engine::Sequence GameUIManager::WriteParameterValue(float sec, int index) {
    ParentingChoice* screen = Screen();
    if (!screen) co_return;
    questionData = screen->GetCurrentQuestionData();
    if (answerPanel) answerPanel->SetActive(false);
    ToggleParameterPanel(true);
    if (!questionData || !questionData->allAnswerInfo || index < 0 ||
        index >= static_cast<int>(questionData->allAnswerInfo->size()))
        co_return;
    // A copy, so that the values used after the wait do not depend on questionData staying the
    // same.
    const DBAnswerInfo answer = *(*questionData->allAnswerInfo)[static_cast<std::size_t>(index)];
    if (emojispawner) emojispawner->AssignEmoji(answer.outcome.value_or(""));
    // Eggs are passed over here, since they advance through the egg callbacks.
    for (int s = 0; s < screen->SlotCount(); ++s)
        if (screen->currentAgeLevel[static_cast<std::size_t>(s)] != 0) screen->UpdateProductLevel(1, s);
    FacebookManager::GetInstance().LogQuestionEndEvent(screen->currentAge);
    co_await engine::Wait(sec);
    // The product's values and the HUD's own copies are updated separately; the calls below change
    // the copies and move the bars.
    if (std::shared_ptr<ProductData> d = ProductData::GetSelectedProductData())
        d->UpdateEmotionsValue(answer.happiness, answer.health, answer.obedience);
    ParameterValuesCheck(happinessInitValue, answer.happiness, 0);
    ParameterValuesCheck(healthInitValue, answer.health, 1);
    ParameterValuesCheck(obedientInitvalue, answer.obedience, 2);
    SetMonths();
    // Raised before the check, so this answer counts towards the interval.
    ++lastAdViewMonth;
    ShowInterstitialAdIfEligible();
}

// Takes the parameter by reference, so the HUD's running value changes in place. A change that
// would leave the range is refused whole and not cut to fit: 95 with +10 stays 95, while 90 with
// +10 becomes 100.
void GameUIManager::ParameterValuesCheck(int& parameter, int value, int emotiontsIndex) {
    const int a = parameter;
    const auto i = static_cast<std::size_t>(std::clamp(emotiontsIndex, 0, 2));
    ParentingChoice* screen = Screen();
    if ((value >= 0 && a + value > 100) || (value < 0 && a + value < 0)) {
        engine::Narration::Say(fmt::format("{} stays at {}% ({} would leave 0 to 100%)", kParameterNames[i], a,
                                           Signed(value)));
        // No bar moves after a refusal, so progressBer will not enable the feed button and it has
        // to happen here.
        if (screen && screen->isBtnFruitPlusEnable) MakeFeedInteractable();
        return;
    }
    parameter = a + value;
    if (txtProgressbersText[i]) txtProgressbersText[i]->text = fmt::format("{}%", parameter);
    engine::Narration::Say(fmt::format("{} {}% ({})", kParameterNames[i], parameter, Signed(value)));
    StartSequence(progressBer(static_cast<float>(parameter) / 100.0f, progressberspeed, 100.0f, value >= 0 ? 1 : 2,
                              emotiontsIndex));
}

// Moves a bar step by step towards its limit, direction 1 up and 2 down. The last step may pass
// the limit: from 0.50 to 0.55 with a step of 0.02, the bar stops near 0.56. The label already
// shows the exact value.
engine::Sequence GameUIManager::progressBer(float limit, float step, float /*duration*/, int direction, int barIndex) {
    const auto i = static_cast<std::size_t>(std::clamp(barIndex, 0, 2));
    engine::Image* bar = imgProgressBars[i].get();
    ++barsMoving_;
    if (bar && (direction == 1 || direction == 2)) {
        while (imgProgressBars[i]) {
            const float fill = imgProgressBars[i]->fillAmount();
            if (direction == 1 ? fill >= limit : (fill <= 0.0f || fill <= limit)) break;
            co_await engine::Wait(0.008);
            // The image may have been destroyed during the wait, so the reference is checked again
            // before use.
            if (!imgProgressBars[i]) break;
            imgProgressBars[i]->setFillAmount(fill + (direction == 1 ? step : -step));
            Recolour(barIndex);
            // A bar held at its end by the 0-to-1 bound cannot reach a limit past it.
            if (imgProgressBars[i]->fillAmount() == fill) break;
        }
    }
    --barsMoving_;
    // Runs even if the bar was missing or already at its limit, so the feed button does not depend
    // on a visible movement.
    if (ParentingChoice* screen = Screen(); screen && screen->isBtnFruitPlusEnable) MakeFeedInteractable();
}

void GameUIManager::MakeFeedInteractable() {
    if (btnFruitPlusButton) btnFruitPlusButton->interactable = true;
}

glm::vec4 GameUIManager::ColorForFill(float fill) const {
    if (fill >= 0.8f) return parameterchangingColor[0];
    if (fill >= 0.5f) return parameterchangingColor[1];
    return parameterchangingColor[2];
}

void GameUIManager::Recolour(int barIndex) {
    const auto i = static_cast<std::size_t>(std::clamp(barIndex, 0, 2));
    if (imgProgressBars[i]) imgProgressBars[i]->color = ColorForFill(imgProgressBars[i]->fillAmount());
}

void GameUIManager::ShowInterstitialAdIfEligible() {
    const int interval = TagManager::GetInterstitialAdIntervalInMonth();
    Log::F("VelLog: lastAdViewMonth {0}", lastAdViewMonth);
    if (lastAdViewMonth < interval) return;
    MobileAdsManager& ads = MobileAdsManager::GetInstance();
    // Returning here leaves the count as it is, so the advert stays due and is tried again after
    // the next answer.
    if (!ads.IsInterstitialAdAvialable()) {
        engine::Narration::Say("An advert is due; none is ready.");
        return;
    }
    // The callback may run after the HUD has gone, so it holds a reference it can test instead of
    // a bare this.
    engine::Ref<GameUIManager> self(this);
    ads.ShowInterstitial([self] {
        // The count restarts from the callback, not from the request to show the advert.
        if (GameUIManager* hud = self.get()) hud->lastAdViewMonth = 0;
    });
}

void GameUIManager::SwitchPlusButtonAndParameters(bool condition) {
    ToggleFruitPlusButton(condition);
    ToggleParameterPanel(condition);
}

void GameUIManager::ToggleFruitPlusButton(bool condition) {
    // Switches the button's whole object on or off; whether it accepts presses is set apart,
    // through interactable.
    if (btnFruitPlusButton) btnFruitPlusButton->gameObject().SetActive(condition);
}

void GameUIManager::ToggleParameterPanel(bool condition) {
    if (parameterPanel) parameterPanel->SetActive(condition);
}

void GameUIManager::SetMonths() {
    ParentingChoice* screen = Screen();
    if (!screen) return;
    const int months[3] = {screen->previousMonth, screen->currentMonth, screen->nextMonth};
    for (std::size_t i = 0; i < 3; ++i)
        if (txtMonths[i]) txtMonths[i]->text = MonthIndexToName(months[i]);
    // Fills the age label, so it has to run before the text below is put together from it.
    screen->SetCurrentAge(txtAge.get());
    // The labels are read out when they change: the month on show and the age beneath it.
    const std::string shown = MonthIndexToName(screen->currentMonth) + ": " + (txtAge ? txtAge->text : std::string());
    // SetMonths is called from several places, and comparing with the last spoken text keeps an
    // unchanged month and age from being read out again.
    if (shown != saidMonths_) engine::Narration::Say(shown + ".");
    saidMonths_ = shown;
}

std::string GameUIManager::MonthIndexToName(int month) const {
    // Months run from 1 to 12; a number outside that, such as 0 or 13, gives an empty label.
    if (month < 1 || month > 12) return {};
    return monthName[static_cast<std::size_t>(month - 1)];
}

int GameUIManager::AnswerCount() const {
    if (!questionData || !questionData->allAnswerInfo) return 0;
    // Capped at three, the number of answer buttons, so further answers of a question are left
    // out.
    return std::min<int>(3, static_cast<int>(questionData->allAnswerInfo->size()));
}

// Builds a random order of the answer positions by drawing until n different ones are found.
// Repeats are drawn again: 1, 1, 2, 0 gives {1, 2, 0}.
void GameUIManager::uniqueRandomNumber() {
    randAnsNo.clear();
    const int n = AnswerCount();
    // With no answers the list stays empty, which hides the three buttons and makes AnswerButton
    // ignore presses.
    if (n == 0) return;
    int a = engine::Random::Range(0, n);
    while (static_cast<int>(randAnsNo.size()) < n) {
        if (std::find(randAnsNo.begin(), randAnsNo.end(), a) != randAnsNo.end()) a = engine::Random::Range(0, n);
        else randAnsNo.push_back(a);
    }
}

void GameUIManager::SetAnswerRandom() {
    uniqueRandomNumber();
    for (std::size_t i = 0; i < 3; ++i) {
        const bool shown = i < randAnsNo.size();
        // A question with fewer answers shows only the buttons it has.
        if (btnAnswers[i]) btnAnswers[i]->gameObject().SetActive(shown);
        // Also protects the line below: a position in randAnsNo exists only if the question has an
        // answer list.
        if (!shown) continue;
        const DBAnswerInfo* answer = (*questionData->allAnswerInfo)[static_cast<std::size_t>(randAnsNo[i])];
        if (txtAnsText[i]) txtAnsText[i]->text = answer ? answer->answer.value_or("") : "";
    }
}
