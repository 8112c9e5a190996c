#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/Template.h"
#include "engine/Tween.h"

// Throws the feeding's fruit along the flight path to the main dragon. It and the HUD talk through the two
// process-wide flags: the HUD raises FruitSpawnstart, this raises FruitSpawnComplate once the last fruit of
// the feeding has vanished at the dragon's head.
class FruitSpawn : public engine::Component {
public:
    std::vector<engine::Template> preFruit;
    std::vector<engine::Ref<engine::GameObject>> pathPoint;
    std::vector<glm::vec3> wayPath;
    glm::vec3 spawnPos{0.0f};
    float duration = 1.6f;
    engine::PathType pathType = engine::PathType::CatmullRom;
    engine::PathMode pathMode = engine::PathMode::Ignore;
    int totalFruit = 0;

    static inline bool FruitSpawnstart = false;
    static inline bool FruitSpawnComplate = false;
    bool completeOrNot = false;
    static inline int fruitCounter = 0;

    void Start() override;
    void Update() override;

    void FruitComeFromSide(int animProductNo);
    // The falling variant; the game throws from the side.
    void FruitComeFromUp();
    engine::Sequence FruitGoing(int animProductNo);
    engine::Sequence fruitThrowing();
    // The dragon's little shake as a fruit reaches it.
    void AnimShakeCallBack(int animProductNo);
};
