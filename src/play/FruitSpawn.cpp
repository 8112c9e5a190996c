/*
 * Launches the fruit templates one by one, 0.2 seconds apart, and reports when the feeding is
 * over. A raised start flag is polled in Update and starts a sequence; that sequence sets
 * fruitCounter, which Fruit_Script lowers as fruits vanish. Completion needs both the end of the
 * launching loop and a counter at zero.
 */
#include "play/FruitSpawn.h"

#include "engine/Engine.h"
#include "engine/Narration.h"
#include "engine/ProcessState.h"
#include "engine/Random.h"
#include "engine/Rigidbody.h"
#include "play/ParentingChoice.h"

namespace {
// The flags and the counter are static, so they outlive a component and need a reset of their own.
engine::ResetHook resetFruitFlags([] {
    FruitSpawn::FruitSpawnstart = false;
    FruitSpawn::FruitSpawnComplate = false;
    FruitSpawn::fruitCounter = 0;
});
}  // namespace

void FruitSpawn::Start() {
    FruitSpawnComplate = false;
    FruitSpawnstart = false;
    completeOrNot = false;
    fruitCounter = 0;
    totalFruit = 0;
    wayPath.clear();
    // Empty path references are skipped, so wayPath can be shorter than pathPoint.
    for (const auto& point : pathPoint)
        if (point) wayPath.push_back(point->transform().position());
}

void FruitSpawn::Update() { FruitComeFromSide(0); }

void FruitSpawn::FruitComeFromSide(int animProductNo) {
    if (FruitSpawnstart) {
        StartSequence(FruitGoing(animProductNo));
        // Lowered at once, so that one request starts one sequence and not another on the next
        // frame.
        FruitSpawnstart = false;
    }
    // The counter is also zero before a feeding, so completeOrNot must confirm that the launching
    // loop has ended.
    if (completeOrNot && fruitCounter <= 0) {
        FruitSpawnComplate = true;
        completeOrNot = false;
    }
}

void FruitSpawn::FruitComeFromUp() {
    if (FruitSpawnstart) {
        StartSequence(fruitThrowing());
        FruitSpawnstart = false;
    }
    if (completeOrNot && fruitCounter <= 0) {
        FruitSpawnComplate = true;
        completeOrNot = false;
    }
}

engine::Sequence FruitSpawn::FruitGoing(int animProductNo) {
    // The full count is set before the first launch; counting up per fruit could reach zero while
    // others were still to come.
    totalFruit = fruitCounter = static_cast<int>(preFruit.size());
    engine::Narration::Say("Fruit flies to the dragon.");
    const glm::vec3 launch = wayPath.empty() ? transform().position() : wayPath.front();
    for (const engine::Template& fruitTemplate : preFruit) {
        engine::GameObject* fruit = engine::Instantiate(fruitTemplate, nullptr);
        if (fruit) {
            fruit->transform().SetPosition(launch);
            fruit->transform().SetRotation(transform().rotation());
            engine::Tweens::MovePath(fruit->transform(), wayPath, duration, pathType, pathMode, 10);
        }
        // The shake comes 1.25 seconds after its own launch, before the default 1.6-second flight
        // ends. The third fruit starts at about 0.4 seconds, so its shake falls at about 1.65.
        engine::Tweens::DelayedCall(gameObject(), 1.25, [this, animProductNo] { AnimShakeCallBack(animProductNo); });
        co_await engine::Wait(0.2);
        --totalFruit;
    }
    completeOrNot = true;
}

engine::Sequence FruitSpawn::fruitThrowing() {
    totalFruit = fruitCounter = static_cast<int>(preFruit.size());
    for (const engine::Template& fruitTemplate : preFruit) {
        engine::GameObject* fruit = engine::Instantiate(fruitTemplate, nullptr);
        if (fruit) {
            fruit->transform().SetPosition({engine::Random::Range(-5.0f, 5.0f),
                                            static_cast<float>(engine::Random::Range(60, 71)), spawnPos.z});
            fruit->transform().SetRotation(transform().rotation());
            // A kinematic body ignores gravity, so this is what lets the fruit fall.
            if (auto* body = fruit->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
        }
        co_await engine::Wait(0.2);
        --totalFruit;
    }
    completeOrNot = true;
}

void FruitSpawn::AnimShakeCallBack(int animProductNo) {
    ParentingChoice* screen = ParentingChoice::SharedManager();
    if (!screen) return;
    if (engine::GameObject* model = screen->GetAnimObject(animProductNo))
        engine::Tweens::ShakePosition(model->transform(), 0.2, 0.5f, 10, 90.0f, true);
}
