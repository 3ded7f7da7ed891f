#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/container/Container.h"
#include "game/tutorial/ComponentFactory.h"
#include "game/tutorial/Scenario.h"

namespace game::tutorial::config {

/// Whether an entry of a scripted lesson is built whatever the tutorial setting says, only when the tutorial
/// teaches, or only when it does not (then the game keeps the lessons that drive its mechanics, without their
/// teaching steps).
enum class TutorialMode : std::int32_t { All = 0, Tutorial = 1, Plain = 2 };

/// What configured entries build with: the tutorial's scope (its creator, conditions, trackers, windows and
/// presenters are resolved from it when an entry needs them) and whether the tutorial teaches.
struct ScenarioBuildContext {
    engine::Container& ftue;
    bool ftueEnabled = true;

    bool Applies(TutorialMode mode) const {
        return mode == TutorialMode::All || (mode == TutorialMode::Tutorial) == ftueEnabled;
    }
};

/// One condition of a configured lesson, as a start condition or a skip condition.
class ScenarioConditionConfig {
public:
    virtual ~ScenarioConditionConfig() = default;
    virtual void Describe(engine::Fields& f) { f("mode", mode); }

    virtual std::shared_ptr<core::conditions::UnitLogic> Create(ScenarioBuildContext& context) const = 0;
    /// Adds the condition to the scenario's start conditions.
    virtual void AddTrigger(Scenario& scenario, ScenarioBuildContext& context) const {
        scenario.AddUnitLogicTrigger(Create(context));
    }

    TutorialMode mode = TutorialMode::All;
};

/// One step of a configured lesson; a kind appends one or more steps through the scenario's factory.
class ScenarioStepConfig {
public:
    virtual ~ScenarioStepConfig() = default;
    virtual void Describe(engine::Fields& f) { f("mode", mode); }

    virtual void Append(ComponentFactory& factory, ScenarioBuildContext& context) const = 0;

    TutorialMode mode = TutorialMode::All;
};

/// A lesson as data: its name (its done mark is stored under "scenario/" and the name), when it is built, the
/// conditions that skip it, those that start it (in that order) and its steps.
struct ScenarioConfig {
    std::string name;
    TutorialMode mode = TutorialMode::All;
    std::vector<std::unique_ptr<ScenarioConditionConfig>> skip;
    std::vector<std::unique_ptr<ScenarioConditionConfig>> triggers;
    std::vector<std::unique_ptr<ScenarioStepConfig>> steps;

    void Describe(engine::Fields& f) {
        f("name", name);
        f("mode", mode);
        f("skip", skip);
        f("triggers", triggers);
        f("steps", steps);
    }
};

/// A block of lessons, appended to the tutorial's queue in the order listed.
class ScenarioBlockConfig : public engine::Asset {
public:
    std::vector<ScenarioConfig> scenarios;

    void Describe(engine::Fields& f) override { f("scenarios", scenarios); }
};

}  // namespace game::tutorial::config
