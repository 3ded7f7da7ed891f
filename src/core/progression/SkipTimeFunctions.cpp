/*
 * Prices a skipped wait from its seconds, by logarithm or in proportion, never below 1.
 */
#include "core/progression/SkipTimeFunctions.h"

#include <algorithm>
#include <cmath>

namespace core::progression {

double FunctionSkipOrder::GetValue(double, int levels, float, float, float) const {
    const double factor = static_cast<double>(2.01f);
    // Zero seconds gives minus infinity, which max lifts to 1; 60 gives about 8.73, so 9.
    return std::max(1.0, std::ceil(std::log(static_cast<double>(levels)) * factor + 0.5));
}

double FunctionSkipWineryOrder::GetValue(double, int levels, float, float, float) const {
    const float price = std::ceil(static_cast<float>(levels) * 0.05f + 0.45f);
    return static_cast<double>(std::max(1.0f, price));
}

}  // namespace core::progression
