/*
 * Builds the slots' models from the collection and derives the rest of the screen from slot 0's
 * level. Start works out the places, fills and trims the slots and loads them. Later,
 * UpdateProductLevel hands a new level to LevelUpEvolve, whose callback refreshes what depends on
 * it. LoadSelectedProduct has to run before SetMonths, because the age is worked out from the
 * stage it stores in currentAgeLevel. When no question is found, SetNextProduct waits and
 * SetNewProduct then swaps this screen for a new one. The blinking eyes and the egg's shake run
 * beside this on their own timing.
 */
#include "play/ParentingChoice.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Camera.h"
#include "engine/DebugLog.h"
#include "engine/Engine.h"
#include "engine/Material.h"
#include "engine/Narration.h"
#include "engine/Prefs.h"
#include "engine/ProcessState.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "model/DecimalText.h"
#include "model/LevelUpEvolve.h"
#include "model/Objects.h"
#include "play/CameraPinchZoom.h"
#include "play/EnvironmentManager.h"
#include "play/GameUIManager.h"
#include "play/ProductAnimation.h"
#include "play/SpeakerPanel.h"
#include "services/FacebookManager.h"
#include "services/TagManager.h"
#include "startup/AppDelegate.h"
#include "startup/Constants.h"
#include "startup/Panel.h"
#include "startup/UIManager.h"
#include "store/DBProductInfo.h"

namespace {
engine::Ref<ParentingChoice> sharedInstance;
engine::ResetHook resetParentingChoice([] { sharedInstance = {}; });

// A month number 1 to 12 for any whole count of months, the remainder's sign taken from the dividend.
int WrapMonth(int m) {
    // In C++ -1 % 12 is -1, so adding 12 gives 11; 12 and 0 both leave 0 and become 12, and 13
    // becomes 1.
    m %= 12;
    if (m <= 0) m += 12;
    return m;
}

int MyLevel(const std::shared_ptr<ProductData>& d) { return d && d->myProduct ? d->myProduct->my_level : 0; }

// A slot without a dragon reads as 0, the same value as an egg, so callers that need to tell them
// apart check the data too.
int Stage(const std::shared_ptr<ProductData>& d) {
    return d && d->myProduct ? static_cast<int>(Objects::ProductAgeLevel(*d->myProduct)) : 0;
}

void Place(engine::GameObject* object, const glm::vec3& at, const engine::GameObject* like) {
    if (!object) return;
    object->transform().localPosition = at;
    if (like) {
        object->transform().localRotation = like->transform().localRotation;
        object->transform().localScale = like->transform().localScale;
    }
}

// Clearing the reference as well lets this run twice on one slot, as happens when RemoveFromParent
// is followed by OnDestroy.
void DestroyRef(engine::Ref<engine::GameObject>& ref) {
    if (ref) engine::Destroy(ref.get());
    ref = {};
}

// The dragon a slot shows. Slot 0 is the selected dragon (the one whose care values the HUD shows and whose
// kind the replacement resets); the other slots show the rest of the collection in order.
std::shared_ptr<ProductData> DragonForSlot(int slot) {
    AppDelegate* app = AppDelegate::SharedManager();
    if (!app) return nullptr;
    std::shared_ptr<ProductData> selected = ProductData::GetSelectedProductData();
    if (slot == 0) return selected;
    int seen = 0;
    for (const auto& dragon : app->allProductData) {
        // Compared by pointer, so the selected dragon has to be the very object held in the
        // collection or it would show twice. With A, B, C owned and B selected, slot 0 is B, slot
        // 1 is A, slot 2 is C and slot 3 is null.
        if (dragon == selected) continue;
        if (++seen == slot) return dragon;
    }
    return nullptr;
}

}  // namespace

ParentingChoice* ParentingChoice::SharedManager() { return sharedInstance.get(); }

void ParentingChoice::Awake() { sharedInstance = this; }

