#pragma once
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "startup/EnvironmentId.h"

// One environment of the scene: its id and the object that holds its scenery.
struct EnvironmentEntry {
    EnvironmentId environmentId = EnvironmentId::NullEnvironment;
    engine::Ref<engine::GameObject> sceneObject;
};
