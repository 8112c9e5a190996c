#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

// The parameters of an object's animation state machine. The game sets triggers and yes/no (and number)
// parameters; the state machine itself is the front-end's: it reads the parameters and consumes a trigger
// when a transition takes it, as the platform's animator does. Any parameter name is accepted.
class Animator : public Component {
public:
    // Sets the trigger until it is consumed or reset; setting a set trigger again changes nothing but the
    // record of fired triggers.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    // True, and clears it, when the trigger was set.
    bool ConsumeTrigger(const std::string& name);
    // Every set trigger in the order they were first set, clearing them all.
    std::vector<std::string> ConsumeTriggers();
    // Every SetTrigger call so far, in order, consumed or not.
    const std::vector<std::string>& firedTriggers() const { return fired_; }

    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    // False for a parameter never set.
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    int GetInteger(const std::string& name) const;

    const std::map<std::string, bool>& bools() const { return bools_; }
    const std::vector<std::string>& pendingTriggers() const { return pending_; }

    // The state the front-end's state machine is in, for whoever describes the scene.
    std::string currentState;
    float speed = 1.0f;

private:
    std::vector<std::string> pending_;
    std::vector<std::string> fired_;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
};

}  // namespace engine