void ParentingChoice::OnDestroy() {
    // The other slots' models live under the model source, not under this panel; they go with the screen.
    for (int s = 0; s < SlotCount(); ++s) {
        DestroyRef(goNest[static_cast<std::size_t>(s)]);
        DestroyRef(animProduct[static_cast<std::size_t>(s)]);
    }
    // Cleared only while it still points here, since a successor may already have claimed it in
    // Awake.
    if (sharedInstance.get() == this) sharedInstance = {};
}

void ParentingChoice::Start() {
    isBtnFruitPlusEnable = true;
    if (btnPrev) btnPrev->gameObject().SetActive(false);
    if (btnNext) btnNext->gameObject().SetActive(false);
    SetTutorialEggLabel();
    if (btnPrev) btnPrev->AddListener([this] { PrevCallBack(); });
    if (btnNext) btnNext->AddListener([this] { NextCallBack(); });
    // Has to come before StartGame, which places the models with the positions worked out here.
    initialValueSet();
    StartGame();
}

// Takes the authored local positions of the two reference objects as origins and adds one fixed
// offset per slot, slot 0 first. With an egg reference at (1, 2, 3), slot 0's egg stands at (1, 2,
// 10) and slot 1's at (11, 2, 2). A missing reference counts as the origin.
void ParentingChoice::initialValueSet() {
    const glm::vec3 grown = productObject ? productObject->transform().localPosition : glm::vec3(0.0f);
    const glm::vec3 egg = eggObject ? eggObject->transform().localPosition : glm::vec3(0.0f);
    productPos = {grown + glm::vec3(0, 0, 7), grown + glm::vec3(10, 0, 3), grown + glm::vec3(-10, 0, 3),
                  grown + glm::vec3(0, -0.8f, -10.5f)};
    EggPos = {egg + glm::vec3(0, 0, 7), egg + glm::vec3(10, 0, -1), egg + glm::vec3(-10, 0, -1),
              egg + glm::vec3(0, -0.8f, -10.5f)};
}

void ParentingChoice::StartGame() {
    // Without the start-up singleton there is no collection to show (a scene built without one).
    if (!AppDelegate::SharedManager()) {
        animProduct.clear();
        return;
    }
    // A catalogue or a collection with fewer dragons than places shows fewer places.
    const auto& catalogue = DBProductInfo::GetAllProductInfo();
    if (animProduct.size() > catalogue.size()) animProduct.resize(catalogue.size());
    // The per-slot arrays hold kMaxSlots entries and are indexed by slot number, so the list may
    // never be longer than that.
    if (animProduct.size() > static_cast<std::size_t>(kMaxSlots)) animProduct.resize(kMaxSlots);
    Log::L(fmt::format("anim lenght is........{}", SlotCount()));
    // Creates any missing dragons first; the next trim then counts what is really owned. Four
    // authored places with a catalogue of two kinds become two here, and one if only one dragon
    // exists afterwards.
    for (int s = 0; s < SlotCount(); ++s) SetNewProduct(s);
    AppDelegate* app = AppDelegate::SharedManager();
    const std::size_t owned = app ? app->allProductData.size() : 0;
    if (animProduct.size() > owned) animProduct.resize(owned);
    for (int s = 0; s < SlotCount(); ++s) LoadSelectedProduct(s);
    if (SlotCount() == 0) return;
    SetMonths();
    SetNextPreButton();
    LoadSpeakerPanel();
    LoadTutorialHands();
    // A grown main dragon whose questions ran out before the last screen could replace it: replace it now,
    // as its level-up would have, rather than wait for a question that will never come.
    if (!currentQuestionData && Stage(selectedProductData[0]) != 0 && selectedProductData[0] &&
        Objects::ProductLevel(*selectedProductData[0]) >= 1)
        StartSequence(SetNextProduct(0));
}

