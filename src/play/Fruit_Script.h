#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// One thrown fruit: it grows as it flies and vanishes once it has risen to just above the dragon's head.
class Fruit_Script : public engine::Component {
public:
    float destroyingYPos = 4.0f;
    engine::Ref<engine::GameObject> dragonHead;
    float offsetYvalue = 1.0f;
    float scaleValue = 50.0f;

    void Start() override;
    void Update() override;

    void makeBigerSize(float value);
    void DestroyThis();
};
