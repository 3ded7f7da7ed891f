/*
 * Geometric growth: x of 1.5 at level 2 turns a start value of 100 into 225.
 */
#include "core/progression/MultiplierGrowthFunction.h"

#include <cmath>

namespace core::progression {

double MultiplierGrowthFunction::GetValue(double startValue, int levels, float x, float, float) const {
    const float power = std::pow(x, static_cast<float>(levels));
    return static_cast<double>(power) * startValue;
}

}  // namespace core::progression
