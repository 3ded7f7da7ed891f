/*
 * Folds the sorted key and value texts of a save into one 64-bit hash, written as sixteen hex
 * digits.
 */
#include "playtest/Checksum.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include <fmt/format.h>

namespace playtest {

namespace {

constexpr std::uint64_t Offset = 14695981039346656037ULL;
constexpr std::uint64_t Prime = 1099511628211ULL;

void Mix(std::uint64_t& hash, std::string_view bytes) {
    for (const char c : bytes) {
        // Plain char may be signed: without the cast, a byte such as 0xE9 would sign-extend and
        // also flip the hash's upper 56 bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= Prime;
    }
    hash *= Prime;  // the zero byte that ends each text: xor with zero changes nothing
}

}  // namespace

std::string StoreChecksum(std::vector<std::pair<std::string, std::string>> entries) {
    std::sort(entries.begin(), entries.end());
    std::uint64_t hash = Offset;
    for (const auto& [key, value] : entries) {
        Mix(hash, key);
        Mix(hash, value);
    }
    return fmt::format("{:016x}", hash);
}

}  // namespace playtest
