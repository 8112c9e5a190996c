#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include <SDL_mixer.h>

#include "engine/GameObject.h"

namespace app::audio {

// Plays what the scene's sound sources were asked to play, through SDL_mixer: each one-shot on a free
// channel on top of the rest, each Play on the source's own channel, replacing what it played, looping when
// the source loops. Sounds are synthesised by name on first use and kept.
class SoundPlayer {
public:
    // None, after one log line, when there is no sound device: the game then plays silently.
    static std::unique_ptr<SoundPlayer> Open(float musicVolume, float effectsVolume);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts what was asked for since the last call, and stops what the sources stopped.
    void Update();
    void ToggleMute();
    bool muted() const { return muted_; }
    void Pause(bool paused);

private:
    SoundPlayer(float musicVolume, float effectsVolume);
    Mix_Chunk* Chunk(const std::string& name);
    struct Source {
        std::size_t seen = 0;
        int channel = -1;
        bool music = false;
        float volume = 1.0f;
    };
    void Walk(engine::GameObject& object);
    void ApplyVolumes();

    float musicVolume_, effectsVolume_;
    bool muted_ = false;
    std::unordered_map<std::string, std::pair<Mix_Chunk*, std::unique_ptr<std::int16_t[]>>> chunks_;
    std::unordered_map<engine::ObjectId, Source> sources_;
};

}  // namespace app::audio