// Makes sure the catalogue row's kind is owned and returns its data: an owned dragon is returned
// untouched, otherwise one is created and looked up again. A row outside the catalogue gives null.
// The overload without arguments does something else: it replaces the whole screen.
std::shared_ptr<ProductData> ParentingChoice::SetNewProduct(int animProductNo) {
    const auto& catalogue = DBProductInfo::GetAllProductInfo();
    if (animProductNo < 0 || animProductNo >= static_cast<int>(catalogue.size())) return nullptr;
    const int kind = catalogue[static_cast<std::size_t>(animProductNo)].productid;
    if (auto owned = ProductData::GetProductDataForProductId(kind)) return owned;
    ProductData::CreateProductInDatabase(kind, true, 1, "");
    return ProductData::GetProductDataForProductId(kind);
}

// Rebuilds one slot from the current collection: the old nest and model are destroyed, a new model
// is made, and it is placed by stage. Stage 0 is an egg with a nest, any other stage a hatched
// dragon with blinking eyes. A slot without a dragon returns early and keeps the model and stage
// it had.
void ParentingChoice::LoadSelectedProduct(int s) {
    if (s < 0 || s >= SlotCount()) return;
    const auto slot = static_cast<std::size_t>(s);
    selectedProductData[slot] = DragonForSlot(s);
    const std::shared_ptr<ProductData>& d = selectedProductData[slot];
    if (!d || !d->myProduct) return;
    const int stage = Stage(d);
    DestroyRef(goNest[slot]);
    DestroyRef(animProduct[slot]);
    ProductAnimation* models = ProductAnimation::SharedManager();
    animProduct[slot] = models ? models->GetAnimObject(*d, static_cast<bool>(productObject)) : nullptr;
    if (stage != 0) {
        if (myGameUIManager) myGameUIManager->SwitchPlusButtonAndParameters(true);
        Place(animProduct[slot].get(), productPos[slot], productObject.get());
        AddEyeAnimation(s);
    } else {
        if (s == 0 && myGameUIManager) {
            myGameUIManager->SwitchPlusButtonAndParameters(false);
            if (myGameUIManager->questionPanelObject) myGameUIManager->questionPanelObject->SetActive(false);
        }
        goNest[slot] = models ? models->GetEggNest() : nullptr;
        Place(goNest[slot].get(), EggPos[slot], eggObject.get());
        Place(animProduct[slot].get(), EggPos[slot], eggObject.get());
        // FixedUpdate moves slot 0's egg alone, so the rest position is slot 0's whichever slot is
        // being loaded.
        eggObjectStartPos = EggPos[0];
        // At level 3 the egg's age is 0 and it stays unmarked; from level 4 it gets a crack map
        // and a shake.
        if (d->myProduct->my_level > 3) SetEggAnimObject(s);
    }
    currentAgeLevel[slot] = stage;
    // LoadTutorialHands adds a hand for a hatched dragon only when there is none, so one left over
    // from the egg would keep its old place.
    if (stage != 0 && tutorialHandObj) RemoveTutorialHands();
    camChangeRand();
}

void ParentingChoice::SetMonths() {
    const std::shared_ptr<ProductData>& d = selectedProductData[0];
    if (!d || !d->myProduct) return;
    const int start = d->myProduct->startingMonth
                          ? model_text::ReadDecimal(*d->myProduct->startingMonth).value_or(1)
                          : 1;
    // The starting month belongs to level 3. A start of 11 at level 5 gives 13, wrapped to 1, with
    // 12 as the previous month and 2 as the next. A missing or unreadable start counts as 1.
    const int m = WrapMonth(start + d->myProduct->my_level - 3);
    currentMonth = m;
    previousMonth = WrapMonth(m - 1);
    nextMonth = WrapMonth(m + 1);
    // The age comes first because the question lookup uses it, and the month above has to be set
    // before both the question and the environment.
    SetCurrentAge(0);
    SetQuestionData();
    SetEnvironment();
}

