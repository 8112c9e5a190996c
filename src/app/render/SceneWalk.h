#pragma once
#include <string>
#include <unordered_map>
#include <memory>

#include "app/art/ArtMesh.h"
#include "app/art/AssetArt.h"
#include "app/art/Pose.h"
#include "app/render/SceneFrame.h"
#include "engine/GameObject.h"

namespace engine {
class Animator;
class Renderer;
}

namespace app::render {

// Reads the scene into a SceneFrame: the main camera, the lights, the sky's blend, and one draw per visible
// renderer with its model, its pose and the state of its shell and eyes. It also runs the animators' state
// machines, which belong to the front-end: a trigger moves a model into its motion, and an attack plays
// once before the model goes back to what its parameters say.
class SceneWalk {
public:
    // `aspect` is width over height of what is drawn into.
    void Read(SceneFrame& frame, float aspect, double seconds);

    // The model named `name`, built on first use.
    const art::ArtMesh& Mesh(const std::string& name, const std::string** key = nullptr);
    std::size_t meshCount() const { return meshes_.size(); }
    // The environment the scene shows: the one whose ground is drawn, 1 when none is.
    int environment() const { return environment_; }

    // The name the model of a renderer is built from: its mesh, else the first of its material, its object
    // and the object's parents whose name says what to build.
    static std::string ModelName(const engine::Renderer& renderer);
    // 0 for a whole egg up to 8, from the name of the crack map on its material.
    static float CrackOf(const std::string& bumpMap);
    // How open the eyes are for an eye picture such as "Animal/2358/2358a_3".
    static float EyeOpenOf(const std::string& eyePicture);

private:
    struct Motion {
        art::Motion motion = art::Motion::Idle;
        double since = 0.0;
        std::size_t triggersSeen = 0;
    };
    art::Motion MotionOf(engine::ObjectId id, const engine::Animator* animator, double seconds, float& t);
    void Walk(engine::GameObject& object, SceneFrame& frame, double seconds, const engine::Animator* animator);

    std::unordered_map<std::string, std::unique_ptr<art::ArtMesh>> meshes_;
    struct Resolved {
        explicit Resolved(const std::string& name) : key(art::ParseAssetName(name)) {}
        art::AssetKey key;
    };
    std::unordered_map<std::string, Resolved> names_;  // object and material -> what it draws
    std::unordered_map<engine::ObjectId, Motion> motions_;
    int environment_ = 1;
    int groundEnvironment_ = 0;
};

}  // namespace app::render
