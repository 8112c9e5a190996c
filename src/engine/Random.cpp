/*
 * Produces a repeatable stream of numbers: Seed fills the four state words, Next advances them,
 * and the range calls shape what Next answers. The same seed followed by the same calls in the
 * same order gives the same results. A reset puts the global generator back to the default seed.
 */
#include "engine/Random.h"

#include "engine/ProcessState.h"

namespace engine {
namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
// k must be 1 to 63: a 64-bit shift by 64, as k = 0 would cause, is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
ResetHook resetRandom([] { Random::Global().Seed(0x5eedULL); }, ResetPhase::Engine);
}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) {
    // SplitMix advances seed through its reference, so each state word comes from a different
    // step.
    for (auto& s : state_) s = SplitMix(seed);
}

// xoshiro256**: small, fast and the same on every platform, unlike the standard distributions.
std::uint64_t Random::Next() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int Random::RangeInt(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, because a range such as INT_MIN to INT_MAX overflows int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Reject the top sliver so every value is equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // With span 10, UINT64_MAX % 10 is 5, so the limit is a multiple of 10 and each remainder has
    // equally many accepted values.
    std::uint64_t r;
    do r = Next();
    while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float Random::RangeFloat(float minInclusive, float maxInclusive) {
    constexpr std::uint64_t kSteps = (1ULL << 24) - 1;
    // The shift leaves 24 bits, which a float holds exactly; the largest, 16777215, divides to
    // exactly 1.
    const float unit = static_cast<float>(Next() >> 40) / static_cast<float>(kSteps);  // [0, 1] both ends
    float v = minInclusive + (maxInclusive - minInclusive) * unit;
    // Rounding in the line above can land just past the maximum.
    if (v > maxInclusive) v = maxInclusive;
    return v;
}

Random& Random::Global() {
    static Random global;
    return global;
}

}  // namespace engine
