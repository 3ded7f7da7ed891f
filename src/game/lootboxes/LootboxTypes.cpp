/*
 * Maps each chest kind to a string literal, so the returned view never dangles.
 */
#include "game/lootboxes/LootboxTypes.h"

namespace game::lootboxes {

std::string_view ToString(TypeLootbox type) {
    switch (type) {
        case TypeLootbox::None:
            return "None";
        case TypeLootbox::Free:
            return "Free";
        case TypeLootbox::Premium:
            return "Premium";
        case TypeLootbox::Sales:
            return "Sales";
        case TypeLootbox::Vinotheque:
            return "Vinotheque";
    }
    // Combined bits, such as 6 for Free with Premium, end here too.
    return {};
}

}  // namespace game::lootboxes
