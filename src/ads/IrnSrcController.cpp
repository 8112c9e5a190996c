/*
 * Defines the placeholder's shared pointer, registers it in Awake, unregisters it in OnDestroy and
 * nulls it on reset.
 */
#include "ads/IrnSrcController.h"

#include "ads/AdapterSupport.h"
#include "engine/ProcessState.h"

IrnSrcController* IrnSrcController::Instance = nullptr;

namespace {
engine::ResetHook resetIrnSrc([] { IrnSrcController::Instance = nullptr; });
}  // namespace

void IrnSrcController::Awake() { ad_adapter::Register(this); }

void IrnSrcController::OnDestroy() { ad_adapter::Unregister(this); }
