#pragma once
#include <map>
#include <string>

#include "engine/Component.h"

namespace engine {

// Stands in for the 2D skeletal-animation runtime of a figure (the dialogue panel's speaker). It plays one
// named animation per track; a front-end reads the animation and how far into it the figure is.
// Tracks advance in the object's Update by game time (scaled; paused with timeScale 0 or while the object
// is inactive), from the frame after the component was added.
class SkeletalAnimation : public Component {
public:
    // The figure the animations belong to (its authored skeleton's name).
    std::string skeleton;
    // Lengths in seconds of the figure's animations, where content knows them; a looping animation of
    // known length wraps its time, a non-looping one stops at its end.
    std::map<std::string, double> durations;
    float timeScale = 1.0f;

    // Starts `animation` from its beginning on `track`, replacing what that track played.
    void Play(int track, std::string animation, bool loop = true);
    void ClearTrack(int track);

    // The animation on the track, or an empty text.
    std::string CurrentAnimation(int track) const;
    bool IsLooping(int track) const;
    // Seconds of game time since the animation began on the track (times timeScale).
    double TrackTime(int track) const;
    // Where in the animation the figure is: TrackTime wrapped (looping) or held at the end (not looping)
    // when the length is known.
    double AnimationTime(int track) const;
    // True for a non-looping animation of known length that has reached its end.
    bool IsComplete(int track) const;

    void Update() override;

private:
    struct Track {
        std::string animation;
        bool loop = true;
        double time = 0.0;
    };
    const Track* Find(int track) const;
    double Duration(const Track& t) const;
    std::map<int, Track> tracks_;
};

}  // namespace engine
