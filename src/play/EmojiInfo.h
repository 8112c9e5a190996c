#pragma once
#include <string>
#include <vector>

#include "engine/AudioClip.h"

// One reaction's picture and sounds, authored with the panel.
struct EmojiInfo {
    std::string Name;
    std::string spriteEmoji;                     // sprite asset name
    std::vector<engine::AudioClipPtr> audioEmojis;  // at least one
};
