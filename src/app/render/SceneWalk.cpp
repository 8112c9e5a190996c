/*
 * Reads the live scene into a SceneFrame. Read empties the frame's lists, sends Walk down from
 * each root object to collect lights, sprites, meshes and poses, then adds the environment, sky
 * blend, ambient light and camera. Resolved names, built meshes, running motions and the last
 * environment are kept between frames, so the same SceneWalk should read every frame. The frame
 * points into the mesh cache and must not outlive it.
 */
#include "app/render/SceneWalk.h"

#include <cctype>

#include <glm/gtc/matrix_transform.hpp>

#include "app/art/AssetArt.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Light.h"
#include "engine/Renderer.h"
#include "engine/RenderSettings.h"

namespace app::render {
namespace {

// Reads the last run of digits, even when other text follows it: "crack_07_n" gives 7. Without
// digits, or with more than six, it returns the fallback, so stoi cannot overflow.
int TrailingNumber(const std::string& s, int otherwise) {
    std::size_t end = s.size();
    while (end > 0 && !std::isdigit(static_cast<unsigned char>(s[end - 1]))) --end;
    std::size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(s[begin - 1]))) --begin;
    if (begin == end || end - begin > 6) return otherwise;
    return std::stoi(s.substr(begin, end - begin));
}

bool Names(const std::string& name) {
    return !name.empty() && art::ParseAssetName(name).kind != art::AssetKey::Kind::Unknown;
}

}  // namespace

// No bump map, or one without a number, means a whole shell. Larger numbers stop at 8, the most
// lines the lit shader draws.
float SceneWalk::CrackOf(const std::string& bumpMap) {
    if (bumpMap.empty()) return 0.0f;
    return static_cast<float>(std::clamp(TrailingNumber(bumpMap, 0), 0, 8));
}

// A name without a number counts as picture 1, so the eye stays open.
float SceneWalk::EyeOpenOf(const std::string& eyePicture) {
    // Picture 1 is the open eye; 2 to 4 close it and open it again, the blink the cycle times.
    switch (TrailingNumber(eyePicture, 1)) {
        case 2: return 0.45f;
        case 3: return 0.05f;
        case 4: return 0.6f;
        default: return 1.0f;
    }
}

// Tries the most exact source first: the skinned mesh's own name, the material, the object and its
// parents from the nearest up, then the texture. If none is a known asset name, the object's own
// name is returned even though it may not parse.
std::string SceneWalk::ModelName(const engine::Renderer& renderer) {
    if (auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(&renderer); skinned && !skinned->mesh.empty())
        return skinned->mesh;
    const auto& material = renderer.sharedMaterial();
    const bool eyes = dynamic_cast<const engine::SkinnedMeshRenderer*>(&renderer) != nullptr;
    // A skinned mesh's material is its eye picture, which names the kind but not the stage.
    if (material && !eyes && Names(material->name)) return material->name;
    for (const engine::GameObject* o = &renderer.gameObject(); o; o = o->parent())
        if (Names(o->name)) return o->name;
    if (material && Names(material->mainTexture())) return material->mainTexture();
    return renderer.gameObject().name;
}

// Builds a mesh on first request and hands out the same one afterwards. The address given through
// key is how SceneRenderer recognises an uploaded mesh, so entries must stay in place while a
// renderer uses them.
const art::ArtMesh& SceneWalk::Mesh(const std::string& name, const std::string** key) {
    auto it = meshes_.find(name);
    if (it == meshes_.end()) it = meshes_.emplace(name, std::make_unique<art::ArtMesh>(art::AssetArt::Build(name))).first;
    if (key) *key = &it->first;
    return *it->second;
}

