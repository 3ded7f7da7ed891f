/*
 * Looks up customers and phrases by an index that wraps around the list in both directions.
 */
#include "game/winery/WineryGuestsConfig.h"

#include <stdexcept>

namespace game::winery {

namespace {

template <class List>
const auto& Wrapped(const List& list, int index, const char* what) {
    // An empty list must stop here, since the modulo below would divide by zero.
    if (list.empty()) {
        throw std::out_of_range(std::string("the wine bar has no ") + what);
    }
    // The second modulo lifts a negative remainder into range: with 3 entries, -1 gives 2, and 4
    // gives 1.
    const int count = static_cast<int>(list.size());
    return list[static_cast<std::size_t>(((index % count) + count) % count)];
}

}  // namespace

const WineryGuestsConfig::Character& WineryGuestsConfig::CharacterAt(int index) const {
    return Wrapped(_characters, index, "customers");
}

const std::string& WineryGuestsConfig::Phrase(int index) const { return Wrapped(_phrases, index, "phrases")._phrase; }

}  // namespace game::winery
