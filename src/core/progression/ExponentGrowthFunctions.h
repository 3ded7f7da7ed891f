#pragma once

#include <string>

#include "core/progression/GrowthFunction.h"

namespace core::progression {

/// e to the power (level × y + x), the exponent formed in single precision and the exponential taken in double.
/// `startValue` is not read.
class ExponentGrowthFunction : public GrowthFunction {
public:
    ExponentGrowthFunction();
    double GetValue(double startValue, int levels, float x, float y, float z) const override;

    const std::string& Description() const { return _description; }

protected:
    ExponentGrowthFunction(bool z, std::string description);

private:
    std::string _description;
};

/// The exponential growth times z.
class ExponentGrowthWithZFunction : public ExponentGrowthFunction {
public:
    ExponentGrowthWithZFunction();
    double GetValue(double startValue, int levels, float x, float y, float z) const override;
};

}  // namespace core::progression
