/*
 * Takes a snapshot of the running scene and writes it as one JSON object. ReadScene gathers the
 * frame, the loading panel, the open panels and the visible UI itself, and calls ReadParenting,
 * ReadSpeaker and ReadDressing for the rest. These look objects up afresh on each call and
 * tolerate missing ones, leaving a default or an empty optional. ToJson then works from the
 * finished view, apart from the advert members, which it asks for as it writes.
 */
#include "app/SceneState.h"
#include "app/AdvertState.h"

#include <fmt/format.h>

#include "sdk/JsonQuote.h"
#include "content/MainScene.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/RenderSettings.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "model/Objects.h"
#include "play/CameraPinchZoom.h"
#include "play/EmojiSpawner.h"
#include "play/EnvironmentManager.h"
#include "play/FruitSpawn.h"
#include "play/GameManager.h"
#include "play/GameUIManager.h"
#include "play/ParentingChoice.h"
#include "play/SpeakerPanel.h"
#include "startup/AppDelegate.h"
#include "startup/UIManager.h"

namespace app {
namespace {

constexpr const char* kLoadingPanel = content::kLoadingPanelName;
constexpr const char* kLoadingText = content::kLoadingTextName;
constexpr const char* kProgressBar = content::kProgressBarName;
// The canvases whose direct children count as panels in ReadScene; the order here is the order of
// the canvases in the output.
constexpr const char* kCanvases[] = {content::kGameCanvasName, content::kAnimationCanvasName};

// Walks the tree depth first, so a parent is listed before its children. An object that is
// inactive or about to be destroyed ends the walk there, and nothing below it is reported.
void Collect(const engine::GameObject& object, std::vector<UiElement>& out) {
    if (!object.activeInHierarchy() || object.destroyPending()) return;
    auto* text = object.GetComponent<engine::Text>();
    auto* image = object.GetComponent<engine::Image>();
    auto* button = object.GetComponent<engine::Button>();
    if (text || image || button) {
        UiElement e;
        e.object = object.name;
        // A disabled component contributes nothing, so each optional says both that the component
        // is there and that it is enabled.
        if (text && text->enabled) e.text = text->text;
        if (image && image->enabled) e.fill = image->fillAmount();
        if (button && button->enabled) e.interactable = button->interactable;
        // An object whose components are all disabled would be a bare name, so it is left out; its
        // children are still visited below.
        if (e.text || e.fill || e.interactable) out.push_back(std::move(e));
    }
    for (const engine::Transform* child : object.transform().children()) Collect(child->gameObject(), out);
}

// Three decimals at most, without trailing zeros: 0.5 goes from "0.500" to "0.5", and 10 from
// "10.000" through "10." to "10". The point is always present at first, so the zeros of a whole
// number such as 100 are not eaten.
std::string Number(double v) {
    std::string s = fmt::format("{:.3f}", v);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    // A tiny negative such as -0.0001 rounds to "-0.000" and is trimmed to "-0"; writing it as 0
    // keeps snapshots from differing by sign alone.
    if (s == "-0") s = "0";
    return s;
}

// A null reference gives the default view, so callers need not test the button first.
ButtonView Read(const engine::Ref<engine::Button>& button) {
    ButtonView v;
    if (!button) return v;
    v.id = button->gameObject().id();
    // Kept apart from interactable: a button on a hidden screen can be interactable and still not
    // shown, so a caller has to look at both.
    v.shown = button->gameObject().activeInHierarchy() && !button->gameObject().destroyPending();
    // A button whose screen has not started yet has nothing bound to it: a press would do nothing.
    v.interactable = button->interactable && button->enabled && button->ListenerCount() > 0;
    if (auto* text = button->gameObject().GetComponentInChildren<engine::Text>(true)) v.text = text->text;
    return v;
}

std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text : std::string(); }

bool Shown(const engine::GameObject* object) {
    return object && object->activeInHierarchy() && !object->destroyPending();
}

std::string Vec(const glm::vec3& v) { return fmt::format("[{},{},{}]", Number(v.x), Number(v.y), Number(v.z)); }
std::string Vec(const glm::vec4& v) {
    return fmt::format("[{},{},{},{}]", Number(v.x), Number(v.y), Number(v.z), Number(v.w));
}
std::string Bool(bool b) { return b ? "true" : "false"; }

// Starts an object and closes it by hand so that the text member can be left out: the feed, egg
// and speaker buttons go without it, the answers with it.
std::string ButtonJson(const ButtonView& b, bool withText) {
    std::string out = fmt::format("{{\"id\":{},\"shown\":{},\"interactable\":{}", b.id, Bool(b.shown), Bool(b.interactable));
    if (withText) out += ",\"text\":" + sdk::JsonQuote(b.text);
    return out + "}";
}

// Requires s to be from 0 to below SlotCount, since it indexes several of the screen's arrays
// directly. Product data, model and nest are tested separately, so a slot may report one without
// the others.
SlotView ReadSlot(const ParentingChoice& screen, int s) {
    SlotView v;
    v.slot = s;
    const auto i = static_cast<std::size_t>(s);
    v.stage = screen.currentAgeLevel[i];
    // Stage 0 is the egg, and this flag decides below whether the crack map or the eyes are read;
    // the other one stays at its default.
    v.egg = v.stage == 0;
    if (const auto& d = screen.selectedProductData[i]) {
        v.kind = d->productInfo.productid;
        v.name = d->productInfo.product_name.value_or("");
        if (d->myProduct) v.myLevel = d->myProduct->my_level;
    }
    if (const engine::GameObject* model = screen.animProduct[i].get()) {
        v.model = model->id();
        v.modelAsset = model->name;
        if (auto* animator = model->GetComponentInChildren<engine::Animator>(true)) v.animation = animator->currentState;
        if (v.egg) {
            // The shell is taken to be the first child of the egg model. The child count is
            // checked before GetChild(0), and a missing renderer or material just leaves the crack
            // map unset.
            if (model->transform().childCount() > 0)
                if (auto* shell = model->transform().GetChild(0)->gameObject().GetComponent<engine::Renderer>())
                    if (shell->sharedMaterial()) v.crackMap = shell->sharedMaterial()->GetTexture("_BumpMap");
        } else if (auto* mesh = model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
            // The name of the material on the mesh found stands for the eyes, as nothing else
            // about them is read.
            if (mesh->sharedMaterial()) v.eyes = mesh->sharedMaterial()->name;
        }
    }
    if (const engine::GameObject* nest = screen.goNest[i].get()) v.nest = nest->id();
    return v;
}

}  // namespace

