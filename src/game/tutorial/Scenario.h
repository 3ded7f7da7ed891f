#pragma once

#include <memory>
#include <string>

#include "core/IKeyHolder.h"
#include "core/IOriginator.h"
#include "core/conditions/SequenceLogic.h"
#include "core/startup/ICreator.h"
#include "engine/container/Inject.h"
#include "game/quests/TrackerProvider.h"
#include "game/tutorial/ComponentFactory.h"
#include "game/tutorial/ScenarioData.h"

namespace game::tutorial {

/// Runs a scenario's steps one after another from its queue, the final backup step appended when it starts.
/// The queue is consumed as it runs: a scenario runs once.
class ScenarioRunner : public engine::Owner {
public:
    ScenarioRunner(StepQueue& queue, ComponentFactory& componentFactory)
        : _queue(queue), _componentFactory(componentFactory) {}

    void Run();

    engine::Event<> OnComplete;
    /// The step being executed; null before the first and after the last.
    std::shared_ptr<ScenarioComponent> CurrentComponent;

private:
    void Execute();
    void Next();

    StepQueue& _queue;
    ComponentFactory& _componentFactory;
    engine::Connection _currentConnection;
};

/// A scripted lesson: a queue of steps, the conditions under which it may start (all must hold) and those under
/// which it is skipped (all must hold, when there is any). It marks itself done in the record store at its first
/// backup step, and a scenario made with a key already marked done reads as skippable from the start. The
/// conditions that let it start are disposed when it completes; those that skip it are not.
class Scenario : public engine::Owner,
                 public core::IKeyHolder,
                 public core::IOriginator<ScenarioData>,
                 public std::enable_shared_from_this<Scenario> {
public:
    Scenario(core::startup::ICreator& creator, quests::ITrackerProvider& trackerProvider, std::string key);

    /// Where steps are appended.
    ComponentFactory& Add() { return *_componentFactory; }
    Scenario& AddSkipLogic(std::shared_ptr<core::conditions::UnitLogic> unitLogic);
    Scenario& AddUnitLogicTrigger(std::shared_ptr<core::conditions::UnitLogic> unitLogic);
    /// A start condition on a counter of play: the scenario is unavailable until the counter's tracker has reached
    /// `targetValue`, and stays available from then on.
    Scenario& AddAchievementTrigger(const std::string& key, double targetValue, quests::TrackRelativity relativity);

    void Run();
    engine::Event<> OnComplete;

    std::string GetKey() const override { return _key; }
    /// Always a done mark.
    std::shared_ptr<ScenarioData> Backup() override;
    void Restore(const std::shared_ptr<ScenarioData>& memento) override;

    /// Done in an earlier run, as read when the scenario was made.
    bool CanBeSkipped = false;
    /// Every skip condition holds.
    bool IsForceSkip = false;
    bool IsCompleted = false;
    /// Every start condition holds.
    bool Available = true;

private:
    void Complete();

    std::string _key;
    StepQueue _queueComponents;
    core::startup::ICreator& _creator;
    quests::ITrackerProvider& _trackerProvider;
    std::unique_ptr<CaretakerScenario> _caretakerScenario;
    std::unique_ptr<ComponentFactory> _componentFactory;
    std::unique_ptr<ScenarioRunner> _scenarioRunner;
    std::shared_ptr<core::conditions::SequenceLogic> _availabilityLogic;
    std::shared_ptr<core::conditions::SequenceLogic> _skipLogic;
    bool _skipHeard = false;
};

}  // namespace game::tutorial
