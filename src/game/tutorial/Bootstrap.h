#pragma once

#include "core/startup/ICoroutineRunner.h"
#include "core/startup/StartSteps.h"
#include "engine/container/Inject.h"
#include "game/tutorial/ScenarioLibrary.h"
#include "game/tutorial/ScriptRunner.h"
#include "game/tutorial/rating/RateUsTrigger.h"

namespace game::tutorial {

/// The tutorial's start step: it starts the rating prompt's trigger, then the script runner over the tutorial's
/// queue, and completes at once, so that the next start step begins while the first lesson waits for its frame.
class Bootstrap : public core::startup::IBootstraper {
public:
    ENGINE_INJECT(Bootstrap(ScenarioLibrary& scenarioLibrary, core::startup::ICoroutineRunner& coroutineRunner,
                            rating::RateUsTrigger& rateUsTrigger))
        : _scriptRunner(scenarioLibrary.GetScenarios(), coroutineRunner), _rateUsTrigger(rateUsTrigger) {}

    void Run() override {
        _rateUsTrigger.Initialize();
        _scriptRunner.Run();
        _onComplete.Raise();
    }
    engine::Event<>& OnComplete() override { return _onComplete; }
    const ScriptRunner& Runner() const { return _scriptRunner; }

private:
    ScriptRunner _scriptRunner;
    rating::RateUsTrigger& _rateUsTrigger;
    engine::Event<> _onComplete;
};

}  // namespace game::tutorial
