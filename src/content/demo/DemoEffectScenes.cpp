/*
 * Builds the demo scenes from a few shared parts and registers them by number. Each builder first
 * calls Common, which sets up the sky, light, camera, ground and title, and then hangs effects
 * under the root it returns. The effect helpers create the objects, set the fields of their
 * components and return the top object, so that a builder can ignore it or hand it to a switcher.
 */
#include "content/demo/DemoEffectScenes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "content/AssetNames.h"
#include "content/SceneDressing.h"
#include "content/demo/CloudDrift.h"
#include "content/demo/DemoDice.h"
#include "content/demo/EffectSwitcher.h"
#include "content/demo/LightningFlash.h"
#include "content/demo/LoadingSpinner.h"
#include "content/demo/MouseLook.h"
#include "content/demo/TornadoSpin.h"
#include "content/demo/Weather.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Material.h"
#include "engine/RenderSettings.h"
#include "engine/Renderer.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "play/MenuKeyHandler.h"

namespace content {
namespace {

using engine::GameObject;
namespace A = assets;

// The mesh path doubles as the object's name. Clouds and Lightning fetch the SkinnedMeshRenderer
// added here again by its type, so that type can't be changed here alone.
GameObject* Mesh(const std::string& mesh, GameObject* parent, const glm::vec3& at, float scale = 1.0f) {
    auto* object = GameObject::Create(mesh, parent);
    object->AddComponent<engine::SkinnedMeshRenderer>()->mesh = mesh;
    object->transform().localPosition = at;
    object->transform().localScale = glm::vec3(scale);
    return object;
}

// What a builder needs from Common: root is the parent for its effects, and sun is the light that
// Lightning drives.
struct Stage {
    GameObject* root;
    engine::Light* sun;
};

// The scene every demo shares: a sky at the given night blend, a sun, an environment's ground, a camera that
// turns with the mouse, the title and the key back to the menu.
Stage Common(const std::string& title, EnvironmentId ground, float night) {
    auto sky = std::make_shared<engine::Material>(A::kSky);
    sky->SetFloat("_Blend", night);
    engine::RenderSettings::skybox() = sky;
    // Full day (0) gives an ambient grey of 0.35 and full night (1) gives 0.15; the sun below
    // falls from 1 to 0.25 on the same scale.
    engine::RenderSettings::ambientLight() = glm::vec4(glm::vec3(0.35f - 0.2f * night), 1.0f);
    auto* sunObject = GameObject::Create(kSunName);
    sunObject->transform().SetLocalEulerAngles({50.0f, 150.0f, 0.0f});
    auto* sun = sunObject->AddComponent<engine::Light>();
    sun->intensity = 1.0f - 0.75f * night;
    auto* camera = GameObject::Create(kMainCameraName);
    camera->tag = "MainCamera";
    camera->transform().SetPosition({0, 4, -6});
    camera->transform().SetLocalEulerAngles({-8.0f, 0.0f, 0.0f});
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<demo::MouseLook>();
    auto* environment = GameObject::Create(A::EnvironmentObject(ground));
    Mesh(A::EnvironmentPart(ground, "ground"), environment, {0, 0, 0});
    auto* titleObject = GameObject::Create(A::SceneTitle(title));
    titleObject->AddComponent<engine::Text>()->text = title;
    titleObject->AddComponent<MenuKeyHandler>();
    return {GameObject::Create("Effects"), sun};
}

// Returns the group object, which lets the info demo switch all its clouds as one. Heights spread
// from 2 below to 3 above the given height, so 14 gives 12 to 17.
GameObject* Clouds(GameObject* parent, int count, float height, float speed, bool dark) {
    auto* clouds = GameObject::Create("Clouds", parent);
    // Seeded with the count, so two skies of the same size draw the same series of numbers.
    demo::DemoDice dice(static_cast<std::uint32_t>(count));
    for (int i = 0; i < count; ++i) {
        // The meshes cloud_0 to cloud_6 take turns; 14 clouds use each of them twice.
        auto* cloud = Mesh("demo/cloud_" + std::to_string(i % 7), clouds,
                           {dice.Range(-30, 30), height + dice.Range(-2, 3), dice.Range(10, 45)}, dice.Range(1.5f, 3.0f));
        auto* drift = cloud->AddComponent<demo::CloudDrift>();
        drift->speed = speed * dice.Range(0.7f, 1.3f);
        drift->span = 80.0f;
        // The lambda is called on the spot, to colour a material before it goes into the shared
        // pointer. Each dark cloud gets a material of its own.
        if (dark) cloud->GetComponent<engine::SkinnedMeshRenderer>()->setMaterial(std::make_shared<engine::Material>([] {
            engine::Material m("demo/storm_cloud");
            m.setColor({0.72f, 0.72f, 0.78f, 1.0f});
            return m;
        }()));
    }
    return clouds;
}

// Rain, hail, snow and sand share this one setup and differ only in the values passed. The demos
// with snowflakes are the ones that pass a wobble; the rest keep 0.
GameObject* Fall(GameObject* parent, const std::string& particle, int count, float speed, const glm::vec3& wind, float wobble = 0) {
    auto* weather = GameObject::Create("Weather", parent);
    weather->transform().localPosition = {0, 0, 18};
    auto* w = weather->AddComponent<demo::Weather>();
    w->particle = particle;
    w->count = count;
    w->speed = speed;
    w->wind = wind;
    w->wobble = wobble;
    return weather;
}

GameObject* Lightning(GameObject* parent, engine::Light* sun) {
    auto* storm = GameObject::Create("Lightning", parent);
    auto* bolt = Mesh("demo/lightning_bolt", storm, {0, 14, 15}, 2.0f);
    auto* flash = storm->AddComponent<demo::LightningFlash>();
    flash->bolt = bolt->GetComponent<engine::SkinnedMeshRenderer>();
    flash->flash = sun;
    // Read after Common has dimmed the sun, so the light returns to this demo's own level between
    // strikes: a night of 0.75 gives 0.4375.
    flash->calmIntensity = sun->intensity;
    return storm;
}

GameObject* Tornado(GameObject* parent) {
    auto* funnel = Mesh("demo/tornado", parent, {0, 0, 12}, 1.4f);
    funnel->AddComponent<demo::TornadoSpin>();
    return funnel;
}

// Each further band stands 8 along x, 1 higher and 4 deeper than the one before. Each has its own
// mesh, so a higher count needs further numbered meshes: 5 bands use northern_lights_0 to
// northern_lights_4.
GameObject* Aurora(GameObject* parent, int bands) {
    auto* aurora = GameObject::Create("NorthernLights", parent);
    for (int i = 0; i < bands; ++i) {
        auto* band = Mesh("demo/northern_lights_" + std::to_string(i), aurora, {-10.0f + i * 8.0f, 14.0f + i, 40.0f + i * 4.0f}, 3.0f);
        // Even bands get -0.6 and odd ones 0.6, so neighbours have opposite signs.
        band->AddComponent<demo::CloudDrift>()->speed = 0.6f * (i % 2 ? 1 : -1);
    }
    return aurora;
}

using Builder = std::function<void()>;

// The title is the name the scene is registered under, and the builder repeats it for the text on
// screen; keep the two the same.
struct Demo {
    const char* title;
    Builder build;
};

// The order matters: the entry at index i is registered as scene i + 1, so one inserted in the
// middle shifts the numbers of those after it.
std::vector<Demo> Demos() {
    // The builders copy these winds by value, because they have to outlive this call and its
    // locals.
    const glm::vec3 calm{0.0f}, breeze{4.0f, 0.0f, 0.0f}, gale{14.0f, 0.0f, 0.0f};
    return {
        {"CloudScene1", [] { Clouds(Common("CloudScene1", EnvironmentId::Normal, 0.0f).root, 12, 14, 1.5f, false); }},
        {"CloudScene2RainClouds", [=] {
             auto s = Common("CloudScene2RainClouds", EnvironmentId::Normal, 0.35f);
             Clouds(s.root, 14, 13, 2.0f, true);
             Fall(s.root, "demo/raindrop", 160, 16, breeze);
         }},
        {"HailStorm", [=] {
             auto s = Common("HailStorm", EnvironmentId::Winter, 0.4f);
             Clouds(s.root, 14, 13, 3.0f, true);
             Fall(s.root, "demo/hailstone", 120, 22, breeze);
         }},
        {"Lightning", [=] {
             auto s = Common("Lightning", EnvironmentId::Normal, 0.75f);
             Clouds(s.root, 12, 15, 2.5f, true);
             Lightning(s.root, s.sun);
             Fall(s.root, "demo/raindrop", 120, 18, breeze);
         }},
        {"Lightning2", [=] {
             auto s = Common("Lightning2", EnvironmentId::Halloween, 0.85f);
             Clouds(s.root, 10, 16, 3.0f, true);
             Lightning(s.root, s.sun);
             Tornado(s.root);
         }},
        {"NorthernLights1", [] { Aurora(Common("NorthernLights1", EnvironmentId::Winter, 1.0f).root, 3); }},
        {"NorthernLights2", [] { Aurora(Common("NorthernLights2", EnvironmentId::Winter, 1.0f).root, 5); }},
        {"NorthernLights3", [=] {
             auto s = Common("NorthernLights3", EnvironmentId::Winter, 1.0f);
             Aurora(s.root, 4);
             Fall(s.root, "demo/snowflake", 120, 2.0f, calm, 1.5f);
         }},
        {"Rain1", [=] { Fall(Common("Rain1", EnvironmentId::Normal, 0.3f).root, "demo/raindrop", 80, 15, calm); }},
        {"Rain2", [=] {
             auto s = Common("Rain2", EnvironmentId::Easter, 0.45f);
             Clouds(s.root, 10, 14, 2.0f, true);
             Fall(s.root, "demo/raindrop", 180, 18, breeze);
         }},
        {"Rain3", [=] {
             auto s = Common("Rain3", EnvironmentId::Valentine, 0.6f);
             Clouds(s.root, 14, 13, 3.0f, true);
             Fall(s.root, "demo/raindrop", 260, 22, gale);
             Lightning(s.root, s.sun);
         }},
        {"SandStorm1", [=] {
             auto s = Common("SandStorm1", EnvironmentId::Cinco, 0.15f);
             Fall(s.root, "demo/sand", 220, 3.0f, gale);
         }},
        {"SandStorm2", [=] {
             auto s = Common("SandStorm2", EnvironmentId::Cinco, 0.3f);
             Fall(s.root, "demo/sand", 260, 4.0f, gale);
             Tornado(s.root);
         }},
        {"Snow", [=] { Fall(Common("Snow", EnvironmentId::Winter, 0.2f).root, "demo/snowflake", 160, 2.5f, calm, 1.5f); }},
        {"SnowStorm", [=] {
             auto s = Common("SnowStorm", EnvironmentId::Winter, 0.45f);
             Clouds(s.root, 12, 13, 4.0f, true);
             Fall(s.root, "demo/snowflake", 280, 5.0f, gale, 2.0f);
         }},
        {"info", [=] {
             auto s = Common("info", EnvironmentId::Normal, 0.2f);
             auto* spinner = Mesh("demo/loading_spinner", s.root, {0, 5, 8}, 1.0f);
             spinner->AddComponent<demo::LoadingSpinner>();
             // The switcher cycles the effects, every six seconds or at the space key.
             auto* switcher = GameObject::Create("EffectSwitcher", s.root)->AddComponent<demo::EffectSwitcher>();
             // The list order is the order of showing. All five are built at once, and the
             // switcher's Start leaves just the first active. No skyBlends are given, so the sky
             // keeps the blend Common set.
             switcher->effects = {Clouds(s.root, 10, 14, 2.0f, false), Fall(s.root, "demo/raindrop", 150, 16, breeze),
                                  Lightning(s.root, s.sun), Tornado(s.root), Fall(s.root, "demo/snowflake", 150, 2.5f, calm, 1.5f)};
         }},
    };
}

}  // namespace

void RegisterDemoEffects() {
    const auto demos = Demos();
    // Scene numbers start at 1 here, so the sixteen entries fill 1 to 16 and index 0 is not
    // touched.
    for (std::size_t i = 0; i < demos.size(); ++i) engine::SceneManager::RegisterScene(static_cast<int>(i) + 1, demos[i].title, demos[i].build);
}

}  // namespace content
