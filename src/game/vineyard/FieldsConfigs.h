#pragma once

#include <string>

#include "core/components/CostComponent.h"
#include "core/progression/ProgressionValue.h"
#include "engine/assets/Asset.h"

namespace game::vineyard {

/// The price of each plot: plot i costs the curve's value at level i.
class FieldGrasslandConfig : public engine::Asset {
public:
    double GetCost(int index) const { return _cost.GetValue(index); }
    void Describe(engine::Fields& f) override { f("_cost", _cost); }

private:
    core::progression::ProgressionValue _cost;
};

/// One kind of field worker as configured: what training costs by level, how long one action takes and what it
/// pays by training level, and what the next hire costs by the number already hired. The training price's resource
/// is also the one hires are paid in and work income is credited in.
class FieldWorkersProgression : public engine::Asset {
public:
    const std::string& Key() const { return _key; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    int MaxLevel() const { return _maxLevel; }
    double Cost() const { return _costValue; }
    int StartLevel() const { return _startLevel; }
    const core::components::CostComponent& CostComponent() const { return _costComponent; }
    const core::components::ValueComponent& SpeedComponent() const { return _speedComponent; }
    const core::components::ValueComponent& SoftComponent() const { return _softComponent; }
    const core::components::ValueComponent& AmountComponent() const { return _amountComponent; }

    void Describe(engine::Fields& f) override;

private:
    std::string _key;
    std::string _name;
    int _maxLevel = 0;
    std::string _icon;
    std::string _description;
    core::components::CostComponent _costComponent;
    core::components::ValueComponent _speedComponent;
    core::components::ValueComponent _softComponent;
    core::components::ValueComponent _amountComponent;
    double _costValue = 0;
    int _startLevel = 0;
};

/// How a planted bush grows: seconds from planting to grown, and the grown level.
class GrowConfig : public engine::Asset {
public:
    float GrowTime = 30;
    int MaxLevel = 4;

    void Describe(engine::Fields& f) override {
        f("GrowTime", GrowTime);
        f("MaxLevel", MaxLevel);
    }
};

/// How field workers move and carry. The action times come from the worker models, not from here.
class WorkerConfig : public engine::Asset {
public:
    float MoveSpeed = 3;
    float LoadingValue = 1;
    float UnloadingValue = 0;
    double GatherTime = 0;
    double PlantTime = 0;
    float UnloadTime = 0;
    float StoppingDistance = 0.5F;

    void Describe(engine::Fields& f) override;
};

}  // namespace game::vineyard
