// Every sound the content names is made, audible, unclipped, and each environment has its own music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/audio/SoundSynth.h"

namespace {

using app::audio::SoundSynth;

// Loudness as a fraction of full scale: a constant 16384 gives 0.5, and an empty clip gives 0. The
// squares are summed in double, as an int would soon overflow.
double Rms(const std::vector<std::int16_t>& s) {
    double sum = 0;
    for (auto v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / s.size()) / 32768.0;
}

TEST(SoundSynthTest, EveryClipTheContentNamesIsMadeAndAudible) {
    struct Case {
        const char* name;
        SoundSynth::Kind kind;
        double maxSeconds;
    };
    // Each name is paired with the kind it must map to and the longest it may last.
    const Case cases[] = {
        {"sound/egg_crack_1", SoundSynth::Kind::EggCrack, 1.0},  {"sound/egg_crack_3", SoundSynth::Kind::EggCrack, 1.0},
        {"sound/hatch", SoundSynth::Kind::Hatch, 2.0},           {"sound/feed", SoundSynth::Kind::Feed, 1.0},
        {"sound/tap_answer", SoundSynth::Kind::Tap, 0.5},         {"sound/question_appear", SoundSynth::Kind::QuestionAppear, 1.0},
        {"music/Winter", SoundSynth::Kind::Music, 30.0},         {"sound/emoji_Happy", SoundSynth::Kind::Blip, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SoundSynth::KindOf(c.name), c.kind);
        const auto samples = SoundSynth::Make(c.name);
        ASSERT_FALSE(samples.empty());
        EXPECT_EQ(samples.size() % 2, 0u);  // stereo frames
        // Left and right samples alternate, so half the count is the number of frames, and
        // dividing by the rate gives seconds.
        EXPECT_LE(samples.size() / 2.0 / SoundSynth::kRate, c.maxSeconds);
        EXPECT_GT(Rms(samples), 0.01);
        // Compares magnitudes, so a negative peak counts too. The limit of 32000 lies below the
        // 16-bit maximum of 32767, so a sample cut off at full scale fails.
        const auto peak = std::max_element(samples.begin(), samples.end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); });
        EXPECT_LT(std::abs(*peak), 32000) << "clipped";
    }
    EXPECT_EQ(SoundSynth::Make("sound/feed"), SoundSynth::Make("sound/feed"));  // the same name, the same sound
}

TEST(SoundSynthTest, EachEnvironmentHasItsOwnMusicLoop) {
    std::vector<std::vector<std::int16_t>> loops;
    for (int env = 1; env <= 6; ++env) {
        loops.push_back(SoundSynth::Music(env));
        EXPECT_GE(loops.back().size() / 2.0 / SoundSynth::kRate, 4.0) << "environment " << env;
    }
    // Compares every pair once, 15 for six loops; the message adds 1 because environments count
    // from 1.
    for (std::size_t a = 0; a < loops.size(); ++a)
        for (std::size_t b = a + 1; b < loops.size(); ++b) EXPECT_NE(loops[a], loops[b]) << a + 1 << " and " << b + 1;
    // The named clip and the numbered environment must lead to the same loop.
    EXPECT_EQ(SoundSynth::Make("music/Halloween"), SoundSynth::Music(6));
}

}  // namespace
