/*
 * Registers the dragon, egg, nest, effect and sound assets by name, then builds the scene around
 * the dragons: sky, lights, sound player, environments, model source and camera. Registration has
 * to come first, because BuildSceneDressing loads the template list, the nest and the clips back
 * by name; it registers them itself when the list is absent. Templates hold functions, so
 * registering a kind creates no model objects. Materials come from NamedMaterial, so parts that
 * ask for the same name share one material.
 */
#include "content/SceneDressing.h"

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/AssetNames.h"
#include "content/NamedMaterial.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/CapsuleCollider.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/RenderSettings.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "model/Objects.h"
#include "play/CameraPinchZoom.h"
#include "play/EnvironmentManager.h"
#include "play/PlayerAnimchange.h"
#include "play/ProductAnimation.h"
#include "play/ProductTemplate.h"
#include "play/ProductTemplateList.h"
#include "play/SoundManager.h"
#include "store/DBProductInfo.h"

namespace content {
namespace {

namespace A = assets;
constexpr const char* kTemplateListAsset = "ProductTemplateList";

// Every stage grows the dragon; its head is where fruit ends its flight.
// The places of the parenting screen lie 10 apart, so a grown dragon stands about as tall as a place is wide.
float ModelHeight(int stage) { return 2.0f + 0.8f * static_cast<float>(stage); }

// A part of a model: an object with a skinned mesh named after the part, drawn with `material`.
engine::SkinnedMeshRenderer* AddMesh(engine::GameObject& object, const std::string& mesh,
                                     std::shared_ptr<engine::Material> material) {
    auto* renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
    renderer->mesh = mesh;
    // The material is installed as it is, not copied, so a change to the registered material shows
    // on each part that uses it.
    renderer->setSharedMaterial(std::move(material));
    return renderer;
}

engine::Template GrownModel(int kind, int stage, EnvironmentId environment) {
    const std::string name = A::ModelName(kind, stage, environment);
    // Everything is captured by value because the template is run long after this call has
    // returned. The sizes below all derive from one height: stage 1 gives 2.8, stage 3 gives 4.4
    // and stage 5 gives 6.0.
    return engine::Template{name, [kind, stage, environment, name](engine::GameObject* parent) {
        auto* root = engine::GameObject::Create(name, parent);
        auto* animator = root->AddComponent<engine::Animator>();
        // The two flags and the current state are set to agree, so the model begins at rest.
        animator->SetBool("Idle", true);
        animator->SetBool("Walk", false);
        animator->currentState = "Idle";
        root->AddComponent<PlayerAnimchange>()->anim = animator;

        const float height = ModelHeight(stage);
        // The body carries the face, so its material is the eye picture the screen cycles.
        auto* body = engine::GameObject::Create("Body", root);
        body->transform().localPosition = {0.0f, height * 0.5f, 0.0f};
        // The name depends on kind and stage but not on environment, so the six environment
        // variants of one stage share this eye material. Picture 1 is the starting one.
        const std::string eyes = A::EyePicture(kind, Objects::ProductAgeSuffix(stage), 1);
        AddMesh(*body, A::ModelPart(kind, stage, environment, "body"), NamedMaterial(eyes));
        // The capsule lies along Z, so its height runs from front to back. For stage 5 the body
        // centre is at y 3.0, the radius is 1.8 and the length 6.0.
        auto* bodyShape = body->AddComponent<engine::CapsuleCollider>();
        bodyShape->radius = height * 0.3f;
        bodyShape->height = height;
        bodyShape->direction = engine::CapsuleCollider::Axis::Z;

        // Wings, tail and head share this one material; the body keeps its own because of the
        // eyes.
        const std::string skin = A::ModelPart(kind, stage, environment, "skin");
        for (const char* part : {"wings", "tail"}) {
            auto* piece = engine::GameObject::Create(part, root);
            // The tail is recognised by its first letter, so a new part starting with 't' would
            // land there too. At stage 1 both parts sit at y 1.54, with the wings at z 0 and the
            // tail at z -1.4.
            piece->transform().localPosition = {0.0f, height * 0.55f, part[0] == 't' ? -height * 0.5f : 0.0f};
            AddMesh(*piece, A::ModelPart(kind, stage, environment, part), NamedMaterial(skin));
        }

        auto* head = engine::GameObject::Create("Head", root);
        // The tag goes on the head, the object that carries the trigger shape, and not on the
        // root.
        head->tag = "PlayerShark";
        head->transform().localPosition = {0.0f, height * 0.85f, height * 0.35f};
        AddMesh(*head, A::ModelPart(kind, stage, environment, "head"), NamedMaterial(skin));
        auto* headShape = head->AddComponent<engine::CapsuleCollider>();
        // The trigger scales with the model: stage 5 gives a radius of 0.9 and a height of 2.4
        // around a head at y 5.1, z 2.1.
        headShape->radius = height * 0.15f;
        headShape->height = height * 0.4f;
        headShape->isTrigger = true;
        return root;
    }};
}

engine::Template EggModel(int kind) {
    // An egg is stage 0 and is made for the Normal environment alone, so a kind has one egg
    // whatever environment is on show.
    const std::string name = A::ModelName(kind, 0, EnvironmentId::Normal);
    return engine::Template{name, [kind, name](engine::GameObject* parent) {
        auto* root = engine::GameObject::Create(name, parent);
        // The shell is the first child: the screen gives its material the crack maps.
        auto* shell = engine::GameObject::Create("Shell", root);
        // The centre is at half the scale: a shell one unit high, scaled by 1.8, reaches from y 0
        // to y 1.8 and so rests on the ground.
        shell->transform().localPosition = {0.0f, 0.9f, 0.0f};
        shell->transform().localScale = glm::vec3(1.8f);
        const std::string mesh = A::ModelPart(kind, 0, EnvironmentId::Normal, "shell");
        AddMesh(*shell, mesh, NamedMaterial(mesh));
        auto* shape = shell->AddComponent<engine::CapsuleCollider>();
        shape->radius = 0.4f;
        shape->height = 1.0f;
        return root;
    }};
}

engine::Template Nest() {
    // BuildSceneDressing loads this template by A::kNest, so the template must keep that name.
    return engine::Template{A::kNest, [](engine::GameObject* parent) {
        auto* root = engine::GameObject::Create(A::kNest, parent);
        auto* straw = engine::GameObject::Create("Straw", root);
        AddMesh(*straw, A::kNestMesh, NamedMaterial(A::kNestMesh));
        return root;
    }};
}

engine::Template EffectTemplate(const char* name) {
    // The one name is used for template, object, mesh and material.
    const std::string full = A::Effect(name);
    return engine::Template{full, [full](engine::GameObject* parent) {
        auto* root = engine::GameObject::Create(full, parent);
        AddMesh(*root, full, NamedMaterial(full));
        return root;
    }};
}

std::shared_ptr<ProductTemplate> KindTemplates(int kind) {
    auto t = std::make_shared<ProductTemplate>();
    // The name is the kind as a decimal number, and RegisterProductTemplates uses it as the key:
    // kind 7 is registered as "7".
    t->name = std::to_string(kind);
    t->product_egg = EggModel(kind);
    // A table of pointers to the thirty fields, so that one loop can fill them. A row is a stage
    // less one. The columns must follow the order of A::kModelEnvironments, or models would land
    // in the wrong environment's field.
    engine::Template* rows[5][6] = {
        {&t->productA_Normal, &t->productA_Winter, &t->productA_Valentine, &t->productA_Easter, &t->productA_Cinco, &t->productA_Halloween},
        {&t->productB_Normal, &t->productB_Winter, &t->productB_Valentine, &t->productB_Easter, &t->productB_Cinco, &t->productB_Halloween},
        {&t->productC_Normal, &t->productC_Winter, &t->productC_Valentine, &t->productC_Easter, &t->productC_Cinco, &t->productC_Halloween},
        {&t->productD_Normal, &t->productD_Winter, &t->productD_Valentine, &t->productD_Easter, &t->productD_Cinco, &t->productD_Halloween},
        {&t->productE_Normal, &t->productE_Winter, &t->productE_Valentine, &t->productE_Easter, &t->productE_Cinco, &t->productE_Halloween},
    };
    // For example, stage 3 with column 1 writes row 2, which is productC_Winter.
    for (int stage = 1; stage <= 5; ++stage)
        for (int column = 0; column < 6; ++column)
            *rows[stage - 1][column] = GrownModel(kind, stage, A::kModelEnvironments[column]);
    return t;
}

engine::AudioClipPtr Clip(const std::string& name, double length) {
    auto clip = std::make_shared<engine::AudioClip>(engine::AudioClip{name, length});
    engine::Resources::Register<engine::AudioClip>(name, clip);
    return clip;
}

void RegisterSounds() {
    for (int i = 1; i <= A::kEggCrackSounds; ++i) Clip(A::EggCrackSound(i), 0.45);
    Clip(A::kHatchSound, 1.6);
    Clip(A::kFeedSound, 0.6);
    Clip(A::kTapAnswerSound, 0.2);
    Clip(A::kQuestionAppearSound, 0.5);
    for (EnvironmentId id : A::kModelEnvironments) Clip(A::Music(id), 0.0);  // music loops; its length is the player's
    // These names must match the emoji states: EmojiEntries in ParentingPanel.cpp looks the clips
    // up by state and makes an unregistered one for a state it does not find.
    for (const char* state : {"Happy", "Angry", "Sad", "Vomitted", "Sick", "Disturbed"}) Clip(A::EmojiSound(state), 1.0);
}

// The name must have been registered by RegisterSounds; nothing is made here for a name that is
// missing.
engine::AudioClipPtr Sound(const std::string& name) { return engine::Resources::Load<engine::AudioClip>(name); }

engine::GameObject* Environment(EnvironmentId id) {
    auto* root = engine::GameObject::Create(A::EnvironmentObject(id));
    for (const char* part : {"ground", "props"}) {
        auto* piece = engine::GameObject::Create(part, root);
        // Mesh and material share a name, so each part of each environment draws with its own
        // material.
        const std::string mesh = A::EnvironmentPart(id, part);
        AddMesh(*piece, mesh, NamedMaterial(mesh));
    }
    // The environment on show when the scene opens is the manager's first one, Normal.
    root->SetActive(id == EnvironmentId::Normal);
    return root;
}

}  // namespace

// An empty `kinds` skips the loop but still registers an empty list, the effects, the nest, the
// crack maps and the sounds, so BuildSceneDressing finds what it loads.
void RegisterProductTemplates(const std::vector<int>& kinds) {
    ProductTemplateList list;
    for (int kind : kinds) {
        auto templates = KindTemplates(kind);
        engine::Resources::Register<ProductTemplate>(templates->name, templates);
        list.allProductTemplates.push_back(templates);
        // The calls are made for their effect on the registry; the results are dropped. A model
        // asks for picture 1 alone, so this is what makes the others available by name.
        for (int stage = 1; stage <= 5; ++stage)
            for (int picture = 1; picture <= A::kEyePictures; ++picture)
                NamedMaterial(A::EyePicture(kind, Objects::ProductAgeSuffix(stage), picture));
    }
    list.DashParticleFxTemplate = EffectTemplate("DashParticle");
    list.LevelUpFxTemplate = EffectTemplate("LevelUp");
    list.CrownFxTemplate = EffectTemplate("Crown");
    list.NPCKillFxTemplate = EffectTemplate("NPCKill");
    list.PlayerDeathFxTemplate = EffectTemplate("PlayerDeath");
    // The list is moved into the registry, so it must be complete by now and must not be used
    // afterwards.
    engine::Resources::Register<ProductTemplateList>(kTemplateListAsset, std::move(list));
    engine::Resources::RegisterTemplate(Nest());
    for (int i = 1; i <= A::kCrackMaps; ++i) NamedMaterial(A::CrackMap(i));
    RegisterSounds();
}

void RegisterProductTemplates() {
    std::vector<int> kinds;
    for (const DBProductInfo& info : DBProductInfo::GetAllProductInfo()) kinds.push_back(info.productid);
    // An empty catalogue is logged and not treated as fatal: registration goes on and the scene
    // can be built without dragons.
    if (kinds.empty()) engine::Log::Error("The catalogue has no kinds of dragon to build models for");
    RegisterProductTemplates(kinds);
}

SceneDressing BuildSceneDressing() {
    // An empty list counts as present too. After a store failure BuildMainScene registers one, and
    // so the catalogue is not read here.
    if (!engine::Resources::Has<ProductTemplateList>(kTemplateListAsset)) RegisterProductTemplates();
    SceneDressing dressing;

    // Sky first: the environment manager turns its blend to day as it wakes.
    auto sky = NamedMaterial(A::kSky);
    sky->SetFloat("_Blend", 0.0f);
    sky->SetColor("_DayColor", {0.53f, 0.75f, 0.95f, 1.0f});
    sky->SetColor("_NightColor", {0.04f, 0.05f, 0.16f, 1.0f});
    // The sky is the registered material itself, so a change made through its name or through the
    // render settings reaches the same object.
    engine::RenderSettings::skybox() = sky;

    auto* sun = engine::GameObject::Create(kSunName);
    sun->transform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    auto* sunLight = sun->AddComponent<engine::Light>();
    sunLight->type = engine::Light::Type::Directional;
    sunLight->color = {1.0f, 0.96f, 0.84f, 1.0f};

    auto* fog = engine::GameObject::Create(kFogLightsName);
    // Two lamps mirrored at x -8 and x 8. They start at intensity 0 and give no light until
    // something raises it.
    for (int i = 1; i <= 2; ++i) {
        auto* lamp = engine::GameObject::Create(A::NightLight(i), fog);
        lamp->transform().localPosition = {i == 1 ? -8.0f : 8.0f, 6.0f, 10.0f};
        auto* light = lamp->AddComponent<engine::Light>();
        light->type = engine::Light::Type::Point;
        light->color = {0.55f, 0.65f, 1.0f, 1.0f};
        light->intensity = 0.0f;
        light->range = 12.0f;
    }

    // The sound player before the environments, so the first environment switch finds its music.
    auto* soundObject = engine::GameObject::Create(kSoundManagerName);
    auto* music = engine::GameObject::Create("BGMusic", soundObject)->AddComponent<engine::AudioSource>();
    music->loop = true;
    auto* effects = engine::GameObject::Create("SFX", soundObject)->AddComponent<engine::AudioSource>();
    // The fields are filled after the component is added, and the last of the music clips only in
    // the environment loop below. All of this has to be done before the first frame, when the
    // components start.
    auto* sound = soundObject->AddComponent<SoundManager>();
    sound->BG = music;
    sound->audioSrcSfx = effects;
    for (int i = 1; i <= A::kEggCrackSounds; ++i) sound->eggcrackClips.push_back(Sound(A::EggCrackSound(i)));
    sound->feedClips = Sound(A::kFeedSound);
    sound->hatchClip = Sound(A::kHatchSound);
    sound->tapAnswerButtonClip = Sound(A::kTapAnswerSound);
    sound->questionAppearClip = Sound(A::kQuestionAppearSound);

    auto* environmentObject = engine::GameObject::Create(kEnvironmentManagerName);
    auto* environments = environmentObject->AddComponent<EnvironmentManager>();
    // One pass fills both lists, so index i is the same environment in environmentList and in
    // BGClips. Adding to one list alone would pair environments with the wrong music.
    for (EnvironmentId id : A::kModelEnvironments) {
        environments->environmentList.push_back(EnvironmentEntry{id, Environment(id)});
        sound->BGClips.push_back(Sound(A::Music(id)));
    }
    environments->directionalLight = sun;
    environments->fogLights = fog;

    auto* models = engine::GameObject::Create(kProductAnimationName);
    auto* presentation = models->AddComponent<ProductAnimation>();
    // Both loads are dereferenced at once, so the list and the nest must be registered by now. The
    // assignment takes the list's present contents, so a later registration does not reach this
    // component.
    presentation->productTemplateList = *engine::Resources::Load<ProductTemplateList>(kTemplateListAsset);
    presentation->preEggNest = *engine::Resources::Load<engine::Template>(A::kNest);

    // The camera looks at the dragons from the front (they face +z; the main one stands at the front, the
    // others 10 to each side and behind) and a little above. The screen's glides go tens of units out from
    // the first point, so the player may zoom that far too; a narrow view keeps the dragons large from
    // there. It aims at the ground below the main dragon, which puts the dragon in the upper half of a
    // portrait screen, clear of the question panel and the feed button.
    auto* target = engine::GameObject::Create(kCameraTargetName);
    target->transform().SetPosition({0.0f, -1.5f, 7.0f});
    auto* cameraObject = engine::GameObject::Create(kMainCameraName);
    cameraObject->tag = "MainCamera";
    const glm::vec3 cameraStart{0.0f, 9.0f, 30.0f};
    cameraObject->transform().SetPosition(cameraStart);
    // The direction is (0, -10.5, -23) before it is normalised. The left-handed form turns the
    // camera's +z along it, so the camera faces the target.
    const glm::vec3 look = glm::normalize(target->transform().position() - cameraStart);
    cameraObject->transform().SetRotation(glm::quatLookAtLH(look, glm::vec3(0, 1, 0)));
    cameraObject->AddComponent<engine::Camera>()->fieldOfView = 30.0f;
    auto* orbit = cameraObject->AddComponent<CameraPinchZoom>();
    orbit->player = models;
    orbit->target = target;
    // Taken from the same two points as the rotation, so the orbit's distance agrees with where
    // the camera stands: about 25.3, within the limits of 6 and 100.
    orbit->distance = glm::length(target->transform().position() - cameraStart);
    orbit->minDistance = 6.0f;
    orbit->maxDistance = 100.0f;
    // The first point is the starting place itself. The side points are mirrored in x and lie
    // about 28.7 from the target, which is also within the zoom limits.
    orbit->cameraPos = {cameraStart, {-20.0f, 10.0f, 24.0f}, {20.0f, 10.0f, 24.0f}};

    // The result holds plain pointers to components on the objects just made; it does not own
    // them.
    dressing.camera = orbit;
    dressing.environmentManager = environments;
    dressing.soundManager = sound;
    dressing.productAnimation = presentation;
    return dressing;
}

}  // namespace content
