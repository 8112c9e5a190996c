/*
 * Turns an answer's outcome into a reaction, then shows it as a shower of emoji pictures with one
 * random sound. AssignEmoji picks the state, sprite and sound before it starts DeployEmoji, which
 * reads the chosen sprite for each picture it makes. Every picture then runs its own EmojiAnim,
 * which removes it at the end of its life.
 */
#include "play/EmojiSpawner.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/Narration.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Tween.h"
#include "play/SoundManager.h"

EmojiState EmojiSpawner::StateForOutcome(const std::string& str) {
    if (str.empty()) return EmojiState::Sad;
    std::string name = str;
    // "sick" becomes "Sick", the spelling the name table uses. The cast to unsigned char is needed
    // because toupper is undefined for negative char values.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return EmojiStateFromName(name).value_or(EmojiState::Sad);
}

void EmojiSpawner::AssignEmoji(const std::string& str) {
    myemojistate = StateForOutcome(str);
    ++reactionsShown;
    std::string said = EmojiStateName(myemojistate);
    for (char& c : said) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    engine::Narration::Say("Reaction: " + said);
    const auto index = static_cast<std::size_t>(myemojistate);
    // A state without an entry plays no sound and keeps the sprite of the reaction before.
    if (index < emojiDatas.size()) {
        const EmojiInfo& info = emojiDatas[index];
        emojicurrentSprite = info.spriteEmoji;
        if (!info.audioEmojis.empty())
            PlayEmojiAudio(info.audioEmojis[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(info.audioEmojis.size())))]);
    }
    StartSequence(DeployEmoji());
}

engine::Sequence EmojiSpawner::DeployEmoji() {
    // count is a float, so a fraction rounds up: 2.5 makes three pictures.
    for (int i = 0; static_cast<float>(i) < count; ++i) {
        // The emojis belong to the panel, so a panel torn down mid-rain takes its pictures with it.
        engine::GameObject* emoji = engine::Instantiate(emojiTemplate, &gameObject());
        if (emoji) {
            emoji->transform().SetPosition(emojiStartPos);
            emoji->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
            glm::vec3 p = emoji->transform().position();
            p.x += engine::Random::Range(-5.0f, 5.0f);
            emoji->transform().SetPosition(p);
            if (auto* sprite = emoji->GetComponent<engine::SpriteRenderer>()) sprite->sprite = emojicurrentSprite;
            // Started without waiting for it, so pictures overlap whenever delaytime is shorter
            // than lifeTime.
            StartSequence(EmojiAnim(emoji));
        }
        co_await engine::Wait(delaytime);
    }
}

engine::Sequence EmojiSpawner::EmojiAnim(engine::GameObject* emoji) {
    // Held through a Ref because the picture can be destroyed during the wait below, which is why
    // it is tested again before Destroy.
    engine::Ref<engine::GameObject> held(emoji);
    if (!held) co_return;
    held->transform().localScale = glm::vec3(0.0f);
    engine::Tweens::Scale(held->transform(), 1.0f, 1.0);
    engine::Tweens::MoveY(held->transform(), 20.0f, lifeTime);
    co_await engine::Wait(lifeTime);
    if (held) engine::Destroy(held.get());
}

void EmojiSpawner::PlayEmojiAudio(const engine::AudioClipPtr& clip) {
    if (SoundManager* sound = SoundManager::SharedManager()) sound->PlayOneShotSFX(clip);
}
