/*
 * Stops time and limits presses to one layer while it covers the screen; a layer id of 0 means no
 * cover.
 */
#include "engine/ScreenCover.h"

#include "engine/Engine.h"
#include "engine/ProcessState.h"
#include "engine/Time.h"

namespace engine {
namespace {

struct CoverState {
    ObjectId layer = 0;
    double keptTimeScale = 1.0;
};

CoverState& S() {
    static CoverState s;
    return s;
}

ResetHook resetCover([] { S() = CoverState{}; }, ResetPhase::Engine);

}  // namespace

void ScreenCover::Cover(const GameObject& layer) {
    // Only the first cover keeps the scale. Covering twice from 1.0 would otherwise keep the 0.0
    // set below, and Uncover would leave time stopped.
    if (S().layer == 0) S().keptTimeScale = Time::timeScale;
    S().layer = layer.id();
    Time::timeScale = 0.0;
}

void ScreenCover::Uncover() {
    if (S().layer == 0) return;
    S().layer = 0;
    Time::timeScale = S().keptTimeScale;
}

// The alive check keeps a destroyed layer from blocking presses.
bool ScreenCover::IsCovered() { return S().layer != 0 && Engine::Instance().IsAlive(S().layer); }

bool ScreenCover::AllowsPress(const GameObject& target) {
    if (!IsCovered()) return true;
    // Walks up from the target, so the layer itself and everything below it accept presses.
    for (const GameObject* o = &target; o; o = o->parent())
        if (o->id() == S().layer) return true;
    return false;
}

}  // namespace engine
