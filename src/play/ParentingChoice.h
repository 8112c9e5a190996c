#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Sequence.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "model/ProductData.h"
#include "model/QuestionData.h"
#include "startup/EnvironmentId.h"

class GameUIManager;

// The controller of the parenting screen. Slot 0 holds the main dragon, whose age and calendar month drive
// the whole screen: the month's question, the environment, the egg's cracks and shake, the dialogue panel
// and the tutorial hand. The other slots show the next dragons of the collection. At most one lives at a
// time; it is reached through SharedManager() from creation until it tears itself down.
class ParentingChoice : public engine::Component {
public:
    static constexpr int kMaxSlots = 4;

    static ParentingChoice* SharedManager();

    std::array<int, kMaxSlots> currentAgeLevel{-1, -1, -1, -1};
    std::array<std::shared_ptr<ProductData>, kMaxSlots> selectedProductData;
    engine::Ref<engine::GameObject> productObject;
    engine::Ref<engine::GameObject> eggObject;
    std::array<engine::Ref<engine::GameObject>, kMaxSlots> goNest;
    // Its length, as authored, is the number of slots on show (cut down when the catalogue or the collection
    // has fewer dragons).
    std::vector<engine::Ref<engine::GameObject>> animProduct;
    std::array<glm::vec3, kMaxSlots> productPos{};
    std::array<glm::vec3, kMaxSlots> EggPos{};
    int selectedAnimProductNo = 0;
    engine::Ref<engine::Button> btnPrev;
    engine::Ref<engine::Button> btnNext;
    int currentAge = 1;
    int currentMonth = 2;
    int previousMonth = 1;
    int nextMonth = 3;
    glm::vec3 eggObjectStartPos{0.0f};
    float shakeSpeed = 45.0f;
    float shakeAmmount = 0.1f;
    bool shakeActive = false;
    float timeRemaining = 1.0f;
    std::vector<std::string> normalMaps;  // crack-map texture names, at least eight
    engine::Ref<engine::Renderer> eggRenderer;
    EnvironmentId currentEnvironment = EnvironmentId::Winter;
    std::shared_ptr<QuestionData> currentQuestionData;
    engine::Template tutorialHandTemplate;
    engine::Ref<engine::GameObject> tutorialHandObj;
    engine::Ref<GameUIManager> myGameUIManager;
    engine::Ref<engine::GameObject> feedHandObject;
    int imageIndex = 1;
    engine::SequenceHandle eyeSequence;
    bool isBtnFruitPlusEnable = true;
    engine::Ref<engine::Image> imgTutorialEgg;
    std::array<int, 4> xposArray{-60, 0, 30, 15};
    std::array<int, 4> zposArray{25, 10, -2, -5};
    int prevRand = 0;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    int SlotCount() const { return static_cast<int>(animProduct.size()); }

    void initialValueSet();
    void StartGame();
    std::shared_ptr<ProductData> SetNewProduct(int animProductNo);
    void LoadSelectedProduct(int animProductNo);
    void SetMonths();
    void SetCurrentAge(int animProductNo);
    void SetCurrentAge(engine::Text* txtAge);
    void SetQuestionData();
    std::shared_ptr<QuestionData> GetCurrentQuestionData() const { return currentQuestionData; }
    void SetEnvironment();
    void SetEggAnimObject(int animProductNo);
    engine::GameObject* GetAnimObject(int animProductNo) const;
    engine::GameObject* GetEggAnimObject(int animProductNo) const;
    void SetObjectAnimation(int animProductNo);
    void AddEyeAnimation(int animProductNo);
    engine::Sequence ChangeTexture();
    std::string GetImagePath(int animProductNo) const;
    float GetAnimTime() const;
    void camChangeRand();
    void UpdateProductLevel(int updatedLevel, int animProductNo);
    void LevelUpSuccess(bool isSuccess);
    engine::Sequence SetNextProduct(int animProductNo);
    void SetNewProduct();
    void PrevCallBack();
    void NextCallBack();
    void SetNextPreButton();
    void RemoveFromParent(int animProductNo);
    void LoadSpeakerPanel();
    void SpeakerRemoveCallBack();
    void SetTutorialEggLabel();
    void LoadTutorialHands();
    void RemoveTutorialHands();

    // The crack map an egg of `my_level` months shows, for `eggTotal` months in all, within the authored maps.
    int CrackMapIndex(int myLevel, int eggTotal) const;
    // The speaker's line and figure animation for slot 0's age `m` with `eggTotal` egg months; empty when
    // the age calls for none.
    static std::pair<std::string, std::string> SpeakerLine(int m, int eggTotal);
    static EnvironmentId EnvironmentForMonth(int month);
    // True while the screen is being replaced by the next dragon (the feed button stays off).
    bool replacing() const { return replacing_; }
    // The tutorial hand points at the feed button (true) or at the egg (false); meaningful while on show.
    bool handAtFeedButton() const { return handAtFeed_; }

private:
    bool replacing_ = false;
    bool handAtFeed_ = false;
};
