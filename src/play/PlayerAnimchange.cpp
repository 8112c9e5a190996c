/*
 * Alternates an animator between its Idle and Walk flags: each sequence waits three seconds and
 * then starts the other, so the cycle has no end.
 */
#include "play/PlayerAnimchange.h"

void PlayerAnimchange::Start() { StartSequence(idle()); }

engine::Sequence PlayerAnimchange::idle() {
    if (engine::Animator* a = anim.get()) {
        a->SetBool("Walk", false);
        a->SetBool("Idle", true);
    }
    co_await engine::Wait(3.0);
    StartSequence(fly());
}

engine::Sequence PlayerAnimchange::fly() {
    if (engine::Animator* a = anim.get()) {
        a->SetBool("Idle", false);
        a->SetBool("Walk", true);
    }
    co_await engine::Wait(3.0);
    StartSequence(idle());
}
