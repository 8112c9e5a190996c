#pragma once
#include <string>

#include "app/art/ArtMesh.h"

namespace app::art {

// What an asset name asks for. Names are read loosely (case aside, any order of their pieces) because the
// same model is named from several places: a template ("2358/productB_Winter"), a mesh, a material.
struct AssetKey {
    enum class Kind { Egg, Nest, Dragon, Fruit, Hand, Speaker, Ground, Cloud, RainDrop, Bolt, Tornado, Spinner, Aurora, MenuTile, Effect, Unknown };
    Kind kind = Kind::Unknown;
    int kindId = 0;       // dragon kind (catalogue id), 0 when the name has none
    int stage = 0;        // 1 to 5 for grown models
    int environment = 1;  // 1 Normal ... 6 Halloween
    int variant = 0;      // which fruit, which prop set
    // A model drawn in pieces names each piece "<model>/<part>". The window draws the whole model for its
    // first piece ("body" of a dragon, "shell" of an egg, "ground" of an environment) and nothing for the
    // others, which that model already shows.
    std::string part;
    bool Whole() const { return part.empty() || part == "body" || part == "shell" || part == "ground" || part == "straw"; }
    // The name of the whole model a piece belongs to.
    std::string model;
};

AssetKey ParseAssetName(const std::string& name);
// The environment id of a name piece such as "Winter", or 0.
int EnvironmentOfName(const std::string& piece);

// Builds the low-poly model of an asset name. Nothing is loaded from disk: every model is made here from
// its name, so each kind, stage and environment looks its own way and the same name always looks the same.
class AssetArt {
public:
    static ArtMesh Build(const std::string& name);
    static ArtMesh Build(const AssetKey& key);
    // The ground and props of an environment (1 to 6), one mesh.
    static ArtMesh BuildEnvironment(int environment);

    // Base, belly and wing colours of a dragon kind.
    struct KindColours {
        glm::vec3 body, belly, wing, horn;
    };
    static KindColours ColoursOfKind(int kindId);
};

}  // namespace app::art
