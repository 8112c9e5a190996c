/*
 * Keeps one playing animation and its clock for each track number. Play puts the clock at zero,
 * Update adds scaled game time to it, and the queries work out position and completion from that
 * clock and the known lengths. The stored clock is never wrapped or clamped, so TrackTime goes on
 * growing past the end of the animation.
 */
#include "engine/SkeletalAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace engine {

void SkeletalAnimation::Play(int track, std::string animation, bool loop) {
    tracks_[track] = Track{std::move(animation), loop, 0.0};
}

void SkeletalAnimation::ClearTrack(int track) { tracks_.erase(track); }

const SkeletalAnimation::Track* SkeletalAnimation::Find(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : &it->second;
}

double SkeletalAnimation::Duration(const Track& t) const {
    auto it = durations.find(t.animation);
    return it == durations.end() ? 0.0 : it->second;
}

std::string SkeletalAnimation::CurrentAnimation(int track) const {
    const Track* t = Find(track);
    return t ? t->animation : std::string();
}

bool SkeletalAnimation::IsLooping(int track) const {
    const Track* t = Find(track);
    return t && t->loop;
}

double SkeletalAnimation::TrackTime(int track) const {
    const Track* t = Find(track);
    return t ? t->time : 0.0;
}

double SkeletalAnimation::AnimationTime(int track) const {
    const Track* t = Find(track);
    if (!t) return 0.0;
    const double length = Duration(*t);
    // Without a known length there is nothing to wrap or hold against. With length 2 and clock 5,
    // a loop reads 1 and a single run reads 2.
    if (length <= 0.0) return t->time;
    return t->loop ? std::fmod(t->time, length) : std::min(t->time, length);
}

bool SkeletalAnimation::IsComplete(int track) const {
    const Track* t = Find(track);
    if (!t || t->loop) return false;
    const double length = Duration(*t);
    return length > 0.0 && t->time >= length;
}

void SkeletalAnimation::Update() {
    for (auto& [index, track] : tracks_) track.time += Time::deltaTime * timeScale;
}

}  // namespace engine
