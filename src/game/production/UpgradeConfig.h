#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/components/CostComponent.h"

namespace game::production {

/// One upgrade track of a building: what leaving each level costs and what each level gives.
class UpgradeConfig {
public:
    virtual ~UpgradeConfig() = default;

    const std::string& Name() const { return _name; }
    int MaxLevel() const { return _maxLevel; }
    const std::string& Icon() const { return _icon; }
    const std::string& Description() const { return _description; }
    const core::components::CostComponent& Cost() const { return _costComponent; }
    const core::components::ValueComponent& Value() const { return _valueComponent; }

    /// Set in configuration; code sets them only to build tracks of its own.
    core::components::CostComponent& EditCost() { return _costComponent; }
    core::components::ValueComponent& EditValue() { return _valueComponent; }

    virtual void Describe(engine::Fields& f) {
        f("_name", _name);
        f("_maxLevel", _maxLevel);
        f("_icon", _icon);
        f("_description", _description);
        f("_costComponent", _costComponent);
        f("_valueComponent", _valueComponent);
    }

private:
    std::string _name;
    int _maxLevel = 0;
    std::string _icon;
    std::string _description;
    core::components::CostComponent _costComponent;
    core::components::ValueComponent _valueComponent;
};

/// A block of revenue levels: the next `Step` levels earn `Multiplicator` times more.
class MultiplicatorConfig {
public:
    MultiplicatorConfig() = default;
    MultiplicatorConfig(double multiplicator, int step) : _multiplicator(multiplicator), _step(step) {}

    const std::string& Name() const { return _name; }
    double Multiplicator() const { return _multiplicator; }
    int Step() const { return _step; }

    void Describe(engine::Fields& f) {
        f("_name", _name);
        f("_multiplicator", _multiplicator);
        f("_step", _step);
    }

private:
    std::string _name;
    double _multiplicator = 0;
    int _step = 25;
};

/// The revenue track, whose levels come in blocks that multiply the revenue. Past the configured blocks the last one
/// repeats, thirteen times at most; the revenue grows no further after that.
class UpgradeRevenueConfig : public UpgradeConfig {
public:
    static constexpr int Scale25 = 25;
    static constexpr int Scale50 = 50;
    static constexpr double Over1000 = 1.5;
    static constexpr int MaxRepeats = 13;

    /// The product of the multipliers of every block up to the one holding `upgradeLevel`, that one included.
    double GetMultiplicatorValue(int upgradeLevel) const;
    /// The multiplier of the block holding the level alone; `Over1000` past the repeats.
    double GetRelativeMultiplicator(int upgradeLevel) const;
    /// The milestone range holding the level: blocks of 25 below level 100, of 50 from there on.
    static std::pair<int, int> GetMinMax(int level);

    std::vector<MultiplicatorConfig>& MultiplicatorConfigs() { return _multiplicatorConfigs; }

    void Describe(engine::Fields& f) override {
        UpgradeConfig::Describe(f);
        f("_multiplicatorConfigs", _multiplicatorConfigs);
    }

private:
    std::vector<MultiplicatorConfig> _multiplicatorConfigs;
};

}  // namespace game::production
