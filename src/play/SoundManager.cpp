/*
 * Plays effects and music, and passes the name of each played clip to the narration in readable
 * words. The effect calls all go through PlayOneShotSFX, while PlayBGMusic replaces the clip on
 * the separate music source. When a source is missing, nothing is played or told.
 */
#include "play/SoundManager.h"

#include <cctype>

#include "engine/Log.h"
#include "engine/Narration.h"
#include "engine/ProcessState.h"
#include "engine/Random.h"

namespace {
engine::Ref<SoundManager> instance;
engine::ResetHook resetSoundManager([] { instance = {}; });

void SayPlayed(const engine::AudioClipPtr& clip) {
    if (clip) engine::Narration::Say("Sound: " + SoundManager::ReadableName(clip->name));
}
}  // namespace

SoundManager* SoundManager::SharedManager() { return instance.get(); }

void SoundManager::Awake() { instance = this; }

std::string SoundManager::ReadableName(const std::string& clipName) {
    // The prefix is noted before the path is cut off, because it decides the ending:
    // "music/winter_night" becomes "winter night music".
    const bool music = clipName.rfind("music/", 0) == 0;
    std::string last = clipName.substr(clipName.find_last_of('/') == std::string::npos ? 0 : clipName.find_last_of('/') + 1);
    // A numbered variant ("egg_crack_2") sounds like the others of its set.
    const auto cut = last.find_last_of('_');
    // Only a tail made wholly of digits is cut, so "egg_crack" keeps its "crack". The length test
    // stops a name that ends in an underscore from counting as numbered.
    if (cut != std::string::npos && cut + 1 < last.size()) {
        bool digits = true;
        // The cast matters because isdigit is undefined for negative char values, which non-ASCII
        // bytes can have.
        for (std::size_t i = cut + 1; i < last.size(); ++i) digits = digits && std::isdigit(static_cast<unsigned char>(last[i]));
        if (digits) last.erase(cut);
    }
    for (char& ch : last)
        if (ch == '_' || ch == '-') ch = ' ';
    return music ? last + " music" : last;
}

void SoundManager::PlayOneShotSFX(const engine::AudioClipPtr& clip) {
    engine::AudioSource* source = audioSrcSfx.get();
    if (!source) return;
    source->PlayOneShot(clip);
    SayPlayed(clip);
}

void SoundManager::PlayEggCrackSound() {
    // With no crack sounds authored there is nothing to choose from; the tap goes on in silence.
    if (eggcrackClips.empty()) {
        engine::Log::Warn("SoundManager: no egg crack sounds");
        return;
    }
    // The pick is used as an index unchecked, so this relies on Range leaving out its upper bound.
    const int pick = engine::Random::Range(0, static_cast<int>(eggcrackClips.size()));
    PlayOneShotSFX(eggcrackClips[static_cast<std::size_t>(pick)]);
}

void SoundManager::PlayHatchSFX() { PlayOneShotSFX(hatchClip); }
void SoundManager::PlayFeedSFX() { PlayOneShotSFX(feedClips); }
void SoundManager::PlayTapAnswerButton() { PlayOneShotSFX(tapAnswerButtonClip); }
void SoundManager::PlayQuestionAppear() { PlayOneShotSFX(questionAppearClip); }

void SoundManager::PlayBGMusic(int bgEnv) {
    // An environment listed without its music keeps what plays rather than stopping the environment switch.
    if (bgEnv < 0 || bgEnv >= static_cast<int>(BGClips.size())) {
        engine::Log::Warn("SoundManager: no music for environment entry " + std::to_string(bgEnv));
        return;
    }
    engine::AudioSource* source = BG.get();
    if (!source) return;
    source->clip = BGClips[static_cast<std::size_t>(bgEnv)];
    source->Play();
    SayPlayed(source->clip);
}