void ParentingChoice::SetCurrentAge(int s) {
    if (s < 0 || s >= kMaxSlots) return;
    const int level = MyLevel(selectedProductData[static_cast<std::size_t>(s)]);
    // Egg months count from level 3 and hatched months from level 12: an egg at level 8 is 5, a
    // hatched dragon at level 14 is 2.
    currentAge = currentAgeLevel[static_cast<std::size_t>(s)] == 0 ? level - 3 : level - 12;
}

// Refreshes slot 0's age before writing it: an egg at level 5 reads "Egg Age 2 months", a hatched
// dragon at level 13 "Age 1 month". An age of 0 also takes the singular.
void ParentingChoice::SetCurrentAge(engine::Text* txtAge) {
    SetCurrentAge(0);
    if (!txtAge) return;
    txtAge->text = fmt::format("{}{} {}", currentAgeLevel[0] != 0 ? "Age " : "Egg Age ", currentAge,
                               currentAge > 1 ? "months" : "month");
}

void ParentingChoice::SetQuestionData() {
    const std::shared_ptr<ProductData>& d = selectedProductData[0];
    if (!d) return;
    const int level = Objects::ProductLevel(*d);
    // Below level 1 the previous question stays as it is, which is why callers that look for a
    // missing question also check the level.
    if (level <= 0) return;
    // A question for the coming month of age wins; the calendar month with the level is the
    // fallback. If both fail the pointer is null, which is the signal to replace the dragon.
    currentQuestionData = QuestionData::GetQuesionDataAge(currentAge + 1);
    if (!currentQuestionData) currentQuestionData = QuestionData::GetQuesionDataMonthLevel(currentMonth, level);
}

EnvironmentId ParentingChoice::EnvironmentForMonth(int month) {
    static constexpr EnvironmentId kByMonth[12] = {
        EnvironmentId::Valentine, EnvironmentId::Valentine, EnvironmentId::Easter, EnvironmentId::Easter,
        EnvironmentId::Cinco,     EnvironmentId::Cinco,     EnvironmentId::Normal, EnvironmentId::Normal,
        EnvironmentId::Halloween, EnvironmentId::Halloween, EnvironmentId::Winter, EnvironmentId::Winter};
    if (month < 1 || month > 12) return EnvironmentId::NullEnvironment;
    return kByMonth[month - 1];
}

void ParentingChoice::SetEnvironment() {
    if (currentMonth >= 1 && currentMonth <= 12) currentEnvironment = EnvironmentForMonth(currentMonth);
    AppDelegate* app = AppDelegate::SharedManager();
    if (!app || app->selectedEnvironment == currentEnvironment) return;
    // Stored before the reload, so a later call for the same month returns at the check above
    // instead of rebuilding every slot again.
    app->selectedEnvironment = currentEnvironment;
    for (int s = 0; s < SlotCount(); ++s) LoadSelectedProduct(s);
    if (EnvironmentManager* environments = EnvironmentManager::SharedManager())
        environments->LoadEnvironment(app->selectedEnvironment);
}

int ParentingChoice::CrackMapIndex(int myLevel, int eggTotal) const {
    // An egg whose level is 12 less its total months is at its first month and takes map 0: level
    // 6 with a total of 6. Otherwise level 4 takes map 0, level 7 map 3 and level 11 map 7, the
    // last of eight.
    const int index = 12 - myLevel == eggTotal ? 0 : myLevel - 4;
    // An egg of more months than the maps were drawn for keeps to the maps there are.
    const int last = std::max(0, static_cast<int>(normalMaps.size()) - 1);
    return std::clamp(index, 0, last);
}

