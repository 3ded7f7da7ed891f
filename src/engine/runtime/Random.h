#pragma once

#include <cstdint>

namespace engine {

/// The game's one source of chance, seeded, and the same on every machine: a given seed gives the same sequence
/// whatever the compiler or library (no std distributions, whose results are the library's own).
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);

    /// An integer in [min, max); `min` itself when the range is empty.
    int Range(int min, int max);
    /// A float in [min, max], both ends included.
    float Range(float min, float max);
    /// A float in [0, 1].
    float Value();
    std::uint32_t Next();

private:
    std::uint64_t _state[2] = {};
};

}  // namespace engine
