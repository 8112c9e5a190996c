/*
 * Picks the time and place of each strike, then derives the bolt's visibility and the light's
 * strength from the time since the last one.
 */
#include "content/demo/LightningFlash.h"

#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Renderer.h"
#include "engine/Time.h"

namespace content::demo {

void LightningFlash::Update() {
    const float t = static_cast<float>(engine::Time::time);
    if (t >= next_) {
        strikeAt_ = t;
        // The shortest wait, 1.5 s, outlasts the 0.3 s of flickering, so strikes don't overlap.
        next_ = t + dice_.Range(1.5f, 4.0f);
        if (bolt) bolt->gameObject().transform().localPosition = {dice_.Range(-12, 12), 14.0f, dice_.Range(8, 20)};
    }
    const float since = t - strikeAt_;
    // Two flickers: 0 to 0.08 s and 0.16 to 0.3 s.
    const bool lit = (since >= 0 && since < 0.08f) || (since >= 0.16f && since < 0.3f);
    if (bolt) bolt->visible = lit;
    if (flash) flash->intensity = lit ? strikeIntensity : calmIntensity;
}

}  // namespace content::demo
