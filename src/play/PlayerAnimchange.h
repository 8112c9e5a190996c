#pragma once
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

// Keeps a grown model alive on screen: idle for 3 s, walk for 3 s, for as long as the model lives.
class PlayerAnimchange : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;

    void Start() override;

    engine::Sequence idle();
    engine::Sequence fly();
};
