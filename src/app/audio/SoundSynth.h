#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace app::audio {

// Makes every sound of the game from its clip name: no recording is shipped. Effects are short and built from
// a few tones and noise; music is a loop of a few bars in a key, tempo and voice of its environment.
// Samples are 16-bit stereo, interleaved, at kRate.
class SoundSynth {
public:
    static constexpr int kRate = 22050;
    enum class Kind { EggCrack, Hatch, Feed, Tap, QuestionAppear, Music, Blip };
    static Kind KindOf(const std::string& name);
    static std::vector<std::int16_t> Make(const std::string& name);
    // The music loop of an environment (1 to 6).
    static std::vector<std::int16_t> Music(int environment);
};

}  // namespace app::audio
