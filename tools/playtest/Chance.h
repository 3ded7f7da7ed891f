#pragma once

#include <cstdint>

namespace playtest {

/// The tool's own seeded dice (splitmix64), for `monkey`: kept apart from the game's chance so that what the tool
/// picks never shifts what the game draws.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    /// In [0, count); 0 when count is 0.
    std::uint64_t Below(std::uint64_t count) { return count == 0 ? 0 : Next() % count; }
    /// In [min, max).
    double Between(double min, double max) {
        return min + (max - min) * static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
    }

private:
    std::uint64_t _state;
};

}  // namespace playtest
