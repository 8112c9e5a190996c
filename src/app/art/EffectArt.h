#pragma once
#include <string>

#include "app/art/ArtMesh.h"

namespace app::art {

// The low-poly art of the demo scenes' effect pieces, named "effect/<piece>" (content/DemoAssetNames.h).
// Like every model of the window it is made here from the name alone; a name it does not know gets a small
// grey marker, so a new piece shows up (plainly) rather than vanishing.
class EffectArt {
public:
    static bool Names(const std::string& name);  // starts with "effect/"
    static ArtMesh Build(const std::string& name);
};

}  // namespace app::art
