#pragma once

#include <deque>
#include <memory>

#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"
#include "game/transport/agents/AgentTask.h"

namespace game::transport::agents {

/// A trip: its steps run one after another, each started when the one before completes. The sequence owns its
/// continuations and whatever the trip hooks onto its steps, so that breaking it silences them all at once; only a
/// finished or broken trip lets its agent take the next one.
class SequenceTask : public engine::Owner, public std::enable_shared_from_this<SequenceTask> {
public:
    engine::Event<> OnComplete;

    bool IsCompleted() const { return _isCompleted; }
    bool IsBroken() const { return _isBreak; }
    std::size_t Pending() const { return _tasks.size(); }
    AgentTask* CurrentTask() const { return _currentAgentTask.get(); }

    /// Queues the step and continues the sequence when it completes.
    void Append(std::shared_ptr<AgentTask> task);
    /// Runs the next step, or completes the sequence when none is left.
    void Execute();
    /// Stops the trip where it stands: queued steps are dropped, the running one is broken, and nothing hooked onto
    /// the trip is heard again.
    void Break();
    void Dispose();

private:
    std::deque<std::shared_ptr<AgentTask>> _tasks;
    std::shared_ptr<AgentTask> _currentAgentTask;
    bool _isBreak = false;
    bool _isCompleted = false;
};

}  // namespace game::transport::agents
