#pragma once

#include <string_view>

namespace game::managers {

/// The building sections of the estate. The values are bit flags, though sections are compared for equality; the
/// member's name is what the player reads as a section title.
enum class SectionType {
    Press = 1,
    Transport = 2,
    Warehouse = 4,
    Winery = 8,
    Cellar = 16,
    Pouring = 32,
    Unloading = 64,
    Sale = 128,
    Packing = 256,
};

/// How rare a manager's cards are in lootboxes, and what its cards trade for.
enum class Rarity { Common = 0, Rare = 1, Epic = 2 };

/// The member's name ("Press"); empty for a value that names no member.
std::string_view ToString(SectionType type);
std::string_view ToString(Rarity rarity);

}  // namespace game::managers
