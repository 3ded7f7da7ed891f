#include "engine/runtime/Random.h"

#include <algorithm>

namespace engine {

// xoroshiro128+ seeded through splitmix64: small, fast and specified bit for bit, so a seed means the same sequence
// on every machine.

namespace {

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

constexpr float FloatSteps = 16777215.0f;  // 2^24 - 1: every step is exact in a float, and the last one is 1

}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t mix = seed;
    _state[0] = SplitMix(mix);
    _state[1] = SplitMix(mix);
    if (_state[0] == 0 && _state[1] == 0) {
        _state[0] = 1;  // the all-zero state would repeat for ever
    }
}

std::uint32_t Random::Next() {
    const std::uint64_t s0 = _state[0];
    std::uint64_t s1 = _state[1];
    const std::uint64_t result = s0 + s1;
    s1 ^= s0;
    _state[0] = Rotl(s0, 24) ^ s1 ^ (s1 << 16);
    _state[1] = Rotl(s1, 37);
    return static_cast<std::uint32_t>(result >> 32);  // the high bits are the strong ones
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely: draws from the incomplete top stretch are thrown back.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t draw = Next();
    while (draw >= limit) {
        draw = Next();
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::Value() { return static_cast<float>(Next() >> 8) / FloatSteps; }

float Random::Range(float min, float max) {
    const float t = Value();
    if (t >= 1.0f) {
        return max;
    }
    const float value = min + (max - min) * t;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace engine
