#pragma once

#include <cstdint>
#include <string_view>

namespace game::lootboxes {

/// The kinds of chest. Values are bits and there is no zero: `None` is what a reward without a chest holds. The
/// member names are what analytics receives as the chest's type.
enum class TypeLootbox : std::int32_t { None = 1, Free = 2, Premium = 4, Sales = 8, Vinotheque = 16 };

/// The member name; empty for a value outside the enum.
std::string_view ToString(TypeLootbox type);

}  // namespace game::lootboxes
