/*
 * Builds the parenting screen, the dialogue panel, the gift panel and the floating label, each
 * offered as a template: a name plus a function that creates the object tree under a given parent.
 * Nothing is created until that function runs. A builder creates objects through the small helpers
 * and wires the results into the controlling components as it goes. Fruit, emoji, gifts and the
 * tutorial hand are templates nested inside, handed over for later use.
 */
#include "content/ParentingPanel.h"

#include <string>

#include "content/AssetNames.h"
#include "content/MainScene.h"
#include "content/NamedMaterial.h"
#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SkeletalAnimation.h"
#include "engine/Text.h"
#include "play/EmojiSpawner.h"
#include "play/FloatingText.h"
#include "play/FruitSpawn.h"
#include "play/Fruit_Script.h"
#include "play/GameUIManager.h"
#include "play/ParentingChoice.h"
#include "play/ParentingItemGiver.h"
#include "play/SpeakerPanel.h"

namespace content {
namespace {

namespace A = assets;
using engine::GameObject;

GameObject* Child(const char* name, GameObject* parent) { return GameObject::Create(name, parent); }

engine::Text* Label(const char* name, GameObject* parent, int fontSize = 24) {
    auto* text = Child(name, parent)->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    return text;
}

engine::Image* Picture(const char* name, GameObject* parent, const std::string& sprite) {
    auto* image = Child(name, parent)->AddComponent<engine::Image>();
    image->sprite = sprite;
    return image;
}

// The picture and the button share one object, so a caller that needs the object, to add an
// animator or a label, reaches it through the button's gameObject().
engine::Button* PressArea(const char* name, GameObject* parent, const std::string& sprite) {
    GameObject* object = Child(name, parent);
    object->AddComponent<engine::Image>()->sprite = sprite;
    return object->AddComponent<engine::Button>();
}

engine::Template TutorialHand() {
    return engine::Template{kTutorialHandName, [](GameObject* parent) {
        GameObject* hand = GameObject::Create(kTutorialHandName, parent);
        hand->AddComponent<engine::Image>()->sprite = A::UiPicture("tutorial_hand");
        // Where it points at the egg: just below the main place.
        hand->transform().localPosition = {40.0f, -120.0f, 0.0f};
        return hand;
    }};
}

engine::Template FruitTemplate(const std::string& fruit) {
    // The finished name is captured by value because the template outlives this call and the
    // `fruit` reference.
    const std::string name = A::Fruit(fruit);
    return engine::Template{name, [name](GameObject* parent) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform().localScale = glm::vec3(0.2f);
        // The material is looked up when a fruit is made, not when the template is. All fruits of
        // one name therefore draw with the same registered material, and a change to it shows on
        // each of them.
        object->AddComponent<engine::Renderer>()->setSharedMaterial(NamedMaterial(name));
        // Height 3.0 lies between the third point of kFruitPath (y 1.6) and the last (y 9.0), so
        // the path reaches it on its final stretch. Keep the two in step when either changes.
        object->AddComponent<Fruit_Script>()->destroyingYPos = 3.0f;
        return object;
    }};
}

engine::Template EmojiTemplate() {
    return engine::Template{"Emoji", [](GameObject* parent) {
        GameObject* object = GameObject::Create("Emoji", parent);
        object->AddComponent<engine::SpriteRenderer>()->sortingOrder = 10;
        return object;
    }};
}

engine::Template GiftTemplate(const std::string& gift) {
    // One string serves as template name, object name and sprite.
    const std::string name = A::UiPicture(gift);
    return engine::Template{name, [name](GameObject* parent) {
        GameObject* object = GameObject::Create(name, parent);
        object->AddComponent<engine::SpriteRenderer>()->sprite = name;
        return object;
    }};
}

std::vector<EmojiInfo> EmojiEntries() {
    std::vector<EmojiInfo> entries;
    // The index is cast straight to EmojiState, so the states must be numbered from 0 without
    // gaps. Entry i then describes state i.
    for (int i = 0; i < kEmojiStateCount; ++i) {
        const std::string state = EmojiStateName(static_cast<EmojiState>(i));
        EmojiInfo info;
        info.Name = state;
        info.spriteEmoji = A::EmojiPicture(state);
        // A clip registered with the other sounds is shared. A state without one gets a clip of
        // its own with the same name and a length of 1.0, so each entry ends up with exactly one
        // clip and no empty pointer.
        if (auto clip = engine::Resources::Load<engine::AudioClip>(A::EmojiSound(state)))
            info.audioEmojis.push_back(clip);
        else
            info.audioEmojis.push_back(std::make_shared<engine::AudioClip>(engine::AudioClip{A::EmojiSound(state), 1.0}));
        entries.push_back(std::move(info));
    }
    return entries;
}

GameObject* BuildParentingPanel(GameObject* parent) {
    GameObject* panel = GameObject::Create(kParentingPanelName, parent);
    // The controller starts before the HUD: the HUD's start reads the months and slot 0.
    auto* screen = panel->AddComponent<ParentingChoice>();
    auto* hud = panel->AddComponent<GameUIManager>();
    screen->myGameUIManager = hud;

    GameObject* productObject = Child("ProductObject", panel);
    productObject->transform().localPosition = kProductObjectPosition;
    GameObject* eggObject = Child("EggObject", panel);
    eggObject->transform().localPosition = kEggObjectPosition;
    screen->productObject = productObject;
    screen->eggObject = eggObject;
    // One default entry per slot, so that indices 0 to 3 exist before anything is placed in them.
    for (int s = 0; s < kParentingSlots; ++s) screen->animProduct.emplace_back();
    // Crack maps are numbered from 1 but the list counts from 0: normalMaps[0] is CrackMap(1).
    for (int i = 1; i <= A::kCrackMaps; ++i) screen->normalMaps.push_back(A::CrackMap(i));
    screen->tutorialHandTemplate = TutorialHand();

    GameObject* ui = Child(kHudName, panel);
    // The hand that points at the feed button sits beside it.
    GameObject* feedHand = Child("FeedHandPlace", ui);
    feedHand->transform().localPosition = {260.0f, -300.0f, 0.0f};
    feedHand->transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    screen->feedHandObject = feedHand;

    GameObject* months = Child("Months", ui);
    // The order is previous, current, next, so index 1 is the current month, with the larger type.
    // Braced initialisers run left to right, so the labels are also created in that order.
    hud->txtMonths = {Label("PreviousMonth", months, 20), Label("CurrentMonth", months, 30),
                      Label("NextMonth", months, 20)};
    hud->txtAge = Label("AgeText", ui, 26);

    engine::Button* feed = PressArea(kFeedButtonName, ui, A::UiPicture("feed_button"));
    // The animator sits on the button's own object, beside its image, and not on the HUD.
    feed->gameObject().AddComponent<engine::Animator>()->currentState = "Idle";
    hud->btnFruitPlusButton = feed;

    GameObject* parameters = Child(kParameterPanelName, ui);
    const char* bars[3] = {"HappinessBar", "HealthBar", "ObedienceBar"};
    const char* values[3] = {"HappinessText", "HealthText", "ObedienceText"};
    // Bar i and text i belong to the same value: 0 happiness, 1 health, 2 obedience. Both name
    // arrays must keep the same order.
    for (std::size_t i = 0; i < 3; ++i) {
        hud->imgProgressBars[i] = Picture(bars[i], parameters, A::UiPicture("bar"));
        hud->txtProgressbersText[i] = Label(values[i], parameters, 20);
    }
    hud->parameterPanel = parameters;
    hud->progressberspeed = 0.01f;

    GameObject* questionTitle = Child("QuestionTitle", ui);
    questionTitle->AddComponent<engine::Image>()->sprite = A::UiPicture("question_title");
    hud->questionPanelObject = questionTitle;

    GameObject* answers = Child(kAnswerPanelName, ui);
    hud->txtQuestext = Label("QuestionText", answers, 26);
    const char* answerNames[3] = {"Answer0", "Answer1", "Answer2"};
    for (std::size_t i = 0; i < 3; ++i) {
        // Button i and label i form one answer. The three labels share the name "Text" and differ
        // by their parent button, so use hud->txtAnsText to tell them apart rather than a search
        // by name.
        engine::Button* button = PressArea(answerNames[i], answers, A::UiPicture("answer_button"));
        hud->btnAnswers[i] = button;
        hud->txtAnsText[i] = Label("Text", &button->gameObject(), 22);
    }
    // Hidden once its children are built and wired. The question title is a sibling under the HUD,
    // not a child of this panel, so this call does not hide it.
    answers->SetActive(false);
    hud->answerPanel = answers;

    hud->btnEggClick = PressArea(kEggTapAreaName, ui, A::UiPicture("egg_tap_area"));
    screen->imgTutorialEgg = Picture("TutorialEgg", ui, A::UiPicture("tutorial_egg"));
    engine::Button* prev = PressArea("PrevButton", ui, A::UiPicture("prev"));
    engine::Button* next = PressArea("NextButton", ui, A::UiPicture("next"));
    screen->btnPrev = prev;
    screen->btnNext = next;

    GameObject* thrower = Child(kFruitSpawnName, panel);
    auto* fruit = thrower->AddComponent<FruitSpawn>();
    for (const char* name : kFruitNames) fruit->preFruit.push_back(FruitTemplate(name));
    int n = 0;
    // The points are named PathPoint0 to PathPoint3 and added in the order of flight. They are
    // placed with SetPosition, not localPosition, because kFruitPath gives places in the scene and
    // not offsets from the thrower.
    for (const glm::vec3& at : kFruitPath) {
        GameObject* point = GameObject::Create("PathPoint" + std::to_string(n++), thrower);
        point->transform().SetPosition(at);
        fruit->pathPoint.emplace_back(point);
    }
    fruit->duration = kFruitFlightSeconds;
    fruit->spawnPos = {0.0f, 60.0f, 7.0f};

    auto* emoji = Child(kEmojiSpawnerName, panel)->AddComponent<EmojiSpawner>();
    emoji->emojiStartPos = {0.0f, 4.0f, 7.0f};
    emoji->count = 6.0f;
    emoji->delaytime = 0.08f;
    emoji->lifeTime = 0.5f;
    emoji->emojiTemplate = EmojiTemplate();
    // The sounds are looked up here, while the panel is being built, so register them before the
    // template runs if the shared clips are wanted.
    emoji->emojiDatas = EmojiEntries();
    hud->emojispawner = emoji;
    return panel;
}

GameObject* BuildSpeakerPanel(GameObject* parent) {
    GameObject* panel = GameObject::Create(kSpeakerPanelName, parent);
    panel->AddComponent<engine::Image>()->sprite = A::UiPicture("speaker_panel");
    auto* speaker = panel->AddComponent<SpeakerPanel>();
    // The button goes on the panel's root, next to the background picture, so no separate press
    // area is needed.
    speaker->btnBackground = panel->AddComponent<engine::Button>();
    speaker->lblDescription = Label("Description", panel, 26);
    GameObject* figure = Child("SpeakerFigure", panel);
    auto* skeleton = figure->AddComponent<engine::SkeletalAnimation>();
    skeleton->skeleton = "speaker";
    // The keys are animation names, not indices, and must match those the figure is asked to play.
    skeleton->durations = {{"3", 1.6}, {"4", 1.2}, {"5", 2.0}};
    speaker->speakerFigure = figure;
    return panel;
}

GameObject* BuildItemGiverPanel(GameObject* parent) {
    GameObject* panel = GameObject::Create(kItemGiverPanelName, parent);
    auto* giver = panel->AddComponent<ParentingItemGiver>();
    for (const char* gift : kGiftNames) giver->giftItems.push_back(GiftTemplate(gift));
    // front() needs a non-empty list, so this has to follow the loop. With the present names the
    // first selection is "gift_box".
    giver->selectedItem = giver->giftItems.front();
    return panel;
}

}  // namespace

// In these three templates the name is the same constant the builder gives its root object, so
// template and object can be found under one name.
engine::Template ParentingPanelTemplate() { return {kParentingPanelName, BuildParentingPanel}; }
engine::Template SpeakerPanelTemplate() { return {kSpeakerPanelName, BuildSpeakerPanel}; }
engine::Template ItemGiverPanelTemplate() { return {kItemGiverPanelName, BuildItemGiverPanel}; }

engine::Template FloatingLabelTemplate() {
    return {"FloatingLabel", [](GameObject* parent) {
                GameObject* label = GameObject::Create("FloatingLabel", parent);
                auto* floating = label->AddComponent<FloatingText>();
                // The root carries FloatingText alone; the text and the picture are children that
                // it reaches through these two pointers.
                floating->txt = Label("Text", label, 22);
                floating->img = Picture("Picture", label, A::UiPicture("floating_label"));
                return label;
            }};
}

}  // namespace content