// Works out what a creature is doing and the time t within that motion. Triggers fired since the
// last call are replayed in order and the last known one wins: with 2 seen and 4 fired, entries 2
// and 3 are read. Without an animator the stored motion simply goes on.
art::Motion SceneWalk::MotionOf(engine::ObjectId id, const engine::Animator* animator, double seconds, float& t) {
    Motion& m = motions_[id];
    if (animator) {
        const auto& fired = animator->firedTriggers();
        for (std::size_t i = m.triggersSeen; i < fired.size(); ++i) {
            const std::string& trigger = fired[i];
            if (trigger == "Attack") m = {art::Motion::Attack, seconds, i};
            else if (trigger == "Walk") m = {art::Motion::Walk, seconds, i};
            else if (trigger == "Idle") m = {art::Motion::Idle, seconds, i};
        }
        // Each match above overwrote this with its own index. Storing the full count keeps the
        // same triggers from starting again next frame.
        m.triggersSeen = fired.size();
        // A finished attack drops to idle before the flags are read, so a set Walk flag takes over
        // in the same frame.
        if (m.motion == art::Motion::Attack && seconds - m.since >= art::Pose::kAttackSeconds)
            m.motion = art::Motion::Idle;
        // The flags never interrupt an attack. Walk wins when both are set, and with neither the
        // motion stays as it was.
        if (m.motion != art::Motion::Attack) {
            if (animator->GetBool("Walk")) m.motion = art::Motion::Walk;
            else if (animator->GetBool("Idle")) m.motion = art::Motion::Idle;
        }
    }
    // An attack plays from its own start, while the looping motions run on the common clock.
    t = static_cast<float>(m.motion == art::Motion::Attack ? seconds - m.since : seconds);
    return m.motion;
}

// An inactive or dying object hides its whole subtree, as the return comes before the children are
// visited.
void SceneWalk::Walk(engine::GameObject& object, SceneFrame& frame, double seconds, const engine::Animator* animator) {
    if (!object.activeSelf() || object.destroyPending()) return;
    // The nearest enabled animator above a renderer drives it: an object's own replaces the
    // inherited one for itself and its children.
    if (auto* own = object.GetComponent<engine::Animator>(); own && own->enabled) animator = own;
    for (const auto& component : object.components()) {
        if (!component->enabled) continue;
        if (auto* light = dynamic_cast<engine::Light*>(component.get())) {
            if (light->type == engine::Light::Type::Directional) {
                // The light shines along its forward axis, while the frame wants the direction
                // towards the sun. With several directional lights the last one walked wins.
                frame.sunDirection = -object.transform().forward();
                frame.sunColor = glm::vec3(light->color);
                frame.sunIntensity = light->intensity;
            } else {
                frame.points.push_back({object.transform().position(), glm::vec3(light->color), light->intensity, light->range});
            }
            continue;
        }
        auto* renderer = dynamic_cast<engine::Renderer*>(component.get());
        if (!renderer || !renderer->visible) continue;
        const auto& material = renderer->sharedMaterial();
        const glm::vec4 tint = material ? material->color() : glm::vec4(1.0f);
        // A sprite without a picture of its own shows its material's main texture, and the two
        // colours are multiplied.
        if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(renderer)) {
            const glm::vec3 scale = object.transform().lossyScale();
            // A picture of one unit would be a speck from where the camera stands: pictures stand three
            // units tall for each unit of their scale.
            frame.sprites.push_back({sprite->sprite.empty() && material ? material->mainTexture() : sprite->sprite,
                                     object.transform().position(), glm::vec2(scale.x, scale.y) * 3.0f, sprite->color * tint});
            continue;
        }
        // The name a renderer resolves to is remembered per object and material, so the walk does not parse
        // names every frame.
        const std::string cacheKey = std::to_string(object.id()) + '|' + (material ? material->name : std::string());
        // The key joins id and material name, as in "7|stone", so a new material resolves the name
        // afresh. Renaming only the object or its mesh does not.
        auto named = names_.find(cacheKey);
        if (named == names_.end()) named = names_.emplace(cacheKey, Resolved{ModelName(*renderer)}).first;
        const Resolved& resolved = named->second;
        if (!resolved.key.Whole()) continue;  // drawn with its model's first piece
        MeshDraw draw;
        draw.object = object.id();
        draw.mesh = &Mesh(resolved.key.model, &draw.key);
        // A model in pieces is drawn whole from the object that holds the pieces.
        const bool piece = resolved.key.part == "body" || resolved.key.part == "shell";
        // A piece without a parent is placed by its own transform.
        const engine::GameObject* holder = piece && object.parent() ? object.parent() : &object;
        draw.model = holder->transform().localToWorldMatrix();
        draw.tint = tint;
        if (material) draw.crack = CrackOf(material->GetTexture("_BumpMap"));
        if (resolved.key.kind == art::AssetKey::Kind::Ground) groundEnvironment_ = resolved.key.environment;
        if (draw.mesh->skinned) {
            float t = 0.0f;
            // Keyed by the animator's object, so all the skinned renderers under one animator
            // share one motion and one time. Without an animator the holder's id is used.
            const art::Motion motion = MotionOf(animator ? animator->gameObject().id() : holder->id(), animator, seconds, t);
            // Only a skinned renderer's material is an eye picture; other renderers are posed with
            // open eyes.
            const bool eyes = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer) && material;
            const float blink = eyes ? EyeOpenOf(material->name) : 1.0f;
            // Taken before the push, so it is the index of the pose added next. An index stays
            // right when the vector moves its contents, which a pointer would not.
            draw.bones = static_cast<int>(frame.poses.size());
            frame.poses.push_back(art::Pose::Of(*draw.mesh, motion, t, blink));
        }
        frame.meshes.push_back(draw);
    }
    for (engine::Transform* child : object.transform().children()) Walk(child->gameObject(), frame, seconds, animator);
}

