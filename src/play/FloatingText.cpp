/*
 * Destroys the label's whole object one second after Start, which overwrites a duration set
 * earlier; Assign skips a missing picture or text.
 */
#include "play/FloatingText.h"

#include "engine/Engine.h"
#include "engine/Tween.h"

void FloatingText::Start() {
    duration = 1.0f;
    engine::GameObject* self = &gameObject();
    engine::Tweens::DelayedCall(gameObject(), duration, [self] { engine::Destroy(self); });
}

void FloatingText::Assign(const std::string& str, const std::string& spr) {
    if (img) img->sprite = spr;
    if (txt) txt->text = str;
}
