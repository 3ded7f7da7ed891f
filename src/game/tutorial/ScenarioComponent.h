#pragma once

#include <memory>

#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"

namespace game::tutorial {

/// One step of a scenario. `Execute` starts it; the step ends itself with `Complete`, which runs its own completion,
/// then the listeners (the scenario's next step starts inside this call, and perhaps the scenario's end), then its
/// clean-up. A step is held by a shared pointer, and stays alive until its `Complete` has returned even when the
/// next step replaces it meanwhile. Only the first `Complete` counts: a step whose event arrives twice (a window
/// closed by the very step it started) moves the scenario on once.
class ScenarioComponent : public engine::Owner, public std::enable_shared_from_this<ScenarioComponent> {
public:
    virtual ~ScenarioComponent() = default;

    void Execute() { OnExecute(); }
    void Complete();
    void Dispose() { OnDispose(); }
    bool IsCompleted() const { return _completed; }

    engine::Event<> OnCompleteEvent;

protected:
    virtual void OnExecute() = 0;
    virtual void OnComplete() = 0;
    virtual void OnDispose() = 0;

private:
    bool _completed = false;
};

}  // namespace game::tutorial
