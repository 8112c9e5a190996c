/*
 * Registers and builds the demo scenes: a menu, fifteen weather scenes, an info scene that
 * switches between effects, and a showcase of dragons and environments. RegisterDemoScenes gives
 * SceneManager one builder per scene number, and the table of entries supplies the menu items, the
 * scene titles and, through position, the case that BuildDemo runs. An effect scene first gets its
 * stage (camera, light, ground, title, back button), and the small effect builders then hang
 * weather components under the stage's effects object. The lightning builder reads the sun and
 * ambient light as they stand, so it has to run after the stage is lit.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/AssetNames.h"
#include "content/DemoAssetNames.h"
#include "content/MainScene.h"
#include "content/NamedMaterial.h"
#include "content/demo/AuroraRibbons.h"
#include "content/demo/CloudDrift.h"
#include "content/demo/EffectPieces.h"
#include "content/demo/EffectSwitcher.h"
#include "content/demo/Funnel.h"
#include "content/demo/LightningStorm.h"
#include "content/demo/LoadingSpinner.h"
#include "content/demo/MouseLookCamera.h"
#include "content/demo/Precipitation.h"
#include "content/demo/SceneLighting.h"
#include "content/demo/WayBack.h"
#include "content/SceneDressing.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/RenderSettings.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "play/GameManager.h"
#include "play/MenuItem.h"
#include "play/MenuKeyHandler.h"
#include "play/ProductTemplate.h"
#include "play/SignBoard.h"
#include "play/SignText.h"
#include "startup/AppDelegate.h"

namespace content {
namespace {

namespace A = assets;

// The menu's entries: the tag that names each scene, and the title its scene shows.
struct DemoEntry {
    // The number in front repeats the entry's place in the table counted from 1, which is also its
    // scene number.
    const char* tag;
    // Used for the on-screen text, the registered scene name and the menu picture
    // "ui/menu_<title>", so changing it changes which asset is asked for.
    const char* title;
};
// Order matters: entry i becomes scene i + 1, and BuildDemo picks its case by that number. "Snow"
// sits at index 13, so it is scene 14. Inserting an entry in the middle means renumbering the
// cases and the tags after it.
constexpr std::array<DemoEntry, 16> kDemos{{
    {"1menu_CloudScene1", "CloudScene1"},
    {"2menu_CloudScene2RainClouds", "CloudScene2RainClouds"},
    {"3menu_HailStorm", "HailStorm"},
    {"4menu_Lightning", "Lightning"},
    {"5menu_Lightning2", "Lightning2"},
    {"6menu_NorthernLights1", "NorthernLights1"},
    {"7menu_NorthernLights2", "NorthernLights2"},
    {"8menu_NorthernLights3", "NorthernLights3"},
    {"9menu_Rain1", "Rain1"},
    {"10menu_Rain2", "Rain2"},
    {"11menu_Rain3", "Rain3"},
    {"12menu_SandStorm1", "SandStorm1"},
    {"13menu_SandStorm2", "SandStorm2"},
    {"14menu_Snow", "Snow"},
    {"15menu_SnowStorm", "SnowStorm"},
    {"16menu_info", "info"},
}};

// The two points must differ, because normalising a zero vector gives no usable direction, and the
// line between them must not run straight up or down, where the up vector (0, 1, 0) cannot settle
// the roll.
engine::GameObject* DemoCamera(const glm::vec3& at, const glm::vec3& lookAt) {
    auto* camera = engine::GameObject::Create(kMainCameraName);
    camera->tag = "MainCamera";
    camera->transform().SetPosition(at);
    camera->transform().SetRotation(glm::quatLookAtLH(glm::normalize(lookAt - at), glm::vec3(0, 1, 0)));
    camera->AddComponent<engine::Camera>();
    return camera;
}

// The object carries the asset name, such as "scene/Snow", while the text shows the bare title.
// The object is returned so that callers can add their key handler or way back to it.
engine::GameObject* Title(const std::string& title) {
    auto* object = engine::GameObject::Create(A::SceneTitle(title));
    object->AddComponent<engine::Text>()->text = title;
    return object;
}

// Declared ahead of its definition because the menu, built above the effect helpers, needs the
// same back button.
engine::GameObject* ViewButton(const char* asset, engine::GameObject* camera, const glm::vec3& at, float size);

// Lays the sixteen entries out in two columns of eight, facing a camera 12 units away.
void BuildMenu() {
    auto* camera = DemoCamera({0, 0, -12}, {0, 0, 0});
    auto* back = Title("Menu")->AddComponent<demo::WayBack>();
    back->scene = kGameSceneIndex;
    back->button = ViewButton(assets::effect::kBackButton, camera, {-0.95f, 1.95f, 4.0f}, 0.28f);
    for (std::size_t i = 0; i < kDemos.size(); ++i) {
        auto* item = engine::GameObject::Create(kDemos[i].title);
        item->tag = kDemos[i].tag;
        // The division is done on whole numbers before the cast, so it gives 0 or 1. Entry 9 gets
        // row 1 and column 1, which puts it at x = 3, y = 2.5.
        const float row = static_cast<float>(i % 8), column = static_cast<float>(i / 8);
        item->transform().SetPosition({column * 6.0f - 3.0f, 3.5f - row, 0.0f});
        // Each entry has a material of its own, so only the one under the pointer turns red.
        auto* renderer = item->AddComponent<engine::Renderer>();
        // The copy is made by dereferencing the named material, so NamedMaterial has to return one
        // for each title in the table.
        renderer->setMaterial(
            std::make_shared<engine::Material>(*NamedMaterial(A::UiPicture(std::string("menu_") + kDemos[i].title))));
        item->AddComponent<engine::Text>()->text = kDemos[i].title;
        item->AddComponent<MenuItem>();
    }
}

// ---- the effect scenes ---------------------------------------------------------------------------------

namespace E = assets::effect;
using demo::EffectBox;

// How a demo scene is lit and where it stands: the yard's ground of an environment under a sky from day
// (0) to night (1).
struct Stage {
    // The stage constants below fill these fields by position, so a field added or moved here
    // shifts their values. A field left out keeps the default given here; kDay is made of defaults
    // alone.
    EnvironmentId ground = EnvironmentId::Normal;
    float skyBlend = 0.0f;
    glm::vec4 ambient{0.45f, 0.45f, 0.5f, 1.0f};
    float sun = 1.0f;
    glm::vec4 sunColour{1.0f, 0.97f, 0.9f, 1.0f};
};

// What every effect scene has: its camera (turned by the player's drag), light, ground, title with the key
// back to the menu, and the back button to the game in the top left corner of the view.
struct Built {
    // Plain pointers to objects in the scene; this struct owns nothing and can be copied or
    // dropped freely.
    engine::GameObject* camera;
    engine::Light* sun;
    engine::GameObject* effects;  // the effects hang under it
};

// A button pinned to the camera's view: `at` is in the camera's own space, 4 units in front of it.
engine::GameObject* ViewButton(const char* asset, engine::GameObject* camera, const glm::vec3& at, float size) {
    auto* button = demo::AddPiece(asset, camera, at, size);
    return button;
}

// Sets up the parts in common and returns the handles the effect builders need. Weather is added
// by the caller afterwards, under the effects object.
Built BuildStage(const char* title, const Stage& stage) {
    Built built{};
    // The view rises 2.5 units over 30, about 5 degrees upward, which leaves room for the clouds
    // and still keeps the ground in sight.
    built.camera = DemoCamera({0, 3.5f, -10}, {0, 6, 20});
    built.camera->AddComponent<demo::MouseLookCamera>();

    auto* lighting = engine::GameObject::Create("SceneLighting");
    lighting->AddComponent<demo::SceneLighting>()->Set(stage.skyBlend, stage.ambient);

    auto* sun = engine::GameObject::Create(kSunName);
    sun->transform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    built.sun = sun->AddComponent<engine::Light>();
    built.sun->intensity = stage.sun;
    built.sun->color = stage.sunColour;

    auto* environment = engine::GameObject::Create(A::EnvironmentObject(stage.ground));
    auto* ground = engine::GameObject::Create("ground", environment);
    auto* renderer = ground->AddComponent<engine::SkinnedMeshRenderer>();
    // One name serves as both mesh and material, for example "environment/Winter/ground", so the
    // two have to be registered under the same name.
    renderer->mesh = A::EnvironmentPart(stage.ground, "ground");
    renderer->setSharedMaterial(NamedMaterial(renderer->mesh));

    auto* heading = Title(title);
    heading->AddComponent<MenuKeyHandler>();
    auto* back = heading->AddComponent<demo::WayBack>();
    back->scene = kGameSceneIndex;
    back->button = ViewButton(E::kBackButton, built.camera, {-0.95f, 1.95f, 4.0f}, 0.28f);

    built.effects = engine::GameObject::Create("effects");
    return built;
}

// Also used by the info scene to make the empty group objects that it switches between.
engine::GameObject* Effect(const char* name, engine::GameObject* parent) { return engine::GameObject::Create(name, parent); }

// The storm flag chooses the asset, the box and the scale together; fair clouds keep the
// component's own scale range. As in the other effect builders, the fields are set after
// AddComponent, so the component's constructor cannot see them.
demo::CloudDrift* Clouds(engine::GameObject* at, bool storm, int count, float wind) {
    auto* clouds = Effect(storm ? "storm clouds" : "clouds", at)->AddComponent<demo::CloudDrift>();
    clouds->asset = storm ? E::kStormCloud : E::kCloudPuff;
    clouds->count = count;
    clouds->wind = {wind, 0.0f, 0.0f};
    // Storm clouds start farther off (z from 10 instead of 6) and keep to a thinner layer, 4 units
    // high instead of 6.
    clouds->box = storm ? EffectBox{{-24, 11, 10}, {24, 15, 40}} : EffectBox{{-24, 11, 6}, {24, 17, 40}};
    if (storm) clouds->minScale = 1.4f, clouds->maxScale = 2.4f;
    return clouds;
}

// The box starts 9 units in front of the stage camera at z = -10 and reaches down to the ground at
// y = 0.
constexpr EffectBox kFallBox{{-9, 0, -1}, {9, 16, 22}};

// Sets only what every kind of falling piece needs. The callers adjust spin, flutter, scale and
// box on the returned component, so their values replace the ones set here.
demo::Precipitation* Fall(engine::GameObject* at, const char* name, const char* asset, int count, float speed,
                          const glm::vec3& wind) {
    auto* fall = Effect(name, at)->AddComponent<demo::Precipitation>();
    fall->asset = asset;
    fall->count = count;
    fall->box = kFallBox;
    fall->fallSpeed = speed;
    fall->wind = wind;
    return fall;
}

// The fall speed is 16 for every rain, so scenes differ only in the number of drops and the
// sideways wind. Alignment to the fall is left at the component's default, unlike for the spinning
// pieces below.
demo::Precipitation* Rain(engine::GameObject* at, int count, float wind) {
    auto* rain = Fall(at, "rain", E::kRainStreak, count, 16.0f, {wind, 0.0f, 0.0f});
    rain->minScale = 0.8f, rain->maxScale = 1.3f;
    return rain;
}

// A fifth of the sideways wind also blows away from the camera: a wind of 7 gives 1.4 along z.
demo::Precipitation* Snow(engine::GameObject* at, int count, float speed, float wind) {
    auto* snow = Fall(at, "snow", E::kSnowflake, count, speed, {wind, 0.0f, wind * 0.2f});
    snow->alignToFall = false;
    snow->flutter = 0.5f;
    snow->spin = 70.0f;
    snow->minScale = 0.8f, snow->maxScale = 1.6f;
    return snow;
}

// The fastest of the falling pieces at 20, with a fixed light wind, so the caller chooses only how
// many stones there are.
demo::Precipitation* Hail(engine::GameObject* at, int count) {
    auto* hail = Fall(at, "hail", E::kHailstone, count, 20.0f, {1.0f, 0.0f, 0.0f});
    hail->alignToFall = false;
    hail->spin = 260.0f;
    hail->minScale = 0.6f, hail->maxScale = 1.3f;
    return hail;
}

// Built on the same component as rain, but the wind of 5 to 9 far outweighs the fall speed of 1.2,
// so the grains travel mostly sideways. The negative z share drives them towards the camera: a
// wind of 6 gives -0.9.
demo::Precipitation* BlowingSand(engine::GameObject* at, int count, float wind) {
    auto* sand = Fall(at, "blowing sand", E::kSandGrain, count, 1.2f, {wind, 0.0f, -wind * 0.15f});
    // Replaces the box set by Fall with one that is wider and less than half as high, which keeps
    // the sand near the ground.
    sand->box = EffectBox{{-12, 0, -1}, {12, 7, 22}};
    sand->alignToFall = false;
    sand->flutter = 0.8f;
    sand->spin = 300.0f;
    sand->minScale = 0.4f, sand->maxScale = 0.9f;
    return sand;
}

// Pass as calmBlend the sky blend the scene shows between flashes. The stage's own value serves in
// the storm scenes; in the info scene it is the blend listed for the lightning group.
demo::LightningStorm* Lightning(engine::GameObject* at, const Built& built, float minInterval, float maxInterval,
                                float calmBlend) {
    auto* storm = Effect("lightning", at)->AddComponent<demo::LightningStorm>();
    storm->sun = built.sun;
    storm->minInterval = minInterval;
    storm->maxInterval = maxInterval;
    storm->calmSkyBlend = calmBlend;
    // A flash brightens the sky by 0.4 towards day: a calm blend of 0.7 flashes at 0.3. The clamp
    // keeps a calm blend below 0.4 from going under 0, which is full day.
    storm->flashSkyBlend = std::max(0.0f, calmBlend - 0.4f);
    storm->calmSun = built.sun->intensity;
    // Sun and ambient light are read here, once, as the calm state. A change made to either after
    // this call is not picked up.
    storm->calmAmbient = engine::RenderSettings::ambientLight();
    return storm;
}

// The size multiplies the component's default height and top radius, so changing those defaults
// rescales every funnel. The wander distance stays at 4 whatever the size.
demo::Funnel* Whirl(engine::GameObject* at, const glm::vec3& where, float size) {
    auto* object = Effect("funnel", at);
    object->transform().localPosition = where;
    auto* funnel = object->AddComponent<demo::Funnel>();
    funnel->height *= size;
    funnel->topRadius *= size;
    funnel->wander = 4.0f;
    return funnel;
}

// The palette is taken by value and moved into the component, so the shared constants passed in
// are copied and stay unchanged.
demo::AuroraRibbons* Aurora(engine::GameObject* at, std::vector<glm::vec4> palette, int ribbons, float speed) {
    auto* aurora = Effect("northern lights", at)->AddComponent<demo::AuroraRibbons>();
    aurora->palette = std::move(palette);
    aurora->ribbons = ribbons;
    aurora->waveSpeed = speed;
    return aurora;
}

// Sky blends run from 0 here up to 1 for the arctic night, and the sun and ambient light mostly
// dim as the blend grows. Scenes that need a variation change a local copy.
const Stage kDay{};
const Stage kOvercast{EnvironmentId::Normal, 0.45f, {0.32f, 0.34f, 0.4f, 1.0f}, 0.55f, {0.85f, 0.88f, 0.95f, 1.0f}};
const Stage kStorm{EnvironmentId::Normal, 0.7f, {0.2f, 0.22f, 0.28f, 1.0f}, 0.35f, {0.7f, 0.75f, 0.9f, 1.0f}};
const Stage kWinterDay{EnvironmentId::Winter, 0.15f, {0.5f, 0.52f, 0.6f, 1.0f}, 0.8f, {0.95f, 0.97f, 1.0f, 1.0f}};
const Stage kWinterStorm{EnvironmentId::Winter, 0.5f, {0.38f, 0.4f, 0.48f, 1.0f}, 0.45f, {0.85f, 0.9f, 1.0f, 1.0f}};
const Stage kArcticNight{EnvironmentId::Winter, 1.0f, {0.12f, 0.16f, 0.24f, 1.0f}, 0.25f, {0.6f, 0.8f, 1.0f, 1.0f}};
const Stage kDesert{EnvironmentId::Cinco, 0.2f, {0.36f, 0.32f, 0.28f, 1.0f}, 0.75f, {1.0f, 0.86f, 0.65f, 1.0f}};

// The palettes are vectors filled during program start-up, so no scene may be built from another
// source file's static initialiser.
const std::vector<glm::vec4> kGreenAurora{{0.2f, 1.0f, 0.55f, 1}, {0.1f, 0.75f, 0.95f, 1}, {0.3f, 1.0f, 0.4f, 1},
                                          {0.15f, 0.9f, 0.7f, 1}};
const std::vector<glm::vec4> kVioletAurora{{0.75f, 0.3f, 1.0f, 1}, {1.0f, 0.35f, 0.6f, 1}, {0.45f, 0.35f, 1.0f, 1},
                                           {0.3f, 1.0f, 0.6f, 1}};
const std::vector<glm::vec4> kFullAurora{{0.2f, 1.0f, 0.55f, 1}, {0.75f, 0.3f, 1.0f, 1}, {0.1f, 0.8f, 1.0f, 1},
                                         {1.0f, 0.4f, 0.55f, 1}, {0.4f, 1.0f, 0.3f, 1},  {0.3f, 0.5f, 1.0f, 1}};

// The info scene: every effect in turn behind the switcher's button, with the loading icon spinning in the
// corner.
void BuildInfo(const Built& built) {
    // Each group object gathers the pieces of one effect, so the switcher handles a whole group,
    // such as clouds with rain, as one entry.
    auto* switcher = built.effects->AddComponent<demo::EffectSwitcher>();
    auto* clouds = Effect("Clouds", built.effects);
    Clouds(clouds, false, 10, 1.6f);
    auto* rain = Effect("Rain", built.effects);
    Clouds(rain, true, 9, 1.0f);
    Rain(rain, 300, 1.5f);
    auto* lightning = Effect("Lightning", built.effects);
    Clouds(lightning, true, 9, 1.2f);
    Rain(lightning, 200, 0.5f);
    Lightning(lightning, built, 1.0f, 3.0f, 0.55f);
    auto* sand = Effect("SandStorm", built.effects);
    Whirl(sand, {0, 0, 14}, 1.0f);
    BlowingSand(sand, 260, 6.0f);
    auto* snow = Effect("Snow", built.effects);
    Snow(snow, 300, 2.2f, 0.6f);
    auto* aurora = Effect("NorthernLights", built.effects);
    Aurora(aurora, kGreenAurora, 2, 0.5f);
    // The two lists must keep the same order and length. The third blend, 0.55, belongs to the
    // lightning group and equals the calm blend passed to Lightning above; change both together.
    switcher->effects = {clouds, rain, lightning, sand, snow, aurora};
    switcher->skyBlends = {0.0f, 0.45f, 0.55f, 0.2f, 0.3f, 1.0f};
    // Above the advert banner that runs along the bottom of the screen.
    switcher->button = ViewButton(E::kNextButton, built.camera, {0.0f, -1.5f, 4.0f}, 0.3f);
    // Mirrors the back button across the middle of the view: the same height, with x = 0.95
    // instead of -0.95.
    auto* icon = ViewButton(E::kLoadingIcon, built.camera, {0.95f, 1.95f, 4.0f}, 0.2f);
    icon->AddComponent<demo::LoadingSpinner>();
}

// The case numbers are table positions counted from 1. The title plays no part in the choice; it
// is only passed on for display.
void BuildDemo(int scene, const char* title) {
    switch (scene) {
        case 1: {
            auto b = BuildStage(title, kDay);
            Clouds(b.effects, false, 12, 1.6f);
            break;
        }
        case 2: {
            auto b = BuildStage(title, kOvercast);
            Clouds(b.effects, false, 6, 1.2f);
            Clouds(b.effects, true, 8, 0.9f);
            Rain(b.effects, 300, 1.0f);
            break;
        }
        case 3: {
            auto b = BuildStage(title, kStorm);
            Clouds(b.effects, true, 12, 1.4f);
            Hail(b.effects, 320);
            break;
        }
        case 4: {
            auto b = BuildStage(title, kStorm);
            Clouds(b.effects, true, 12, 1.0f);
            Rain(b.effects, 160, 0.5f);
            // The last argument repeats kStorm's sky blend of 0.7, so the two have to change
            // together.
            Lightning(b.effects, b, 1.5f, 5.0f, 0.7f);
            break;
        }
        case 5: {
            // Darkens a copy of the storm; the sun strength of 0.35 and its colour carry over. The
            // blend of 0.9 set here is repeated in the Lightning call.
            Stage night = kStorm;
            night.skyBlend = 0.9f;
            night.ambient = {0.12f, 0.13f, 0.2f, 1.0f};
            auto b = BuildStage(title, night);
            Clouds(b.effects, true, 14, 2.2f);
            Rain(b.effects, 340, 4.0f);
            Lightning(b.effects, b, 0.6f, 2.5f, 0.9f);
            break;
        }
        // The temporary stage result can go at the end of the statement, because only its pointer
        // to the effects object is used.
        case 6: Aurora(BuildStage(title, kArcticNight).effects, kGreenAurora, 3, 0.5f); break;
        case 7: {
            auto b = BuildStage(title, kArcticNight);
            Aurora(b.effects, kVioletAurora, 3, 0.35f);
            Snow(b.effects, 220, 1.5f, 0.3f);
            break;
        }
        case 8: Aurora(BuildStage(title, kArcticNight).effects, kFullAurora, 5, 0.8f); break;
        case 9: {
            auto b = BuildStage(title, kOvercast);
            Clouds(b.effects, false, 8, 1.0f);
            Rain(b.effects, 220, 0.0f);
            break;
        }
        case 10: {
            auto b = BuildStage(title, kOvercast);
            Clouds(b.effects, true, 10, 1.8f);
            Rain(b.effects, 340, 3.5f);
            break;
        }
        case 11: {
            auto b = BuildStage(title, kStorm);
            Clouds(b.effects, true, 14, 1.5f);
            Rain(b.effects, 420, 2.0f);
            Lightning(b.effects, b, 4.0f, 9.0f, 0.7f);
            break;
        }
        case 12: {
            auto b = BuildStage(title, kDesert);
            Whirl(b.effects, {0, 0, 14}, 1.0f);
            BlowingSand(b.effects, 200, 5.0f);
            break;
        }
        case 13: {
            // Keeps the desert's ground, ambient light and sun colour, and only dulls the sky and
            // the sun.
            Stage haze = kDesert;
            haze.skyBlend = 0.35f;
            haze.sun = 0.6f;
            auto b = BuildStage(title, haze);
            // The larger funnel stands nearer and to the left, the smaller one 8 units deeper and
            // to the right, which strengthens the sense of depth.
            Whirl(b.effects, {-4, 0, 18}, 1.2f);
            Whirl(b.effects, {5, 0, 26}, 0.8f);
            BlowingSand(b.effects, 300, 9.0f);
            break;
        }
        case 14: {
            auto b = BuildStage(title, kWinterDay);
            Clouds(b.effects, false, 8, 0.6f);
            Snow(b.effects, 320, 1.6f, 0.4f);
            break;
        }
        case 15: {
            auto b = BuildStage(title, kWinterStorm);
            Clouds(b.effects, true, 12, 3.0f);
            // Lowers the flutter from the 0.5 that Snow sets, so the strong wind of 7 dominates
            // the flakes' path.
            Snow(b.effects, 480, 4.5f, 7.0f)->flutter = 0.3f;
            break;
        }
        // Scene 16, the info scene, arrives here, and so would a table entry added without a case
        // of its own.
        default: BuildInfo(BuildStage(title, kDay)); break;
    }
}

// Letters stand 0.8 apart, starting at the sign's own position. In "Yard" the last letter has i =
// 3, so it sits at x = 2.4 and uses the material "sign/Yard/4", since asset numbers count from 1.
engine::GameObject* Sign(const std::string& board, const glm::vec3& at) {
    auto* sign = engine::GameObject::Create("sign/" + board);
    sign->transform().SetPosition(at);
    for (std::size_t i = 0; i < board.size(); ++i) {
        auto* letter = engine::GameObject::Create(std::string(1, board[i]), sign);
        letter->transform().localPosition = {static_cast<float>(i) * 0.8f, 0.0f, 0.0f};
        auto* renderer = letter->AddComponent<engine::Renderer>();
        renderer->setSharedMaterial(NamedMaterial(A::SignLetter(board, static_cast<int>(i) + 1)));
        // The colour is written to the material just assigned, so this has to follow the line
        // above.
        renderer->material()->setColor({0.3f, 0.3f, 0.3f, 1.0f});
    }
    return sign;
}

// Characters of the showcase: the first kind's two eldest stages in the dress of a season.
std::vector<engine::Template> Dressed(const ProductTemplate& kind, EnvironmentId season) {
    // The columns follow the order of kModelEnvironments. Winter is 1 and Cinco is 4; any other
    // season, Valentine included, falls back to the normal dress in column 0.
    const int column = season == EnvironmentId::Winter ? 1 : (season == EnvironmentId::Cinco ? 4 : 0);
    const engine::Template* d[6] = {&kind.productD_Normal, &kind.productD_Winter, &kind.productD_Valentine,
                                    &kind.productD_Easter, &kind.productD_Cinco, &kind.productD_Halloween};
    const engine::Template* e[6] = {&kind.productE_Normal, &kind.productE_Winter, &kind.productE_Valentine,
                                    &kind.productE_Easter, &kind.productE_Cinco, &kind.productE_Halloween};
    // Only the two chosen templates are copied; the arrays above hold pointers into the kind.
    return {*d[column], *e[column]};
}

// Wires up one GameManager by hand with all it refers to: the spawn point, environments,
// characters, skies, sun and camera points.
void BuildShowcase() {
    const std::string kind = std::to_string(AppDelegate::StartProductId());
    // Registers the starting kind only if it is not there yet, so entering the showcase again does
    // not register it twice. This must come before the load, whose result is dereferenced below.
    if (!engine::Resources::Has<ProductTemplate>(kind)) RegisterProductTemplates({AppDelegate::StartProductId()});
    const auto templates = engine::Resources::Load<ProductTemplate>(kind);

    auto* sun = engine::GameObject::Create(kSunName);
    sun->transform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>();

    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    auto* spawn = engine::GameObject::Create("Player Spawn");
    manager->player = spawn;
    // The manager's list gets the environments in the order of kModelEnvironments, Normal first
    // and Halloween last, so reordering that array changes the indices here too.
    for (EnvironmentId id : A::kModelEnvironments) {
        auto* environment = engine::GameObject::Create(A::EnvironmentObject(id));
        auto* ground = engine::GameObject::Create("ground", environment);
        const std::string mesh = A::EnvironmentPart(id, "ground");
        auto* renderer = ground->AddComponent<engine::SkinnedMeshRenderer>();
        renderer->mesh = mesh;
        renderer->setSharedMaterial(NamedMaterial(mesh));
        manager->environments.emplace_back(environment);
    }
    manager->normalCharecters = Dressed(*templates, EnvironmentId::Normal);
    manager->winterCharecters = Dressed(*templates, EnvironmentId::Winter);
    // The summer characters wear the Cinco dress; there is no separate summer variant among the
    // model environments.
    manager->summerCharecters = Dressed(*templates, EnvironmentId::Cinco);
    manager->directionalLight = sun;
    manager->skyboxMatday = NamedMaterial(A::kSkyDay);
    manager->skyboxMatNight = NamedMaterial(A::kSkyNight);
    const glm::vec3 points[] = {{0, 4, -12}, {10, 5, -4}, {-10, 5, -4}, {0, 7, 10}};
    for (std::size_t i = 0; i < std::size(points); ++i) {
        auto* point = engine::GameObject::Create("Camera Point " + std::to_string(i));
        point->transform().SetPosition(points[i]);
        manager->cameras.emplace_back(point);
    }
    // The camera starts exactly at the first camera point and looks level, because both points
    // have a height of 4.
    manager->MainCamera = DemoCamera(points[0], {0, 4, 0})->GetComponent<engine::Camera>();
    manager->closeRange = 1.0f;

    // Nine letters take up 8 gaps of 0.8, so this sign runs from x = -4 to 2.4, one unit above the
    // shorter one.
    Sign("Hatchling", {-4, 6, 4})->AddComponent<SignBoard>();
    Sign("Yard", {-2, 5, 4})->AddComponent<SignText>();
    Title("Showcase")->AddComponent<MenuKeyHandler>();
}

}  // namespace

// Scene numbers 0 to 16 are taken by the menu and the table, so the showcase and game indices must
// lie outside that range.
void RegisterDemoScenes() {
    engine::SceneManager::RegisterScene(0, "Menu", BuildMenu);
    for (std::size_t i = 0; i < kDemos.size(); ++i) {
        const char* title = kDemos[i].title;
        const int scene = static_cast<int>(i) + 1;
        // Number and title are captured by value because the loop variables are gone when the
        // builder runs. The title pointer stays valid, as it points to a string literal.
        engine::SceneManager::RegisterScene(scene, title, [scene, title] { BuildDemo(scene, title); });
    }
    engine::SceneManager::RegisterScene(kShowcaseSceneIndex, "Showcase", BuildShowcase);
    engine::SceneManager::RegisterScene(kGameSceneIndex, "Game", [] { BuildMainScene(); });
}

// Registers the scenes before creating the key handler, so the menu is already known when the key
// is first used. Each call adds another key object to the current scene, so call it once per
// scene.
void BuildDemoMenuDoor() {
    RegisterDemoScenes();
    engine::GameObject::Create("DemoMenuKey")->AddComponent<MenuKeyHandler>();
}

}  // namespace content
