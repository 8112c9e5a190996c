#include <array>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/AssetNames.h"
#include "content/SceneDressing.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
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
    const char* tag;
    const char* title;
};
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

std::shared_ptr<engine::Material> Named(const std::string& name) {
    if (auto registered = engine::Resources::Load<engine::Material>(name)) return registered;
    auto material = std::make_shared<engine::Material>(name);
    material->setMainTexture(name);
    engine::Resources::Register<engine::Material>(name, material);
    return material;
}

engine::GameObject* DemoCamera(const glm::vec3& at, const glm::vec3& lookAt) {
    auto* camera = engine::GameObject::Create(kMainCameraName);
    camera->tag = "MainCamera";
    camera->transform().SetPosition(at);
    camera->transform().SetRotation(glm::quatLookAtLH(glm::normalize(lookAt - at), glm::vec3(0, 1, 0)));
    camera->AddComponent<engine::Camera>();
    return camera;
}

engine::GameObject* Title(const std::string& title) {
    auto* object = engine::GameObject::Create(A::SceneTitle(title));
    object->AddComponent<engine::Text>()->text = title;
    return object;
}

void BuildMenu() {
    DemoCamera({0, 0, -12}, {0, 0, 0});
    Title("Menu");
    for (std::size_t i = 0; i < kDemos.size(); ++i) {
        auto* item = engine::GameObject::Create(kDemos[i].title);
        item->tag = kDemos[i].tag;
        const float row = static_cast<float>(i % 8), column = static_cast<float>(i / 8);
        item->transform().SetPosition({column * 6.0f - 3.0f, 3.5f - row, 0.0f});
        // Each entry has a material of its own, so only the one under the pointer turns red.
        auto* renderer = item->AddComponent<engine::Renderer>();
        renderer->setMaterial(std::make_shared<engine::Material>(*Named(A::UiPicture(std::string("menu_") + kDemos[i].title))));
        item->AddComponent<engine::Text>()->text = kDemos[i].title;
        item->AddComponent<MenuItem>();
    }
}

void BuildDemo(const char* title) {
    DemoCamera({0, 2, -10}, {0, 0, 0});
    Title(title)->AddComponent<MenuKeyHandler>();
}

engine::GameObject* Sign(const std::string& board, const glm::vec3& at) {
    auto* sign = engine::GameObject::Create("sign/" + board);
    sign->transform().SetPosition(at);
    for (std::size_t i = 0; i < board.size(); ++i) {
        auto* letter = engine::GameObject::Create(std::string(1, board[i]), sign);
        letter->transform().localPosition = {static_cast<float>(i) * 0.8f, 0.0f, 0.0f};
        auto* renderer = letter->AddComponent<engine::Renderer>();
        renderer->setSharedMaterial(Named(A::SignLetter(board, static_cast<int>(i) + 1)));
        renderer->material()->setColor({0.3f, 0.3f, 0.3f, 1.0f});
    }
    return sign;
}

// Characters of the showcase: the first kind's two eldest stages in the dress of a season.
std::vector<engine::Template> Dressed(const ProductTemplate& kind, EnvironmentId season) {
    const int column = season == EnvironmentId::Winter ? 1 : (season == EnvironmentId::Cinco ? 4 : 0);
    const engine::Template* d[6] = {&kind.productD_Normal, &kind.productD_Winter, &kind.productD_Valentine,
                                    &kind.productD_Easter, &kind.productD_Cinco, &kind.productD_Halloween};
    const engine::Template* e[6] = {&kind.productE_Normal, &kind.productE_Winter, &kind.productE_Valentine,
                                    &kind.productE_Easter, &kind.productE_Cinco, &kind.productE_Halloween};
    return {*d[column], *e[column]};
}

void BuildShowcase() {
    const std::string kind = std::to_string(AppDelegate::StartProductId());
    if (!engine::Resources::Has<ProductTemplate>(kind)) RegisterProductTemplates({AppDelegate::StartProductId()});
    const auto templates = engine::Resources::Load<ProductTemplate>(kind);

    auto* sun = engine::GameObject::Create(kSunName);
    sun->transform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>();

    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    auto* spawn = engine::GameObject::Create("Player Spawn");
    manager->player = spawn;
    for (EnvironmentId id : A::kModelEnvironments) {
        auto* environment = engine::GameObject::Create(A::EnvironmentObject(id));
        auto* ground = engine::GameObject::Create("ground", environment);
        const std::string mesh = A::EnvironmentPart(id, "ground");
        auto* renderer = ground->AddComponent<engine::SkinnedMeshRenderer>();
        renderer->mesh = mesh;
        renderer->setSharedMaterial(Named(mesh));
        manager->environments.emplace_back(environment);
    }
    manager->normalCharecters = Dressed(*templates, EnvironmentId::Normal);
    manager->winterCharecters = Dressed(*templates, EnvironmentId::Winter);
    manager->summerCharecters = Dressed(*templates, EnvironmentId::Cinco);
    manager->directionalLight = sun;
    manager->skyboxMatday = Named(A::kSkyDay);
    manager->skyboxMatNight = Named(A::kSkyNight);
    const glm::vec3 points[] = {{0, 4, -12}, {10, 5, -4}, {-10, 5, -4}, {0, 7, 10}};
    for (std::size_t i = 0; i < std::size(points); ++i) {
        auto* point = engine::GameObject::Create("Camera Point " + std::to_string(i));
        point->transform().SetPosition(points[i]);
        manager->cameras.emplace_back(point);
    }
    manager->MainCamera = DemoCamera(points[0], {0, 4, 0})->GetComponent<engine::Camera>();
    manager->closeRange = 1.0f;

    Sign("Hatchling", {-4, 6, 4})->AddComponent<SignBoard>();
    Sign("Yard", {-2, 5, 4})->AddComponent<SignText>();
    Title("Showcase")->AddComponent<MenuKeyHandler>();
}

}  // namespace

void RegisterDemoScenes() {
    engine::SceneManager::RegisterScene(0, "Menu", BuildMenu);
    for (std::size_t i = 0; i < kDemos.size(); ++i) {
        const char* title = kDemos[i].title;
        engine::SceneManager::RegisterScene(static_cast<int>(i) + 1, title, [title] { BuildDemo(title); });
    }
    engine::SceneManager::RegisterScene(kShowcaseSceneIndex, "Showcase", BuildShowcase);
}

}  // namespace content