void SceneWalk::Read(SceneFrame& frame, float aspect, double seconds) {
    frame.meshes.clear();
    frame.sprites.clear();
    frame.points.clear();
    frame.poses.clear();
    // A negative value marks that no sun has been met yet. The sun's direction and colour are not
    // reset, so without a sun they keep what the frame already held.
    frame.sunIntensity = -1.0f;
    groundEnvironment_ = 0;
    for (engine::GameObject* root : engine::Engine::Instance().Roots()) Walk(*root, frame, seconds, nullptr);
    if (frame.sunIntensity < 0.0f) frame.sunIntensity = 1.0f;  // a scene without a sun is lit as by day
    // Zero means the walk met no ground, and the last known environment stays, so the sky does not
    // jump.
    if (groundEnvironment_) environment_ = groundEnvironment_;
    frame.environment = environment_;

    if (auto& sky = engine::RenderSettings::skybox(); sky && sky->HasFloat("_Blend"))
        frame.skyBlend = std::clamp(sky->GetFloat("_Blend"), 0.0f, 1.0f);
    else
        frame.skyBlend = 0.0f;
    frame.ambient = glm::vec3(engine::RenderSettings::ambientLight());

    engine::Camera* camera = engine::Camera::main();
    frame.hasCamera = camera != nullptr;
    glm::mat4 world;
    float fov = 60.0f, nearPlane = 0.3f, farPlane = 1000.0f;
    if (camera) {
        const auto& t = camera->gameObject().transform();
        // Built from position and rotation only, so a scaled camera object does not stretch the
        // picture.
        world = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
        fov = camera->fieldOfView;
        nearPlane = camera->nearClipPlane;
        farPlane = camera->farClipPlane;
        frame.background = camera->backgroundColor;
    } else {
        // No camera yet (the loading screen): look at the yard from the front.
        const glm::vec3 eye{0, 9, 24}, at{0, 1.5f, 2};
        // The columns are right, up, forward and position, the same layout as the camera's matrix
        // above. Here forward is about (0, -0.32, -0.95) and right is (-1, 0, 0).
        const glm::vec3 f = glm::normalize(at - eye), r = glm::normalize(glm::cross(glm::vec3(0, 1, 0), f));
        world = glm::mat4(glm::vec4(r, 0), glm::vec4(glm::cross(f, r), 0), glm::vec4(f, 0), glm::vec4(eye, 1));
    }
    frame.eye = glm::vec3(world[3]);
    // The scene is laid out with z pointing away from the camera; GL's camera looks down its -z.
    frame.view = glm::scale(glm::mat4(1.0f), {1, 1, -1}) * glm::inverse(world);
    // The field of view is vertical and given in degrees. The aspect is width over height and must
    // not be zero.
    frame.projection = glm::perspective(glm::radians(fov), aspect, nearPlane, farPlane);
}

}  // namespace app::render
