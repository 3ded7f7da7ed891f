/*
 * Maps section types and rarities to their member names as views of string literals, which stay
 * valid for the whole run.
 */
#include "game/managers/ManagerTypes.h"

namespace game::managers {

std::string_view ToString(SectionType type) {
    switch (type) {
        case SectionType::Press:
            return "Press";
        case SectionType::Transport:
            return "Transport";
        case SectionType::Warehouse:
            return "Warehouse";
        case SectionType::Winery:
            return "Winery";
        case SectionType::Cellar:
            return "Cellar";
        case SectionType::Pouring:
            return "Pouring";
        case SectionType::Unloading:
            return "Unloading";
        case SectionType::Sale:
            return "Sale";
        case SectionType::Packing:
            return "Packing";
    }
    // Reached by values outside the enumeration, combined flags included: 3, which is Press and
    // Transport together, matches no case and gives an empty view.
    return {};
}

std::string_view ToString(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common:
            return "Common";
        case Rarity::Rare:
            return "Rare";
        case Rarity::Epic:
            return "Epic";
    }
    return {};
}

}  // namespace game::managers
