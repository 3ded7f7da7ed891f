#pragma once

#include <string>

#include "game/quests/TrackingData.h"
#include "game/tutorial/config/ScenarioConfig.h"

namespace game::tutorial::config {

/// The wallet holds at least `value` of the resource.
class ResourceCondition : public ScenarioConditionConfig {
public:
    std::string resource;
    double value = 0;
    void Describe(engine::Fields& f) override;
    std::shared_ptr<core::conditions::UnitLogic> Create(ScenarioBuildContext& context) const override;
};

/// The transport system under the key stands at `level` or above.
class TransportLevelCondition : public ScenarioConditionConfig {
public:
    std::string key;
    int level = 1;
    void Describe(engine::Fields& f) override;
    std::shared_ptr<core::conditions::UnitLogic> Create(ScenarioBuildContext& context) const override;
};

/// At least `count` planters are hired.
class PlanterCondition : public ScenarioConditionConfig {
public:
    int count = 1;
    void Describe(engine::Fields& f) override;
    std::shared_ptr<core::conditions::UnitLogic> Create(ScenarioBuildContext& context) const override;
};

/// The building under the key stands at `level` or above.
class BuildingCondition : public ScenarioConditionConfig {
public:
    std::string key;
    int level = 1;
    void Describe(engine::Fields& f) override;
    std::shared_ptr<core::conditions::UnitLogic> Create(ScenarioBuildContext& context) const override;
};

/// Some manager is hired.
class ManagerHiredCondition : public ScenarioConditionConfig {
public:
    std::shared_ptr<core::conditions::UnitLogic> Create(ScenarioBuildContext& context) const override;
};

/// The final warehouse holds at least `value` of the resource.
class FinalWarehouseCondition : public ScenarioConditionConfig {
public:
    std::string resource;
    double value = 0;
    void Describe(engine::Fields& f) override;
    std::shared_ptr<core::conditions::UnitLogic> Create(ScenarioBuildContext& context) const override;
};

/// The prestige level is above `level`.
class PrestigeOverCondition : public ScenarioConditionConfig {
public:
    int level = 0;
    void Describe(engine::Fields& f) override;
    std::shared_ptr<core::conditions::UnitLogic> Create(ScenarioBuildContext& context) const override;
};

/// A counter of play has counted `target` events; true from then on. As a start condition it makes the lesson
/// wait for the counter's tracker whatever the other conditions say.
class CounterCondition : public ScenarioConditionConfig {
public:
    std::string counter;
    double target = 1;
    quests::TrackRelativity relativity = quests::TrackRelativity::Absolute;
    void Describe(engine::Fields& f) override;
    std::shared_ptr<core::conditions::UnitLogic> Create(ScenarioBuildContext& context) const override;
    void AddTrigger(Scenario& scenario, ScenarioBuildContext& context) const override;
};

}  // namespace game::tutorial::config
