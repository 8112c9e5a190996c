#pragma once
#include <glm/vec3.hpp>

#include "engine/Template.h"

namespace content {

// Object names inside the parenting panel, for tests and whoever lays the screen out.
inline constexpr const char* kHudName = "Hud";
inline constexpr const char* kFeedButtonName = "FeedButton";
inline constexpr const char* kEggTapAreaName = "EggTapArea";
inline constexpr const char* kAnswerPanelName = "AnswerPanel";
inline constexpr const char* kParameterPanelName = "ParameterPanel";
inline constexpr const char* kFruitSpawnName = "FruitSpawn";
inline constexpr const char* kEmojiSpawnerName = "EmojiSpawner";
inline constexpr const char* kTutorialHandName = "TutorialHand";

// The places of the screen: slot count, the two reference placements and where the feeding happens.
inline constexpr int kParentingSlots = 4;
inline constexpr glm::vec3 kProductObjectPosition{0.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kEggObjectPosition{0.0f, 0.0f, 0.0f};
// The fruit's flight: in from the left, low, then straight up over the main dragon's head. It rises only
// in the last stretch, so it vanishes just above the head of a dragon of any stage and not on the way
// (after 1.0 s to 1.3 s of its 1.6 s flight; the tallest head is below 7, the path ends at 9).
inline constexpr glm::vec3 kFruitPath[] = {{-9.0f, 0.6f, 8.5f}, {-5.0f, 1.0f, 8.2f}, {-1.5f, 1.6f, 8.0f},
                                           {0.0f, 9.0f, 8.0f}};
inline constexpr float kFruitFlightSeconds = 1.6f;
inline constexpr const char* kFruitNames[] = {"apple", "pear", "plum"};
inline constexpr const char* kGiftNames[] = {"gift_box", "gift_ball", "gift_bone", "gift_star", "gift_ribbon"};

// The parenting panel: controller, HUD, fruit thrower and emoji spawner, with every button and bar.
engine::Template ParentingPanelTemplate();
// The dialogue panel with its speaker figure.
engine::Template SpeakerPanelTemplate();
// The gift dropper's panel.
engine::Template ItemGiverPanelTemplate();
// A floating label (text and picture) for FloatingTextSpawner.
engine::Template FloatingLabelTemplate();

}  // namespace content
