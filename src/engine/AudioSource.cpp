/*
 * Works out playback from the clock alone: Play and PlayOneShot note times, and the queries
 * compare them with the current unscaled time. Nothing is updated when a clip runs out, so
 * playing_ stays true until Stop. One-shots are tracked by their end times, apart from the main
 * clip.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

void AudioSource::Start() {
    if (playOnAwake && clip && !playing_) Play();
}

void AudioSource::Play() {
    if (!clip) return;
    playing_ = true;
    startedAt_ = Time::unscaledTime;
    // Copied, so assigning another clip later does not change the timing of this play.
    clipLength_ = clip->length;
    played_.push_back(PlayRecord{clip->name, false, volume, startedAt_});
}

void AudioSource::Stop() {
    playing_ = false;
    oneShotEnds_.clear();
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warn(gameObject().name + ": PlayOneShot was called with no clip");
        return;
    }
    const double now = Time::unscaledTime;
    played_.push_back(PlayRecord{oneShot->name, true, volume * volumeScale, now});
    // Forget one-shots that have ended, so a source that plays an effect per tap stays small.
    oneShotEnds_.erase(std::remove_if(oneShotEnds_.begin(), oneShotEnds_.end(), [now](double end) { return end <= now; }),
                       oneShotEnds_.end());
    // The end is fixed with the pitch of this moment: two seconds at pitch 2 end one second from
    // now. The lower bound prevents a division by zero.
    if (oneShot->length > 0.0) oneShotEnds_.push_back(now + oneShot->length / std::max(pitch, 1e-6f));
}

bool AudioSource::isPlaying() const {
    const double now = Time::unscaledTime;
    for (double end : oneShotEnds_)
        if (now < end) return true;
    if (!playing_) return false;
    if (loop || clipLength_ <= 0.0) return true;
    // Pitch scales elapsed time, so a three-second clip at pitch 1.5 ends after two real seconds.
    return (now - startedAt_) * pitch < clipLength_;
}

double AudioSource::time() const {
    if (!playing_) return 0.0;
    const double t = (Time::unscaledTime - startedAt_) * pitch;
    if (clipLength_ <= 0.0) return t;
    if (loop) return std::fmod(t, clipLength_);
    return std::min(t, clipLength_);
}

}  // namespace engine
