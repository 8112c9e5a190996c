#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace engine {

// A sound player on an object. It makes no sound itself: every play is recorded, in order, and a front-end
// (or a test) reads played() to hear what the game asked for.
//
// Sound runs on real time, as the platform's mixer does, so pausing game time does not stretch a clip.
class AudioSource : public Component {
public:
    struct PlayRecord {
        std::string clip;
        bool oneShot = false;
        float volume = 1.0f;  // the source's volume, times the one-shot's scale
        double at = 0.0;      // Time::unscaledTime when it began
    };

    AudioClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    // Plays `clip` when the component starts (not at Awake: content sets the clip after adding the source).
    bool playOnAwake = false;

    // Plays `clip` from its start, replacing what this source's clip was playing. Nothing without a clip.
    void Play();
    void Stop();
    // Plays `oneShot` once on top of whatever is playing; the source's clip is left alone.
    // A missing clip is logged and not played, as the platform does.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);

    // True while the clip started by Play has not ended (a looping clip, or one of unknown length, until
    // Stop), or a one-shot of known length is still sounding.
    bool isPlaying() const;
    // Seconds into the clip started by Play, wrapped for a looping clip of known length.
    double time() const;

    void Start() override;

    const std::vector<PlayRecord>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    bool playing_ = false;
    double startedAt_ = 0.0;
    double clipLength_ = 0.0;
    std::vector<double> oneShotEnds_;
    std::vector<PlayRecord> played_;
};

}  // namespace engine
