/*
 * Makes sounds from nothing but their names. KindOf sorts a name into a kind by the words in it,
 * and Make builds that kind's recipe by mixing tones and noise bursts into a Track, which Stereo
 * then turns into 16-bit samples. Music names go on to Music, which composes a four-bar loop in
 * the style of an environment. Variation comes from hashes and fixed seeds instead of a clock, so
 * a name gives the same samples each time.
 */
#include "app/audio/SoundSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/art/AssetArt.h"

namespace app::audio {
namespace {

constexpr double kPi = 3.14159265358979323846;

std::string Lower(std::string s) {
    // The cast matters: tolower is undefined for negative values, which a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// FNV-1a, relying on unsigned wrap-around. Case counts here although KindOf ignores it, so two
// spellings can share a kind yet differ in pitch.
std::uint32_t Hash(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// A mono buffer of floats that voices are mixed into, turned into stereo 16-bit at the end.
struct Track {
    std::vector<float> s;
    std::uint32_t noise = 12345;
    explicit Track(double seconds) : s(static_cast<std::size_t>(seconds * SoundSynth::kRate), 0.0f) {}
    float Noise() {
        noise = noise * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^23 give 0 to just under 2, shifted to -1 up to just under
        // 1.
        return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    // A tone from `at` seconds: `wave` 0 sine, 1 triangle, 2 soft square; a quick attack and an exponential fall.
    void Tone(double at, double length, double hz, float volume, int wave = 0, double decay = 6.0, double slide = 0.0) {
        // Neither time may be negative, as both become unsigned counts. Whatever runs past the end
        // of the track is cut off by the loop's second test.
        const std::size_t first = static_cast<std::size_t>(at * SoundSynth::kRate);
        const std::size_t count = static_cast<std::size_t>(length * SoundSynth::kRate);
        double phase = 0;
        for (std::size_t i = 0; i < count && first + i < s.size(); ++i) {
            const double t = static_cast<double>(i) / SoundSynth::kRate;
            // Adding up the phase step by step keeps the wave unbroken while the pitch slides. The
            // slide is in hertz per second: 300 Hz with a slide of 900 ends near 615 Hz after 0.35
            // s.
            phase += (hz + slide * t) / SoundSynth::kRate;
            const double p = phase - std::floor(phase);
            double v;
            switch (wave) {
                case 1: v = 4.0 * std::abs(p - 0.5) - 1.0; break;
                case 2: v = std::tanh(std::sin(2 * kPi * p) * 3.0) * 0.7; break;
                default: v = std::sin(2 * kPi * p); break;
            }
            // Three factors: a 5 ms rise, the exponential fall, and a fade over the last 1/60 s
            // that brings the tone to zero so it does not end in a click.
            const double env = std::min(1.0, t * 200.0) * std::exp(-decay * t) * std::min(1.0, (length - t) * 60.0);
            s[first + i] += static_cast<float>(v * env * volume);
        }
    }
    void Crackle(double at, double length, float volume, double brightness) {
        const std::size_t first = static_cast<std::size_t>(at * SoundSynth::kRate);
        const std::size_t count = static_cast<std::size_t>(length * SoundSynth::kRate);
        float low = 0;
        for (std::size_t i = 0; i < count && first + i < s.size(); ++i) {
            const double t = static_cast<double>(i) / SoundSynth::kRate;
            const float n = Noise();
            // low is a smoothed copy of the noise, and taking it away below leaves the high part.
            // A higher brightness makes low follow faster, so the rest is thinner and quieter; at
            // 1 nothing would be left.
            low += static_cast<float>(brightness) * (n - low);
            s[first + i] += static_cast<float>((n - low) * volume * std::exp(-30.0 * t));
        }
    }
    std::vector<std::int16_t> Stereo() const {
        float peak = 0.0f;
        for (float v : s) peak = std::max(peak, std::abs(v));
        // Only ever turns down: a peak of 1.8 gives a gain of 0.5, while a quiet track keeps its
        // level.
        const float gain = peak > 0.9f ? 0.9f / peak : 1.0f;  // never clips
        std::vector<std::int16_t> out(s.size() * 2);
        for (std::size_t i = 0; i < s.size(); ++i)
            out[2 * i] = out[2 * i + 1] = static_cast<std::int16_t>(std::lround(s[i] * gain * 32767.0f));
        return out;
    }
};

// Twelve semitones double the pitch: 12 gives 880 Hz, and -9 gives middle C, about 261.6 Hz.
double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

}  // namespace

SoundSynth::Kind SoundSynth::KindOf(const std::string& name) {
    const std::string l = Lower(name);
    // Words match anywhere in the name, so the order of the tests below decides when several fit:
    // "button_loop" is a Tap, not Music.
    auto has = [&](const char* w) { return l.find(w) != std::string::npos; };
    if (has("crack")) return Kind::EggCrack;
    if (has("hatch")) return Kind::Hatch;
    if (has("feed") || has("fruit") || has("eat")) return Kind::Feed;
    if (has("question") || has("appear")) return Kind::QuestionAppear;
    if (has("answer") || has("tap") || has("click") || has("button")) return Kind::Tap;
    if (has("music") || has("bg") || has("theme") || has("loop") || art::EnvironmentOfName(l)) return Kind::Music;
    return Kind::Blip;
}

std::vector<std::int16_t> SoundSynth::Make(const std::string& name) {
    const std::uint32_t h = Hash(name);
    switch (KindOf(name)) {
        case Kind::EggCrack: {
            Track t(0.45);
            t.noise = h | 1;
            // Two or three dry snaps, each a little different, as a shell gives.
            const int snaps = 2 + static_cast<int>(h % 2);
            for (int i = 0; i < snaps; ++i) {
                // The spacing is 0.07 to 0.11 s, picked by hash bits. At most the third snap
                // starts at 0.24 s and ends at 0.36 s, inside the 0.45 s track.
                t.Crackle(0.02 + i * (0.07 + (h >> (4 + i)) % 5 * 0.01), 0.12, 0.9f, 0.3);
                t.Tone(0.02 + i * 0.08, 0.06, 1800 + (h >> 8) % 600, 0.15f, 1, 50);
            }
            return t.Stereo();
        }
        case Kind::Hatch: {
            Track t(1.4);
            t.Crackle(0.0, 0.2, 1.0f, 0.35);
            // C, E, G, C, E climbing from C5; the two long notes after it, G and C, complete the C
            // major chord.
            const int arp[] = {3, 7, 10, 15, 19};
            for (int i = 0; i < 5; ++i) t.Tone(0.15 + i * 0.09, 0.6, Note(arp[i]), 0.35f, 1, 4);
            t.Tone(0.62, 0.8, Note(22), 0.3f, 0, 3);
            t.Tone(0.62, 0.8, Note(27), 0.2f, 0, 3);
            return t.Stereo();
        }
        case Kind::Feed: {
            Track t(0.7);
            t.Tone(0.0, 0.35, 300, 0.35f, 0, 5, 900);  // the whoosh of a throw
            for (int i = 0; i < 3; ++i) t.Crackle(0.35 + i * 0.1, 0.08, 0.5f, 0.15);  // munching
            return t.Stereo();
        }
        case Kind::Tap: {
            Track t(0.2);
            t.Tone(0.0, 0.15, 880, 0.5f, 1, 25);
            t.Tone(0.0, 0.1, 1320, 0.2f, 0, 30);
            return t.Stereo();
        }
        case Kind::QuestionAppear: {
            Track t(0.9);
            t.Tone(0.0, 0.6, Note(7), 0.35f, 0, 4);
            t.Tone(0.12, 0.7, Note(14), 0.35f, 0, 4);
            t.Tone(0.24, 0.6, Note(19), 0.2f, 1, 5);
            return t.Stereo();
        }
        case Kind::Music:
            // A music name without an environment gives 0, which is raised to 1 and plays as
            // Normal.
            return Music(std::max(1, art::EnvironmentOfName(name)));
        case Kind::Blip: {
            Track t(0.25);
            // The hash fixes the pitch between 500 and 1199 Hz, so different names tend to sound
            // different.
            t.Tone(0.0, 0.2, 500 + h % 700, 0.4f, 1, 15);
            return t.Stereo();
        }
    }
    // Not reached for what KindOf returns, since each of its kinds returns from the switch.
    return {};
}

std::vector<std::int16_t> SoundSynth::Music(int environment) {
    // Each environment has its key, tempo, scale and lead voice.
    struct Style {
        int root;       // semitones from A4 of the key's root
        double bpm;
        int scale[7];
        int lead;       // wave of the lead voice
        int chords[4];  // degrees of the four bars
    };
    static const Style styles[7] = {
        {-9, 100, {0, 2, 4, 5, 7, 9, 11}, 1, {0, 4, 5, 3}},   // (none): as normal
        {-9, 100, {0, 2, 4, 5, 7, 9, 11}, 1, {0, 4, 5, 3}},   // normal: C major, easy
        {-7, 84, {0, 2, 3, 5, 7, 8, 10}, 0, {0, 5, 3, 4}},    // winter: D minor, slow bells
        {-4, 92, {0, 2, 4, 5, 7, 9, 11}, 0, {0, 5, 3, 4}},    // valentine: F major, tender
        {-2, 112, {0, 2, 4, 5, 7, 9, 11}, 1, {0, 3, 4, 0}},   // easter: G major, bouncy
        {0, 126, {0, 1, 4, 5, 7, 8, 10}, 2, {0, 3, 4, 0}},    // cinco: A, bright and fast
        {-11, 96, {0, 1, 3, 5, 6, 8, 10}, 2, {0, 1, 5, 4}},   // halloween: B locrian, spooky
    };
    // Out-of-range environments borrow the nearest style, though the seeds below still use the
    // number as given.
    const Style& st = styles[std::clamp(environment, 0, 6)];
    const double beat = 60.0 / st.bpm;
    const int bars = 4, beatsPerBar = 4;
    // Exactly sixteen beats long so that it can loop: at 100 bpm a beat is 0.6 s and the track 9.6
    // s.
    Track t(beat * bars * beatsPerBar);
    t.noise = static_cast<std::uint32_t>(environment * 977 + 1);
    auto degree = [&](int d) {
        // Rounds down for negative degrees too, where plain division would round towards zero.
        // Degree -1 gives octave -1 and scale step 6, so in a major key 11 - 12 = -1, one semitone
        // below the root.
        const int octave = d >= 0 ? d / 7 : (d - 6) / 7;
        return st.root + st.scale[((d % 7) + 7) % 7] + 12 * octave;
    };
    // Seeded once, outside the bar loop, so the tune is fixed per environment but runs on from bar
    // to bar.
    std::uint32_t melody = static_cast<std::uint32_t>(environment * 7919 + 3);
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = st.chords[bar];
        const double barAt = bar * beatsPerBar * beat;
        // Bass on each beat, a soft pad of the chord, and a melody of eighth notes drawn from the chord's scale.
        for (int b = 0; b < beatsPerBar; ++b)
            t.Tone(barAt + b * beat, beat * 0.9, Note(degree(chord) - 24 + (b % 2 ? 7 : 0)), 0.28f, 1, 5);
        // Every other degree makes a triad: in C major, chord 4 takes degrees 4, 6 and 8, which
        // are G, B and D.
        for (int n : {0, 2, 4}) t.Tone(barAt, beat * beatsPerBar, Note(degree(chord + n) - 12), 0.07f, 0, 0.6);
        // Each bar's melody starts an octave above its chord's root, then wanders by up to two
        // degrees a note.
        int step = chord + 7;
        for (int e = 0; e < beatsPerBar * 2; ++e) {
            melody = melody * 1103515245u + 12345u;
            // Uses higher bits because the low bits of such a generator repeat quickly. A rest
            // leaves step alone, so the tune resumes from the last note.
            if ((melody >> 16) % 4 == 0) continue;  // rests let it breathe
            step += static_cast<int>((melody >> 20) % 5) - 2;
            // Keeps the walk within seven degrees around the chord, so it cannot drift out of
            // range.
            step = std::clamp(step, chord + 4, chord + 11);
            t.Tone(barAt + e * beat / 2, beat * 0.45, Note(degree(step)), 0.16f, st.lead, 7);
        }
        // Eighth-note ticks, louder on the beat (0.15) than between beats (0.08).
        if (environment == 5 || environment == 4)
            for (int e = 0; e < beatsPerBar * 2; ++e) t.Crackle(barAt + e * beat / 2, 0.05, e % 2 ? 0.08f : 0.15f, 0.6);
        // A faint bell between the beats, two octaves above the chord's root.
        if (environment == 2)
            for (int b = 0; b < beatsPerBar; ++b) t.Tone(barAt + b * beat + beat / 2, 0.5, Note(degree(chord + 14)), 0.06f, 0, 8);
    }
    return t.Stereo();
}

}  // namespace app::audio
