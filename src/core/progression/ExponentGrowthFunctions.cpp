/*
 * Computes exponential growth from the level, optionally scaled by z; the start value plays no
 * part.
 */
#include "core/progression/ExponentGrowthFunctions.h"

#include <cmath>
#include <utility>

namespace core::progression {

ExponentGrowthFunction::ExponentGrowthFunction() : ExponentGrowthFunction(false, "exp(xArgument+yArgument*level)") {}

ExponentGrowthFunction::ExponentGrowthFunction(bool z, std::string description)
    : GrowthFunction(false, true, true, z), _description(std::move(description)) {}

double ExponentGrowthFunction::GetValue(double, int levels, float x, float y, float) const {
    // Worked out in float and widened only for `std::exp`; doing it in double would shift results
    // slightly. With x 1, y 0.5 and level 4 the exponent is 3, giving about 20.09.
    const float exponent = static_cast<float>(levels) * y + x;
    return std::exp(static_cast<double>(exponent));
}

ExponentGrowthWithZFunction::ExponentGrowthWithZFunction()
    : ExponentGrowthFunction(true, "exp(xArgument+yArgument*level)*zArgument") {}

double ExponentGrowthWithZFunction::GetValue(double startValue, int levels, float x, float y, float z) const {
    return ExponentGrowthFunction::GetValue(startValue, levels, x, y, z) * static_cast<double>(z);
}

}  // namespace core::progression
