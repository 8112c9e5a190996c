/*
 * Grows a fruit frame by frame and destroys it at a height taken from the dragon's head. Its
 * removal lowers FruitSpawn's shared counter, which the end of the feeding waits for.
 */
#include "play/Fruit_Script.h"

#include <algorithm>

#include "engine/CapsuleCollider.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "play/FruitSpawn.h"
#include "play/ParentingChoice.h"

void Fruit_Script::Start() {
    if (ParentingChoice* screen = ParentingChoice::SharedManager())
        if (engine::GameObject* model = screen->GetAnimObject(0))
            for (engine::CapsuleCollider* shape : model->GetComponentsInChildren<engine::CapsuleCollider>())
                if (shape->gameObject().tag == "PlayerShark") dragonHead = &shape->gameObject();
    // With the head at y 6 and the offset of 1, the fruit goes at 7. Without a head the preset
    // height stays.
    if (dragonHead) destroyingYPos = dragonHead->transform().position().y + offsetYvalue;
    scaleValue = 50.0f;
}

void Fruit_Script::Update() {
    makeBigerSize(scaleValue);
    const float y = transform().position().y;
    if (y >= 25.0f || y >= destroyingYPos) DestroyThis();
}

void Fruit_Script::makeBigerSize(float value) {
    glm::vec3& scale = transform().localScale;
    const float grow = value * static_cast<float>(engine::Time::deltaTime);
    // Growth follows frame time: at 50 per second, an axis goes from 0 to its cap of 100 in two
    // seconds.
    for (int axis = 0; axis < 3; ++axis) scale[axis] = std::clamp(scale[axis] + grow, 0.0f, 100.0f);
}

void Fruit_Script::DestroyThis() {
    // A fruit counts itself off once, however many frames it takes to go.
    if (gameObject().destroyPending()) return;
    --FruitSpawn::fruitCounter;
    engine::Destroy(&gameObject());
}
