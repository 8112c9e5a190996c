/*
 * Keeps triggers in two lists: pending_ holds each set name once until it is consumed or reset,
 * while fired_ keeps every call. The other parameters live in one map per type. Reading a name
 * that was never set gives false or zero.
 */
#include "engine/Animator.h"

#include <algorithm>

namespace engine {

void Animator::SetTrigger(const std::string& name) {
    fired_.push_back(name);
    if (!IsTriggerSet(name)) pending_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), name), pending_.end());
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(pending_.begin(), pending_.end(), name) != pending_.end();
}

bool Animator::ConsumeTrigger(const std::string& name) {
    if (!IsTriggerSet(name)) return false;
    ResetTrigger(name);
    return true;
}

std::vector<std::string> Animator::ConsumeTriggers() {
    std::vector<std::string> out;
    // The swap empties pending_ in the same step, so a trigger set afterwards waits for the next
    // call.
    out.swap(pending_);
    return out;
}

bool Animator::GetBool(const std::string& name) const {
    // Uses find rather than indexing, so asking adds no entry to bools().
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

}  // namespace engine