std::optional<ParentingView> ReadParenting() {
    ParentingChoice* screen = ParentingChoice::SharedManager();
    // A screen on its way out counts as absent, so the JSON has null for it rather than values of
    // a dying object.
    if (!screen || screen->gameObject().destroyPending()) return std::nullopt;
    ParentingView v;
    v.panel = screen->gameObject().id();
    for (int s = 0; s < screen->SlotCount(); ++s) v.slots.push_back(ReadSlot(*screen, s));
    v.replacing = screen->replacing();
    if (screen->tutorialHandObj) {
        v.tutorialHand = screen->tutorialHandObj->id();
        v.tutorialHandTarget = screen->handAtFeedButton() ? "feed button" : "egg";
    }
    // imgTutorialEgg is tested before its object is taken, because Shown guards against a null
    // object but not against a null component.
    v.tutorialEggShown = screen->imgTutorialEgg && Shown(&screen->imgTutorialEgg->gameObject());
    v.fruitInFlight = FruitSpawn::fruitCounter;
    // Without a HUD the months, age, bars, buttons, question and reaction all keep their defaults,
    // while the slots above are still reported.
    if (const GameUIManager* hud = screen->myGameUIManager.get()) {
        for (std::size_t m = 0; m < 3; ++m) v.months[m] = TextOf(hud->txtMonths[m]);
        v.age = TextOf(hud->txtAge);
        static constexpr const char* kBars[3] = {"happiness", "health", "obedience"};
        // The names, these values, the text fields and the bar images are matched by index alone:
        // index 1 is health in all four. A change of order in one has to be made in the others.
        const int values[3] = {hud->happinessInitValue, hud->healthInitValue, hud->obedientInitvalue};
        for (std::size_t b = 0; b < 3; ++b) {
            BarView& bar = v.bars[b];
            bar.name = kBars[b];
            // The number comes from the HUD's field and the fill below from the image, so the two
            // can be compared, for example while a bar is still moving.
            bar.value = values[b];
            bar.text = TextOf(hud->txtProgressbersText[b]);
            if (const engine::Image* image = hud->imgProgressBars[b].get()) {
                bar.fill = image->fillAmount();
                bar.colour = image->color;
                bar.object = image->gameObject().id();
            }
        }
        v.parametersShown = Shown(hud->parameterPanel.get());
        v.feed = Read(hud->btnFruitPlusButton);
        if (hud->btnFruitPlusButton)
            if (auto* animator = hud->btnFruitPlusButton->GetComponent<engine::Animator>())
                v.feedAnimating = animator->IsTriggerSet("btnClick");
        v.eggTap = Read(hud->btnEggClick);
        v.questionShown = Shown(hud->answerPanel.get());
        // Read only while the panel is shown, so the text of an earlier question is not reported
        // as a current one. The answer buttons are read regardless and carry their own shown flag.
        if (v.questionShown) v.question = TextOf(hud->txtQuestext);
        for (std::size_t a = 0; a < 3; ++a) v.answers[a] = Read(hud->btnAnswers[a]);
        // Before the first reaction the emoji state has a value too, so the counter decides
        // whether there is a reaction to report.
        if (const EmojiSpawner* emoji = hud->emojispawner.get(); emoji && emoji->reactionsShown > 0) {
            v.reaction = EmojiStateName(emoji->myemojistate);
            v.reactionSprite = emoji->emojicurrentSprite;
        }
    }
    return v;
}

