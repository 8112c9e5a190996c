#pragma once
#include <cstdint>

namespace engine {

// One seedable generator so tests and --seed replay a game exactly. The static calls use the global one.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eedULL);
    void Seed(std::uint64_t seed);
    // An integer in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
    int RangeInt(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float RangeFloat(float minInclusive, float maxInclusive);
    std::uint64_t Next();

    static Random& Global();
    static void InitState(std::uint64_t seed) { Global().Seed(seed); }
    static int Range(int minInclusive, int maxExclusive) { return Global().RangeInt(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) {
        return Global().RangeFloat(minInclusive, maxInclusive);
    }
    // A float in [0, 1].
    static float Value() { return Global().RangeFloat(0.0f, 1.0f); }

private:
    std::uint64_t state_[4];
};

}  // namespace engine
