#pragma once

#include "core/progression/GrowthFunction.h"

namespace core::progression {

/// `startValue` times x to the power of the level, the power taken in single precision and then widened, so results
/// carry single-precision accuracy. A large enough power overflows to infinity.
class MultiplierGrowthFunction : public GrowthFunction {
public:
    MultiplierGrowthFunction() : GrowthFunction(true, true, false, false) {}
    double GetValue(double startValue, int levels, float x, float y, float z) const override;
    void Describe(engine::Fields& f) override { f("_checkMe", _checkMe); }

private:
    bool _checkMe = false;  // an editor check box; nothing reads it
};

}  // namespace core::progression
