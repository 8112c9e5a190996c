#pragma once
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"

// The effect sounds and the background music. Effects overlap on one source; the music source plays one
// environment's music at a time. Every sound played is also told to the player as "Sound: <name>".
class SoundManager : public engine::Component {
public:
    static SoundManager* SharedManager();

    engine::Ref<engine::AudioSource> BG;
    engine::Ref<engine::AudioSource> audioSrcSfx;
    std::vector<engine::AudioClipPtr> eggcrackClips;
    engine::AudioClipPtr feedClips;
    engine::AudioClipPtr hatchClip;
    engine::AudioClipPtr tapAnswerButtonClip;
    engine::AudioClipPtr questionAppearClip;
    // One per entry of EnvironmentManager::environmentList, in the same order.
    std::vector<engine::AudioClipPtr> BGClips;

    void Awake() override;

    void PlayEggCrackSound();
    void PlayHatchSFX();
    void PlayFeedSFX();
    void PlayTapAnswerButton();
    void PlayQuestionAppear();
    void PlayOneShotSFX(const engine::AudioClipPtr& clip);
    void PlayBGMusic(int bgEnv);

    // "egg crack" for "sound/egg_crack_2": the clip's last name part, without its number, in words.
    static std::string ReadableName(const std::string& clipName);
};