std::optional<SpeakerView> ReadSpeaker() {
    UIManager* ui = UIManager::SharedManager();
    if (!ui || !ui->GameCanvas) return std::nullopt;
    // Looks at direct children of the game canvas only; the first shown one with a SpeakerPanel is
    // the answer, and later ones are ignored.
    for (const engine::Transform* child : ui->GameCanvas->transform().children()) {
        const engine::GameObject& object = child->gameObject();
        if (!Shown(&object)) continue;
        if (auto* speaker = object.GetComponent<SpeakerPanel>()) {
            SpeakerView v;
            v.panel = object.id();
            v.line = speaker->strSpeakerPanel;
            // With a skeleton this is what plays on its track 0; without one, the speaker's own
            // string stands in.
            v.animation = speaker->skeletonSpeaker ? speaker->skeletonSpeaker->CurrentAnimation(0) : speaker->strSpeaker;
            v.background = Read(speaker->btnBackground);
            return v;
        }
    }
    return std::nullopt;
}

DressingView ReadDressing() {
    DressingView v;
    if (EnvironmentManager* environments = EnvironmentManager::SharedManager()) {
        v.environment = static_cast<int>(environments->selectedEnvironmentId);
        v.environmentName = EnvironmentManager::EnvironmentName(environments->selectedEnvironmentId);
        v.night = environments->nightModeActive;
    }
    // Read from the sky material and not from the night flag above, so the view tells the setting
    // and what is drawn apart.
    if (const auto& sky = engine::RenderSettings::skybox()) v.nightBlend = sky->GetFloat("_Blend");
    if (engine::Camera* camera = engine::Camera::main()) {
        v.cameraPosition = camera->transform().position();
        // Target and gliding belong to the orbit component; a main camera without it reports its
        // position alone.
        if (auto* orbit = camera->GetComponent<CameraPinchZoom>()) {
            if (orbit->target) v.cameraTarget = orbit->target->transform().position();
            v.cameraGliding = orbit->autoCamEnabled;
        }
    }
    return v;
}

