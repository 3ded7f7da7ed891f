/*
 * Runs an endless coroutine that takes a scenario, waits a frame, then drops, runs or parks it.
 * While one runs, the loop is suspended until it completes, so the next is not taken before then.
 */
#include "game/tutorial/ScriptRunner.h"

namespace game::tutorial {

void ScriptRunner::Run() { _coroutineRunner.StartCoroutine(*this, ThreadDispatching()); }

std::shared_ptr<Scenario> ScriptRunner::Take() {
    if (_scenariosSecondaryThread.Count() > 0) {
        for (std::size_t i = 0; i < _scenariosSecondaryThread.Count(); ++i) {
            if (_scenariosSecondaryThread[i]->Available) {
                std::shared_ptr<Scenario> taken = _scenariosSecondaryThread[i];
                _scenariosSecondaryThread.RemoveAt(i);
                return taken;
            }
        }
        // Returning null here, rather than falling through to the main queue, keeps later lessons
        // from overtaking a parked one.
        return nullptr;
    }
    if (_scenariosMainThread.Count() > 0) {
        return _scenariosMainThread.Dequeue();
    }
    return nullptr;
}

engine::Routine ScriptRunner::ThreadDispatching() {
    while (true) {
        std::shared_ptr<Scenario> scenario = Take();
        // Precedes every `continue`, so a turn with nothing to serve still yields; without it the
        // loop would spin within one frame. The flags are read afterwards, as they may change
        // meanwhile.
        co_await engine::NextFrame();
        if (!scenario || scenario->IsForceSkip || scenario->CanBeSkipped) {
            continue;
        }
        if (scenario->Available) {
            scenario->Run();
            // The awaiter is named first, and holds no shared pointer: g++ 12 frees a co_await's temporaries twice.
            const Scenario* running = scenario.get();
            _running = running;
            // The local `scenario` owns the object throughout the wait, so the raw pointer stays
            // valid.
            auto completed = engine::Until([running] { return running->IsCompleted; });
            co_await completed;
            _running = nullptr;
        } else {
            _scenariosSecondaryThread.Enqueue(std::move(scenario));
        }
    }
}

}  // namespace game::tutorial