void ParentingChoice::SetEggAnimObject(int s) {
    if (s < 0 || s >= SlotCount()) return;
    const auto slot = static_cast<std::size_t>(s);
    const std::shared_ptr<ProductData>& d = selectedProductData[slot];
    if (!d || !d->myProduct || Stage(d) != 0) return;
    const int index = CrackMapIndex(d->myProduct->my_level, TagManager::GetEggTotalLevel());
    // The map goes on the renderer of the model's first child; without a child, a renderer or maps
    // the egg keeps its look but still shakes.
    if (engine::GameObject* egg = animProduct[slot].get(); egg && egg->transform().childCount() > 0 &&
                                                            !normalMaps.empty()) {
        if (auto* renderer = egg->transform().GetChild(0)->gameObject().GetComponent<engine::Renderer>()) {
            if (engine::Material* material = renderer->material())
                material->SetTexture("_BumpMap", normalMaps[static_cast<std::size_t>(index)]);
            eggRenderer = renderer;
        }
    }
    // Restarts a full second of shaking, even when one is already under way.
    shakeActive = true;
    timeRemaining = 1.0f;
}

void ParentingChoice::FixedUpdate() {
    // Stage -1, a slot not loaded yet, is turned away here as well as a hatched one.
    if (currentAgeLevel[0] != 0 || animProduct.empty() || !animProduct[0]) return;
    engine::Transform& egg = animProduct[0]->transform();
    if (shakeActive && timeRemaining > 0.0f) {
        timeRemaining -= static_cast<float>(engine::Time::fixedDeltaTime);
        const float swing = std::sin(static_cast<float>(engine::Time::time) * shakeSpeed) * shakeAmmount;
        // The same swing on x and z rocks the egg along a diagonal. Each step starts from the
        // stored rest position, not the last one, so no drift builds up and the egg returns
        // exactly when the time runs out.
        egg.localPosition = {eggObjectStartPos.x + swing, eggObjectStartPos.y, eggObjectStartPos.z + swing};
    } else {
        egg.localPosition = eggObjectStartPos;
    }
}

// Answers for hatched slots, and GetEggAnimObject for eggs, so for a loaded slot one of the two
// returns null. Both go by the stage stored at the last load, not by the dragon's present level.
engine::GameObject* ParentingChoice::GetAnimObject(int s) const {
    if (s < 0 || s >= SlotCount() || currentAgeLevel[static_cast<std::size_t>(s)] == 0) return nullptr;
    return animProduct[static_cast<std::size_t>(s)].get();
}

engine::GameObject* ParentingChoice::GetEggAnimObject(int s) const {
    if (s < 0 || s >= SlotCount() || currentAgeLevel[static_cast<std::size_t>(s)] != 0) return nullptr;
    return animProduct[static_cast<std::size_t>(s)].get();
}

void ParentingChoice::SetObjectAnimation(int s) {
    if (s < 0 || s >= SlotCount()) return;
    if (ProductAnimation* models = ProductAnimation::SharedManager())
        models->SetAnimation(animProduct[static_cast<std::size_t>(s)].get(), AnimationType::Walk);
}

namespace {
void GiveEyes(engine::GameObject* model, const std::string& path) {
    if (!model) return;
    auto* mesh = model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (!mesh) return;
    // When no material loads from the path, the mesh keeps the one it has.
    if (auto material = engine::Resources::Load<engine::Material>(path)) mesh->setSharedMaterial(material);
}
}  // namespace

// Puts the current eye image on the new model at once and restarts the cycle. The old sequence is
// stopped first, because two running together would both advance imageIndex.
void ParentingChoice::AddEyeAnimation(int s) {
    if (eyeSequence) StopSequence(eyeSequence);
    if (s >= 0 && s < SlotCount()) GiveEyes(animProduct[static_cast<std::size_t>(s)].get(), GetImagePath(s));
    eyeSequence = StartSequence(ChangeTexture());
}