SceneView ReadScene() {
    auto& engine = engine::Engine::Instance();
    SceneView view;
    view.frame = engine::Time::frameCount;
    view.time = engine::Time::time;
    // The loading member is filled only while the panel is active and staying, and is null in the
    // JSON otherwise. Bar and text are searched separately, so one can be missing without losing
    // the other.
    if (auto* panel = engine.FindByName(kLoadingPanel); panel && !panel->destroyPending() && panel->activeInHierarchy()) {
        LoadingView loading;
        if (auto* bar = panel->FindDescendant(kProgressBar))
            if (auto* image = bar->GetComponent<engine::Image>()) loading.progress = image->fillAmount();
        if (auto* line = panel->FindDescendant(kLoadingText))
            if (auto* text = line->GetComponent<engine::Text>()) loading.text = text->text;
        view.loading = loading;
    }
    for (const char* canvasName : kCanvases) {
        auto* canvas = engine.FindByName(canvasName);
        if (!canvas) continue;
        for (const engine::Transform* child : canvas->transform().children()) {
            const auto& panel = child->gameObject();
            // The loading panel is left out because it has its own member in the view.
            if (panel.activeInHierarchy() && !panel.destroyPending() && panel.name != kLoadingPanel)
                view.panels.push_back(panel.name);
        }
    }
    // Starts from all roots, not just the two canvases, so visible texts, images and buttons
    // anywhere in the scene are listed.
    for (engine::GameObject* root : engine.Roots()) Collect(*root, view.ui);
    view.parenting = ReadParenting();
    view.speaker = ReadSpeaker();
    view.dressing = ReadDressing();
    view.monthCounter = GameManager::getTotalBattleId();
    return view;
}

