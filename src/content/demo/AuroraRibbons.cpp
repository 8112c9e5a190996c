/*
 * Builds a grid of tinted strips once, then recomputes each strip's position, turn, size and
 * colour from the running time in every frame. Start creates the strips and lays them out at time
 * zero; Update adds the frame time to the clock and calls Place again. Place carries nothing over
 * from the frame before, so the picture depends only on the time and the public settings.
 */
#include "content/demo/AuroraRibbons.h"

#include <algorithm>
#include <cmath>

#include "content/DemoAssetNames.h"
#include "content/demo/EffectPieces.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace content::demo {

// Place indexes strips_ with the current ribbons and strips, so neither may be raised after this
// has run. The palette needs at least one colour.
void AuroraRibbons::Start() {
    strips_.assign(static_cast<std::size_t>(ribbons), {});
    for (int r = 0; r < ribbons; ++r)
        for (int i = 0; i < strips; ++i)
            strips_[r].push_back(AddTintedPiece(assets::effect::kAuroraRibbon, &gameObject(), glm::vec3(0.0f), palette[0]));
    Place(0.0f);
}

void AuroraRibbons::Update() {
    time_ += engine::Time::deltaTime;
    Place(static_cast<float>(time_));
}

void AuroraRibbons::Place(float t) {
    const float step = strips > 1 ? width / static_cast<float>(strips - 1) : 0.0f;
    for (int r = 0; r < ribbons; ++r) {
        const float rf = static_cast<float>(r);
        // With the six default colours, ribbon 0 takes colours 0 and 1, ribbon 2 takes 4 and 5,
        // and a ribbon 3 would start again at 0.
        const std::size_t pair = (static_cast<std::size_t>(r) * 2) % palette.size();
        const glm::vec4 a = palette[pair], b = palette[(pair + 1) % palette.size()];
        for (int i = 0; i < strips; ++i) {
            const float x = -width * 0.5f + static_cast<float>(i) * step;
            const float w = t * waveSpeed;
            const float z = depth + rf * 9.0f + 4.0f * std::sin(0.09f * x + w + rf * 1.7f) + 1.5f * std::sin(0.23f * x - w * 1.6f);
            const float y = baseHeight + rf * 2.5f + 1.2f * std::sin(0.14f * x - w * 0.8f + rf);
            const float stretch = 1.0f + 0.45f * std::sin(0.31f * x + w * 1.3f + rf * 2.3f);
            engine::GameObject* strip = strips_[r][i];
            strip->transform().localPosition = {x, y, z};
            // Each strip turns to follow the curtain's curve, so the ribbon reads as one sheet.
            const float slope = 4.0f * 0.09f * std::cos(0.09f * x + w + rf * 1.7f) + 1.5f * 0.23f * std::cos(0.23f * x - w * 1.6f);
            // The slope is the derivative of z by x, so a change to either sine in z has to be
            // made there too.
            strip->transform().SetLocalEulerAngles({0.0f, -glm::degrees(std::atan(slope)), 0.0f});
            strip->transform().localScale = {step * 1.15f, stretch * (1.0f + 0.3f * rf), 1.0f};
            const float mixing = 0.5f + 0.5f * std::sin(0.05f * x + t * 0.25f + rf * 2.0f);
            glm::vec4 colour = glm::mix(a, b, mixing);
            // The ribbon is faint at its ends and brightest where it stretches the most.
            const float edge = std::sin(3.14159f * static_cast<float>(i) / static_cast<float>(std::max(1, strips - 1)));
            colour = glm::vec4(glm::vec3(colour) * (0.35f + 0.65f * edge) * (0.75f + 0.25f * stretch), 1.0f);
            Tint(*strip, colour);
        }
    }
}

std::vector<engine::GameObject*> AuroraRibbons::stripsOf(int ribbon) const {
    if (ribbon < 0 || ribbon >= static_cast<int>(strips_.size())) return {};
    return strips_[static_cast<std::size_t>(ribbon)];
}

}  // namespace content::demo
