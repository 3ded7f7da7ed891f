/*
 * Turns the condition entries of a lesson's configuration into live conditions. `Describe` names
 * an entry's fields, the base's `mode` first, and `Create` passes them to the condition factory
 * found in the tutorial's scope. Counters take another path: the tracker provider supplies a
 * controller that is wrapped as a condition, or, for a start condition, the scenario does this
 * itself.
 */
#include "game/tutorial/config/ConditionConfigs.h"

#include <stdexcept>

#include "game/conditions/UnitLogicFactory.h"
#include "game/tutorial/TrackerLogic.h"

namespace game::tutorial::config {

namespace {

// Looked up at each use, so the entries hold no reference to a scope and remain plain data.
conditions::UnitLogicFactory& Conditions(ScenarioBuildContext& context) {
    return context.ftue.Resolve<conditions::UnitLogicFactory>();
}

}  // namespace

void ResourceCondition::Describe(engine::Fields& f) {
    // Each override has to call the base: without it `mode` would stay at `All`, and the entry
    // would apply whatever the tutorial setting.
    ScenarioConditionConfig::Describe(f);
    f("resource", resource);
    f("value", value);
}

std::shared_ptr<core::conditions::UnitLogic> ResourceCondition::Create(ScenarioBuildContext& context) const {
    return Conditions(context).CreateCheckerResource(resource, value);
}

void TransportLevelCondition::Describe(engine::Fields& f) {
    ScenarioConditionConfig::Describe(f);
    f("key", key);
    f("level", level);
}

std::shared_ptr<core::conditions::UnitLogic> TransportLevelCondition::Create(ScenarioBuildContext& context) const {
    return Conditions(context).CreateCheckingSleepingTransportSystem(key, level);
}

void PlanterCondition::Describe(engine::Fields& f) {
    ScenarioConditionConfig::Describe(f);
    f("count", count);
}

std::shared_ptr<core::conditions::UnitLogic> PlanterCondition::Create(ScenarioBuildContext& context) const {
    return Conditions(context).CreateCheckingLevelPlanter(count);
}

void BuildingCondition::Describe(engine::Fields& f) {
    ScenarioConditionConfig::Describe(f);
    f("key", key);
    f("level", level);
}

std::shared_ptr<core::conditions::UnitLogic> BuildingCondition::Create(ScenarioBuildContext& context) const {
    // The level goes first here, while the transport condition's call passes the key first.
    return Conditions(context).CreateBuildingTrigger(level, key);
}

// Has no settings of its own, so the inherited `Describe` with `mode` is enough.
std::shared_ptr<core::conditions::UnitLogic> ManagerHiredCondition::Create(ScenarioBuildContext& context) const {
    return Conditions(context).CreateHasManagerChecker();
}

void FinalWarehouseCondition::Describe(engine::Fields& f) {
    ScenarioConditionConfig::Describe(f);
    f("resource", resource);
    f("value", value);
}

std::shared_ptr<core::conditions::UnitLogic> FinalWarehouseCondition::Create(ScenarioBuildContext& context) const {
    return Conditions(context).CreateCheckerForFinalWarehouse(resource, value);
}

void PrestigeOverCondition::Describe(engine::Fields& f) {
    ScenarioConditionConfig::Describe(f);
    f("level", level);
}

// The comparison is strict: with `level` 0 the condition is false at prestige 0 and true from 1.
std::shared_ptr<core::conditions::UnitLogic> PrestigeOverCondition::Create(ScenarioBuildContext& context) const {
    return Conditions(context).CreatePrestigeLevelOver(level);
}

// The counter's name is also the key of its stored progress, so renaming it in the configuration
// loses touch with progress kept under the old name.
void CounterCondition::Describe(engine::Fields& f) {
    ScenarioConditionConfig::Describe(f);
    f("counter", counter);
    f("target", target);
    f("relativity", relativity);
}

// Serves counters used as skip conditions; start conditions go through `AddTrigger`, which does
// not call this.
std::shared_ptr<core::conditions::UnitLogic> CounterCondition::Create(ScenarioBuildContext& context) const {
    AchievementTrackingData data(counter, target, relativity, quests::ProgressUpdateMethod::IncrementValue);
    std::shared_ptr<quests::ITrackerController> controller =
        context.ftue.Resolve<quests::ITrackerProvider>().Create(data);
    if (!controller) {
        // Stops the build, since `TrackerLogic` dereferences its controller without a check.
        throw std::runtime_error("no tracker serves the counter \"" + counter + "\"");
    }
    return std::make_shared<TrackerLogic>(std::move(controller));
}

// Replaces the default path because the scenario must also become unavailable until the counter is
// reached, which `AddUnitLogicTrigger` does not do. The context is not needed: the scenario has
// its own tracker provider.
void CounterCondition::AddTrigger(Scenario& scenario, ScenarioBuildContext& /*context*/) const {
    scenario.AddAchievementTrigger(counter, target, relativity);
}

}  // namespace game::tutorial::config
