/*
 * Turns a level into a value by handing the stored start value and arguments to the shared growth
 * function, and keeps a text preview of the first levels. Of the setters here only SetMaxLevel
 * rebuilds that preview; after the others the rows stay as they were until OnValueChanged runs.
 */
#include "core/progression/ProgressionValue.h"

#include <fmt/format.h>

#include <algorithm>

namespace core::progression {

double ProgressionValue::GetValue(int level) const {
    if (!_growthFunction) {
        return 0;
    }
    if (_customStartStepCalculate) {
        // With a start step of 5, level 3 becomes 0 and level 8 becomes 3.
        level = std::max(level - _startStep, 0);
    }
    return _growthFunction->GetValue(_startValue, level, _xArgument, _yArgument, _zArgument);
}

void ProgressionValue::OnValueChanged() {
    _keyCurves.clear();
    const int shown = std::min(_maxShowKeys, _maxLevel);
    for (int level = 0; level < shown; ++level) {
        _keyCurves.push_back(fmt::format("{}\t{}", level, GetValue(level)));
    }
}

void ProgressionValue::SetMaxLevel(int maxLevel) {
    _maxLevel = maxLevel;
    OnValueChanged();
}

void ProgressionValue::SetGrowthFunction(const GrowthFunction* function) {
    _growthFunction = engine::AssetRef<const GrowthFunction>(function);
}

void ProgressionValue::SetArguments(float x, float y, float z) {
    _xArgument = x;
    _yArgument = y;
    _zArgument = z;
}

void ProgressionValue::SetStartStep(bool enabled, int startStep) {
    _customStartStepCalculate = enabled;
    _startStep = startStep;
}

}  // namespace core::progression
