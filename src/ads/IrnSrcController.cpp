#include "ads/IrnSrcController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ProcessState.h"

IrnSrcController* IrnSrcController::Instance = nullptr;

namespace {
engine::ResetHook resetIrnSrc([] { IrnSrcController::Instance = nullptr; });
}  // namespace

void IrnSrcController::Awake() {
    if (Instance && Instance != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void IrnSrcController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