engine::Sequence ParentingChoice::ChangeTexture() {
    // The wait comes before the image with the same number. Image 1 goes on after 0.5 seconds,
    // image 2 follows 0.1 later, image 3 0.03 after that and image 4 0.01 after that, so image 4
    // stays until the next round.
    co_await engine::Wait(GetAnimTime());
    for (int s = 0; s < SlotCount(); ++s)
        if (currentAgeLevel[static_cast<std::size_t>(s)] != 0)
            GiveEyes(animProduct[static_cast<std::size_t>(s)].get(), GetImagePath(s));
    ++imageIndex;
    if (imageIndex == 5) imageIndex = 1;
    // Each image is its own sequence, so the handle is renewed here to let AddEyeAnimation and
    // RemoveFromParent stop the one now waiting.
    eyeSequence = StartSequence(ChangeTexture());
}

std::string ParentingChoice::GetImagePath(int s) const {
    if (s < 0 || s >= kMaxSlots) return {};
    const std::shared_ptr<ProductData>& d = selectedProductData[static_cast<std::size_t>(s)];
    if (!d) return {};
    const int kind = d->productInfo.productid;
    // For kind 7 with image 2 this gives "Animal/7/7", then the stage's suffix, then "_2".
    return fmt::format("Animal/{}/{}{}_{}", kind, kind, Objects::ProductAgeSuffix(Stage(d)), imageIndex);
}

float ParentingChoice::GetAnimTime() const {
    switch (imageIndex) {
        case 1: return 0.5f;
        case 2: return 0.1f;
        case 3: return 0.03f;
        case 4: return 0.01f;
        default: return 1.0f;
    }
}

// Picks a new camera target whenever a slot is loaded, so after several loads in a row the last
// draw stands. A repeat is drawn again once, which makes the same place twice running rarer but
// still possible.
void ParentingChoice::camChangeRand() {
    int a = engine::Random::Range(0, 4);
    if (a == prevRand) a = engine::Random::Range(0, 4);
    prevRand = a;
    engine::Camera* camera = engine::Camera::main();
    CameraPinchZoom* orbit = camera ? camera->GetComponent<CameraPinchZoom>() : nullptr;
    // Without a camera to glide there is nothing to move; the draw still counts.
    if (!orbit || orbit->cameraPos.empty()) return;
    const auto i = static_cast<std::size_t>(a);
    // The target is offset from the first camera position, not the present one: a draw of 2 adds
    // 30 to x, takes 2 from z and adds a random height.
    orbit->targetCampos = orbit->cameraPos[0] + glm::vec3(static_cast<float>(xposArray[i]),
                                                          engine::Random::Range(-5.0f, 15.0f),
                                                          static_cast<float>(zposArray[i]));
    orbit->autoCamEnabled = true;
}

void ParentingChoice::UpdateProductLevel(int updatedLevel, int s) {
    if (s < 0 || s >= SlotCount() || !selectedProductData[static_cast<std::size_t>(s)]) return;
    // The callback brings only success or failure, so the slot has to be noted before the level-up
    // starts.
    selectedAnimProductNo = s;
    LevelUpEvolve::LevelUp(*selectedProductData[static_cast<std::size_t>(s)], updatedLevel,
                           [this](bool ok) { LevelUpSuccess(ok); });
}

void ParentingChoice::LevelUpSuccess(bool isSuccess) {
    if (!isSuccess) return;
    const int slot = selectedAnimProductNo;
    // Held as a copy because LoadSelectedProduct below assigns this slot's entry anew while the
    // dragon is still in use.
    const std::shared_ptr<ProductData> d = selectedProductData[static_cast<std::size_t>(slot)];
    if (!d || !d->myProduct) return;
    FacebookManager::GetInstance().LogProductLevelUp(d->myProduct->my_level);
    // The model is rebuilt only at levels such as 12, 24 and 36. This has to precede SetMonths,
    // which would otherwise work out the age from the old stage.
    if (d->myProduct->my_level % 12 == 0) {
        LoadSelectedProduct(slot);
        FacebookManager::GetInstance().LogProductAgeUp(Objects::ProductLevel(*d));
    }
    if (slot == 0) {
        SetMonths();
        // Comes before the speaker panel, which hides the label again when it has a line to say.
        SetTutorialEggLabel();
        LoadSpeakerPanel();
        LoadTutorialHands();
    }
    // Ends any shake the reloads above started; FixedUpdate then sets the egg back at rest.
    shakeActive = false;
    if (!currentQuestionData && Objects::ProductLevel(*d) >= 1) StartSequence(SetNextProduct(slot));
}

