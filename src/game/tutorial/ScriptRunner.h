#pragma once

#include <memory>

#include "core/collections/LQueue.h"
#include "core/startup/ICoroutineRunner.h"
#include "engine/runtime/Routine.h"
#include "game/tutorial/Scenario.h"

namespace game::tutorial {

using ScenarioQueue = core::collections::LQueue<std::shared_ptr<Scenario>>;

/// Serves the tutorial's scenarios, one at a time and at most one a frame. It takes the first available scenario
/// of those parked, or, with none parked, the head of the main queue (the library's own queue, so that scenarios
/// inserted later are seen); it drops one that is done or skipped, runs one that is available to its end, and parks
/// the rest. While any scenario is parked the main queue waits.
class ScriptRunner : public engine::Owner {
public:
    ScriptRunner(ScenarioQueue& scenarios, core::startup::ICoroutineRunner& coroutineRunner)
        : _scenariosMainThread(scenarios), _coroutineRunner(coroutineRunner) {}

    /// Starts serving; once.
    void Run();

    bool IsCompleted() const { return _scenariosMainThread.Count() == 0 && _scenariosSecondaryThread.Count() == 0; }
    const ScenarioQueue& Parked() const { return _scenariosSecondaryThread; }
    /// Whether a scenario is running its steps now (not waiting parked for its conditions).
    bool IsRunningScenario() const { return _running != nullptr; }

private:
    engine::Routine ThreadDispatching();
    std::shared_ptr<Scenario> Take();

    ScenarioQueue& _scenariosMainThread;
    ScenarioQueue _scenariosSecondaryThread;
    core::startup::ICoroutineRunner& _coroutineRunner;
    const Scenario* _running = nullptr;
};

}  // namespace game::tutorial
