#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "model/QuestionData.h"

class AppDelegate;
class EmojiSpawner;

// The care parameters, in the order of the HUD's bars.
enum class EmotionType { happiness = 0, health = 1, obedient = 2 };

// The parenting screen's heads-up display and the handler of its buttons: the month labels and age, the
// three care bars, the feed button, the question with its answers and the tap area on the egg. Each press
// becomes its month: an egg tap ages the egg, feeding throws the fruit, an answer ages every hatched dragon
// and moves the bars.
class GameUIManager : public engine::Component {
public:
    engine::Ref<engine::Text> txtAge;
    std::array<engine::Ref<engine::Text>, 3> txtMonths;
    engine::Ref<engine::Button> btnFruitPlusButton;
    engine::Ref<engine::GameObject> parameterPanel;
    engine::Ref<engine::GameObject> answerPanel;
    std::array<glm::vec4, 3> parameterchangingColor{glm::vec4(0.30f, 0.80f, 0.35f, 1.0f),
                                                    glm::vec4(0.95f, 0.75f, 0.20f, 1.0f),
                                                    glm::vec4(0.90f, 0.25f, 0.20f, 1.0f)};
    engine::Ref<engine::Text> txtQuestext;
    std::array<engine::Ref<engine::Text>, 3> txtAnsText;
    std::array<engine::Ref<engine::Image>, 3> imgProgressBars;
    std::array<engine::Ref<engine::Text>, 3> txtProgressbersText;
    engine::Ref<engine::Button> btnEggClick;
    float progressberspeed = 0.01f;
    int happinessInitValue = 0;
    int healthInitValue = 0;
    int obedientInitvalue = 0;
    std::array<std::string, 12> monthName{"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    std::vector<int> randAnsNo;
    std::shared_ptr<QuestionData> questionData;
    AppDelegate* appDelegate = nullptr;
    engine::Ref<EmojiSpawner> emojispawner;
    engine::Ref<engine::GameObject> questionPanelObject;
    int lastAdViewMonth = 0;
    // The three answer buttons, by button number (bound to AnswerButton 0, 1, 2).
    std::array<engine::Ref<engine::Button>, 3> btnAnswers;

    void Start() override;
    void Update() override;

    void PlusButtonClick();
    void AnswerButton(int index);
    void EggClickCallBack(int animProductNo);
    void EggUpdateCallBack(int animProductNo);
    void SwitchPlusButtonAndParameters(bool condition);
    void ToggleFruitPlusButton(bool condition);
    void ToggleParameterPanel(bool condition);
    void SetMonths();
    std::string MonthIndexToName(int month) const;
    void SetAnswerRandom();
    void uniqueRandomNumber();
    engine::Sequence WriteParameterValue(float sec, int index);
    void ParameterValuesCheck(int& parameter, int value, int emotiontsIndex);
    engine::Sequence progressBer(float limit, float step, float duration, int direction, int barIndex);
    engine::Sequence btnPlusProcessAndAnimation();
    void ShowInterstitialAdIfEligible();

    // The bar colour for a fill.
    glm::vec4 ColorForFill(float fill) const;
    // Answers the question on show has, up to the three buttons.
    int AnswerCount() const;
    // Bars still moving.
    int barsMoving() const { return barsMoving_; }

private:
    void Recolour(int barIndex);
    void MakeFeedInteractable();
    // A press that reaches a panel already being torn down changes nothing.
    bool PanelGoing() const;
    int barsMoving_ = 0;
    std::string saidMonths_;
};
