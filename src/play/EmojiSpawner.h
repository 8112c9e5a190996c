#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/Template.h"
#include "play/EmojiInfo.h"
#include "play/EmojiState.h"

// The rain of emoji pictures that shows a dragon's reaction to an answer, with one of its sounds.
class EmojiSpawner : public engine::Component {
public:
    glm::vec3 emojiStartPos{0.0f};
    float count = 6.0f;
    float delaytime = 0.08f;
    float lifeTime = 0.5f;
    engine::Template emojiTemplate;
    std::vector<EmojiInfo> emojiDatas;  // one per EmojiState, by its number
    std::string emojicurrentSprite;
    EmojiState myemojistate = EmojiState::Happy;

    // The answer's outcome ("happy", "sick", ...) with its first letter raised; anything naming no reaction
    // (an empty outcome, a number outside the list) shows Sad.
    void AssignEmoji(const std::string& str);
    engine::Sequence DeployEmoji();
    engine::Sequence EmojiAnim(engine::GameObject* emoji);
    void PlayEmojiAudio(const engine::AudioClipPtr& clip);

    static EmojiState StateForOutcome(const std::string& str);

    // How many reactions have been shown on this panel; the screen's description reads it with the state.
    int reactionsShown = 0;
};