engine::Sequence ParentingChoice::SetNextProduct(int s) {
    isBtnFruitPlusEnable = false;
    // Several slots can run out of questions during the same wait, so the message is given once.
    if (!replacing_) engine::Narration::Say("No questions are left for this dragon; the next one comes soon.");
    replacing_ = true;
    co_await engine::Wait(3.5);
    AppDelegate* app = AppDelegate::SharedManager();
    const auto& catalogue = DBProductInfo::GetAllProductInfo();
    if (!app || catalogue.empty()) co_return;
    const int rows = static_cast<int>(catalogue.size());
    // Moves to the next catalogue row and wraps at the end: with 5 rows, 3 becomes 4 and 4 becomes
    // 0.
    app->selectedProductIndex = app->selectedProductIndex < rows - 1 ? app->selectedProductIndex + 1 : 0;
    const int k = app->selectedProductIndex + s;
    // A level-up of a later place can point past the catalogue's end; there is no kind there to reset.
    if (k >= 0 && k < rows)
        if (auto owned = ProductData::GetProductDataForProductId(catalogue[static_cast<std::size_t>(k)].productid))
            owned->RemoveProductData();
    // Has to stay last, since it stops this component's sequences and destroys its object. For
    // slot 0 the kind just removed is the one it creates afresh.
    SetNewProduct();
}

void ParentingChoice::SetNewProduct() {
    AppDelegate* app = AppDelegate::SharedManager();
    const auto& catalogue = DBProductInfo::GetAllProductInfo();
    if (!app || catalogue.empty()) return;
    const int index = std::clamp(app->selectedProductIndex, 0, static_cast<int>(catalogue.size()) - 1);
    const DBProductInfo& kind = catalogue[static_cast<std::size_t>(index)];
    std::shared_ptr<ProductData> dragon = ProductData::GetProductDataForProductId(kind.productid);
    if (!dragon) {
        ProductData::CreateProductInDatabase(kind.productid, true, 1, "");
        dragon = ProductData::GetProductDataForProductId(kind.productid);
        engine::Narration::Say("A new egg: " + kind.product_name.value_or(std::to_string(kind.productid)));
    }
    // Stored before the new panel loads, because that screen asks for the selected dragon as it
    // starts.
    if (dragon && dragon->myProduct) engine::Prefs::SetInt(Constants::SelectedMyProductId, dragon->myProduct->my_productid);
    RemoveFromParent(0);
    if (UIManager* ui = UIManager::SharedManager()) ui->LoadStorePanel(Panel::ParentingChoice);
}

void ParentingChoice::PrevCallBack() {
    AppDelegate* app = AppDelegate::SharedManager();
    // Stepping stops at either end of the catalogue instead of wrapping as SetNextProduct does.
    if (!app || app->selectedProductIndex <= 0) return;
    --app->selectedProductIndex;
    SetNewProduct();
}

void ParentingChoice::NextCallBack() {
    AppDelegate* app = AppDelegate::SharedManager();
    if (!app || app->selectedProductIndex >= static_cast<int>(DBProductInfo::GetAllProductInfo().size()) - 1) return;
    ++app->selectedProductIndex;
    SetNewProduct();
}

void ParentingChoice::SetNextPreButton() {
    if (btnPrev) btnPrev->gameObject().SetActive(false);
    if (btnNext) btnNext->gameObject().SetActive(false);
}

