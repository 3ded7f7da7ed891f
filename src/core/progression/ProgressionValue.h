#pragma once

#include <string>
#include <vector>

#include "core/progression/GrowthFunction.h"
#include "engine/assets/AssetRef.h"

namespace core::progression {

/// A price, amount, duration or bonus that changes with a level, set in configuration: a start value and up to three
/// arguments handed to a shared growth function. With the start step on, the level is shifted down by `_startStep`
/// (never below 0) before it reaches the function. A value without a function is 0.
class ProgressionValue {
public:
    virtual ~ProgressionValue() = default;

    double StartValue() const { return _startValue; }
    float XArgument() const { return _xArgument; }
    float YArgument() const { return _yArgument; }
    float ZArgument() const { return _zArgument; }

    virtual double GetValue(int level) const;

    /// Rebuilds the preview rows ("level\tvalue") of the first min(`_maxShowKeys`, `_maxLevel`) levels, which an
    /// editor shows; they play no part in any value.
    virtual void OnValueChanged();
    void SetMaxLevel(int maxLevel);
    const std::vector<std::string>& KeyCurves() const { return _keyCurves; }

    /// Set in configuration; code sets them only to build values of its own.
    void SetGrowthFunction(const GrowthFunction* function);
    void SetStartValue(double value) { _startValue = value; }
    void SetArguments(float x, float y, float z);
    void SetStartStep(bool enabled, int startStep);

    void Describe(engine::Fields& f) {
        f("_growthFunction", _growthFunction);
        f("_startValue", _startValue);
        f("_xArgument", _xArgument);
        f("_yArgument", _yArgument);
        f("_zArgument", _zArgument);
        f("_customStartStepCalculate", _customStartStepCalculate);
        f("_maxShowKeys", _maxShowKeys);
        f("_startStep", _startStep);
        f("_maxLevel", _maxLevel);
    }

private:
    engine::AssetRef<const GrowthFunction> _growthFunction;
    double _startValue = 0;
    float _xArgument = 0;
    float _yArgument = 0;
    float _zArgument = 0;
    bool _customStartStepCalculate = false;
    int _maxShowKeys = 50;
    int _startStep = 0;
    std::vector<std::string> _keyCurves;
    int _maxLevel = 0;
};

}  // namespace core::progression
