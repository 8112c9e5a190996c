/*
 * Carries the play records of the scene's audio sources over to SDL_mixer channels. Update walks
 * the object tree, and for each source Walk starts the records it has not yet seen, fetching the
 * sound through Chunk, which synthesises a name once and caches it. sources_ remembers per object
 * how far the record was read and which channel its last Play took, which replacing, stopping and
 * volume changes rely on.
 */
#include "app/audio/SoundPlayer.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <fmt/format.h>

#include "app/audio/SoundSynth.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace app::audio {
namespace {
// With all of these busy, Mix_PlayChannel returns -1 and the new sound is dropped.
constexpr int kChannels = 24;
}

std::unique_ptr<SoundPlayer> SoundPlayer::Open(float musicVolume, float effectsVolume) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(SoundSynth::kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::Log::Info(fmt::format("No sound device ({}): the game plays silently", Mix_GetError()));
        // Either call above may have failed; the subsystem is released only if it did start.
        if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SoundPlayer>(new SoundPlayer(musicVolume, effectsVolume));
}

SoundPlayer::SoundPlayer(float musicVolume, float effectsVolume)
    : musicVolume_(std::clamp(musicVolume, 0.0f, 1.0f)), effectsVolume_(std::clamp(effectsVolume, 0.0f, 1.0f)) {}

SoundPlayer::~SoundPlayer() {
    // Playback stops before the chunks are freed, and the sample buffers go later still, with
    // chunks_ itself.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk.first);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SoundPlayer::Chunk(const std::string& name) {
    if (auto it = chunks_.find(name); it != chunks_.end()) return it->second.first;
    const std::vector<std::int16_t> samples = SoundSynth::Make(name);
    auto data = std::make_unique<std::int16_t[]>(samples.size());
    std::memcpy(data.get(), samples.data(), samples.size() * sizeof(std::int16_t));
    // The mixer plays straight from this buffer without copying or converting it. So the buffer is
    // kept beside its chunk, and its format must match what Open asked for: 16-bit stereo at
    // kRate.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(data.get()), static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
    chunks_.emplace(name, std::make_pair(chunk, std::move(data)));
    return chunk;
}

void SoundPlayer::ApplyVolumes() {
    for (auto& [id, source] : sources_)
        if (source.channel >= 0)
            Mix_Volume(source.channel, muted_ ? 0 : static_cast<int>(MIX_MAX_VOLUME * source.volume * (source.music ? musicVolume_ : effectsVolume_)));
}

void SoundPlayer::ToggleMute() {
    muted_ = !muted_;
    engine::Log::Info(muted_ ? "Sound off" : "Sound on");
    if (muted_) {
        for (int c = 0; c < kChannels; ++c) Mix_Volume(c, 0);
    } else {
        // The blanket reset must come before ApplyVolumes, or it would overwrite the volumes set
        // there.
        for (int c = 0; c < kChannels; ++c) Mix_Volume(c, MIX_MAX_VOLUME);
        ApplyVolumes();
    }
}

void SoundPlayer::Pause(bool paused) {
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

void SoundPlayer::Walk(engine::GameObject& object) {
    // Skips the children too, so nothing new starts from a subtree on its way out.
    if (object.destroyPending()) return;
    for (auto* audio : object.GetComponents<engine::AudioSource>()) {
        // Keyed by object, not by source: two sources on one object would share a read position
        // and a channel.
        Source& s = sources_[object.id()];
        const auto& played = audio->played();
        if (played.size() < s.seen) s.seen = 0;  // the record was cleared
        for (; s.seen < played.size(); ++s.seen) {
            const auto& record = played[s.seen];
            Mix_Chunk* chunk = Chunk(record.clip);
            if (!chunk) continue;
            // Decides which volume setting applies. A looping Play counts as music whatever its
            // name, while a one-shot goes by name alone.
            const bool music = SoundSynth::KindOf(record.clip) == SoundSynth::Kind::Music || (!record.oneShot && audio->loop);
            const float volume = std::clamp(record.volume, 0.0f, 1.0f) * (music ? musicVolume_ : effectsVolume_);
            if (record.oneShot) {
                const int channel = Mix_PlayChannel(-1, chunk, 0);
                // For example, a record at 0.5 with effects at 0.5 gives 128 * 0.25 = 32.
                if (channel >= 0) Mix_Volume(channel, muted_ ? 0 : static_cast<int>(MIX_MAX_VOLUME * volume));
            } else {
                if (s.channel >= 0) Mix_HaltChannel(s.channel);
                s.channel = Mix_PlayChannel(-1, chunk, audio->loop ? -1 : 0);
                s.music = music;
                // Kept without the music or effects factor, because ApplyVolumes multiplies that
                // in itself.
                s.volume = std::clamp(record.volume, 0.0f, 1.0f);
                if (s.channel >= 0) Mix_Volume(s.channel, muted_ ? 0 : static_cast<int>(MIX_MAX_VOLUME * volume));
            }
        }
        // A source that was stopped stops its sound.
        if (s.channel >= 0 && !audio->isPlaying() && Mix_Playing(s.channel)) {
            Mix_HaltChannel(s.channel);
            s.channel = -1;
        }
        if (s.channel >= 0 && audio->mute) Mix_Volume(s.channel, 0);
        break;  // one source per object is what the scene has
    }
    for (engine::Transform* child : object.transform().children()) Walk(child->gameObject());
}

void SoundPlayer::Update() {
    for (engine::GameObject* root : engine::Engine::Instance().Roots()) Walk(*root);
}

}  // namespace app::audio