// Tears the screen down, destroying only the given slot's models itself; OnDestroy takes the
// others. The shared pointer is let go at once, so SharedManager() gives null until a successor
// wakes.
void ParentingChoice::RemoveFromParent(int s) {
    if (eyeSequence) StopSequence(eyeSequence);
    eyeSequence = {};
    if (s >= 0 && s < kMaxSlots) DestroyRef(goNest[static_cast<std::size_t>(s)]);
    RemoveTutorialHands();
    StopAllSequences();
    if (s >= 0 && s < SlotCount()) DestroyRef(animProduct[static_cast<std::size_t>(s)]);
    engine::Destroy(&gameObject());
    if (sharedInstance.get() == this) sharedInstance = {};
}

// The welcome falls on the first egg month, 12 less the total: level 3 for nine months, 6 for six
// and 9 for three. An egg of nine months then gets the second line at 6 and the third at 9; one of
// six gets the third at 9.
std::pair<std::string, std::string> ParentingChoice::SpeakerLine(int m, int eggTotal) {
    static const std::string kWelcome = "Welcome young trainers!You got an Dragon egg!";
    if (m == 3) return {kWelcome, "3"};
    if (m == 6 && eggTotal == 6) return {kWelcome, "3"};
    if (m == 6 && eggTotal == 9) return {"Oh! 6 more months?", "4"};
    if (m == 9 && eggTotal == 3) return {kWelcome, "3"};
    if (m == 9 && (eggTotal == 6 || eggTotal == 9)) return {"Hey, Can you sense the presence in egg!", "5"};
    return {};
}

void ParentingChoice::LoadSpeakerPanel() {
    const auto [line, animation] = SpeakerLine(MyLevel(selectedProductData[0]), TagManager::GetEggTotalLevel());
    if (line.empty()) return;
    // The egg label gives way to the speaker and returns through SpeakerRemoveCallBack if slot 0
    // is still an egg.
    if (imgTutorialEgg) imgTutorialEgg->gameObject().SetActive(false);
    UIManager* ui = UIManager::SharedManager();
    engine::GameObject* panel = ui ? ui->LoadStorePanel(Panel::SpeakerPanel) : nullptr;
    if (SpeakerPanel* speaker = panel ? panel->GetComponent<SpeakerPanel>() : nullptr)
        speaker->AssignValue(line, animation);
}

void ParentingChoice::SpeakerRemoveCallBack() { SetTutorialEggLabel(); }

void ParentingChoice::SetTutorialEggLabel() {
    if (imgTutorialEgg) imgTutorialEgg->gameObject().SetActive(currentAgeLevel[0] == 0);
}

// Relies on the age and stage already being current. A hatched dragon keeps the hand at the feed
// button up to age 1, so level 13 still shows it and level 14 removes it. An egg gets a new hand
// on every call, placed as the template has it.
void ParentingChoice::LoadTutorialHands() {
    if (currentAgeLevel[0] != 0) {
        if (currentAge > 1) {
            RemoveTutorialHands();
            return;
        }
        if (!tutorialHandObj) {
            tutorialHandObj = engine::Instantiate(tutorialHandTemplate, &gameObject());
            if (tutorialHandObj && feedHandObject) {
                tutorialHandObj->transform().localPosition = feedHandObject->transform().localPosition;
                tutorialHandObj->transform().localRotation = feedHandObject->transform().localRotation;
                tutorialHandObj->transform().localScale = feedHandObject->transform().localScale;
            }
            handAtFeed_ = true;
        }
        return;
    }
    RemoveTutorialHands();
    tutorialHandObj = engine::Instantiate(tutorialHandTemplate, &gameObject());
    handAtFeed_ = false;
}

void ParentingChoice::RemoveTutorialHands() {
    if (!tutorialHandObj) return;
    engine::Destroy(tutorialHandObj.get());
    tutorialHandObj = {};
}
