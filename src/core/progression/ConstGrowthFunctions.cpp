/*
 * Provides growth that follows a fixed list or does not change at all.
 */
#include "core/progression/ConstGrowthFunctions.h"

#include <stdexcept>

namespace core::progression {

ConstListGrowthFunction::ConstListGrowthFunction()
    : GrowthFunction(false, false, false, false),
      _description(
          "Берутся константые значеня из списка функции. Если макимальный уровень больше размера списка, то "
          "берётся последний элемент") {}

double ConstListGrowthFunction::GetValue(double, int levels, float, float, float) const {
    if (constsValues.empty()) {
        throw std::out_of_range("the constant list is empty");
    }
    // Checked before the cast, since -1 as `std::size_t` would be huge and quietly select the last
    // entry.
    if (levels < 0) {
        throw std::out_of_range("a constant list has no entry for a negative level");
    }
    const auto index = static_cast<std::size_t>(levels);
    // With entries 5, 8, 12, level 1 gives 8 and level 7 gives 12.
    return index < constsValues.size() ? constsValues[index] : constsValues.back();
}

ConstStartValue::ConstStartValue()
    : GrowthFunction(true, false, false, false),
      _description("Всегда возвращает Start TargetValue. Значение не меняется с уровнем") {}

}  // namespace core::progression