// Assembles the text by hand in a fixed order of members. In the format strings {{ and }} stand
// for literal braces. Strings go through JsonQuote, which adds the quotes itself, so the templates
// must not put any around a placeholder.
std::string ToJson(const SceneView& view) {
    std::string out = fmt::format("{{\"frame\":{},\"time\":{},\"loading\":", view.frame, Number(view.time));
    if (view.loading)
        out += fmt::format("{{\"progress\":{},\"text\":{}}}", Number(view.loading->progress),
                           sdk::JsonQuote(view.loading->text));
    else
        out += "null";
    out += ",\"panels\":[";
    for (std::size_t i = 0; i < view.panels.size(); ++i) {
        if (i) out += ',';
        out += sdk::JsonQuote(view.panels[i]);
    }
    out += "],\"ui\":[";
    for (std::size_t i = 0; i < view.ui.size(); ++i) {
        const auto& e = view.ui[i];
        out += i ? ",{" : "{";
        // The object name is always written first, so the optional members below can each begin
        // with a comma.
        out += "\"object\":" + sdk::JsonQuote(e.object);
        if (e.text) out += ",\"text\":" + sdk::JsonQuote(*e.text);
        if (e.fill) out += ",\"fill\":" + Number(*e.fill);
        // The button member appears only for elements that have an enabled button, so a plain text
        // or image has neither of these two keys.
        if (e.interactable) out += fmt::format(",\"button\":true,\"interactable\":{}", *e.interactable);
        out += "}";
    }
    out += "]";
    if (view.parenting) {
        const ParentingView& p = *view.parenting;
        out += fmt::format(",\"parenting\":{{\"panel\":{},\"slots\":[", p.panel);
        for (std::size_t i = 0; i < p.slots.size(); ++i) {
            const SlotView& s = p.slots[i];
            if (i) out += ',';
            // Placeholders are filled purely by position, so a member added to the template needs
            // its argument at the same place in the list.
            out += fmt::format("{{\"slot\":{},\"model\":{},\"nest\":{},\"kind\":{},\"name\":{},\"my_level\":{},"
                               "\"stage\":{},\"egg\":{},\"model_asset\":{},\"animation\":{},\"eyes\":{},"
                               "\"crack_map\":{}}}",
                               s.slot, s.model, s.nest, s.kind, sdk::JsonQuote(s.name), s.myLevel, s.stage, Bool(s.egg),
                               sdk::JsonQuote(s.modelAsset), sdk::JsonQuote(s.animation), sdk::JsonQuote(s.eyes),
                               sdk::JsonQuote(s.crackMap));
        }
        out += fmt::format("],\"months\":[{},{},{}],\"age\":{},\"bars\":[", sdk::JsonQuote(p.months[0]),
                           sdk::JsonQuote(p.months[1]), sdk::JsonQuote(p.months[2]), sdk::JsonQuote(p.age));
        for (std::size_t i = 0; i < 3; ++i) {
            const BarView& b = p.bars[i];
            if (i) out += ',';
            out += fmt::format("{{\"name\":{},\"value\":{},\"fill\":{},\"colour\":{},\"text\":{},\"object\":{}}}",
                               sdk::JsonQuote(b.name), b.value, Number(b.fill), Vec(b.colour), sdk::JsonQuote(b.text),
                               b.object);
        }
        out += fmt::format("],\"parameters_shown\":{},\"feed\":{},\"feed_animating\":{},\"egg_tap\":{},"
                           "\"question_shown\":{},\"question\":{},\"answers\":[{},{},{}],"
                           "\"tutorial_egg\":{},\"tutorial_hand\":{},\"tutorial_hand_target\":{},"
                           "\"reaction\":{},\"reaction_sprite\":{},\"fruit_in_flight\":{},\"replacing\":{}}}",
                           Bool(p.parametersShown), ButtonJson(p.feed, false), Bool(p.feedAnimating),
                           ButtonJson(p.eggTap, false), Bool(p.questionShown), sdk::JsonQuote(p.question),
                           ButtonJson(p.answers[0], true), ButtonJson(p.answers[1], true),
                           ButtonJson(p.answers[2], true), Bool(p.tutorialEggShown), p.tutorialHand,
                           sdk::JsonQuote(p.tutorialHandTarget), sdk::JsonQuote(p.reaction),
                           sdk::JsonQuote(p.reactionSprite), p.fruitInFlight, Bool(p.replacing));
    } else {
        // Written as null rather than left out, so a reader finds the key whether or not the
        // screen is open; the speaker below does the same.
        out += ",\"parenting\":null";
    }
    if (view.speaker)
        out += fmt::format(",\"speaker\":{{\"panel\":{},\"line\":{},\"animation\":{},\"background\":{}}}",
                           view.speaker->panel, sdk::JsonQuote(view.speaker->line),
                           sdk::JsonQuote(view.speaker->animation), ButtonJson(view.speaker->background, false));
    else
        out += ",\"speaker\":null";
    const DressingView& d = view.dressing;
    out += fmt::format(",\"environment\":{{\"id\":{},\"name\":{},\"night_blend\":{},\"night\":{}}}",
                       d.environment, sdk::JsonQuote(d.environmentName), Number(d.nightBlend), Bool(d.night));
    out += fmt::format(",\"camera\":{{\"position\":{},\"target\":{},\"gliding\":{}}}", Vec(d.cameraPosition),
                       Vec(d.cameraTarget), Bool(d.cameraGliding));
    out += fmt::format(",\"month_counter\":{}", view.monthCounter);
    // Appended as it comes, right after month_counter, so what it returns has to bring its own
    // leading comma.
    out += AdvertJsonMembers();  // adverts: app/AdvertState
    out += "}";
    return out;
}

}  // namespace app
