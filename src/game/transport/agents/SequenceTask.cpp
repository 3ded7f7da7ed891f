/*
 * Runs queued steps as a chain: Append subscribes Execute to each step's completion, so every
 * finished step pulls the next from the front of the queue. An empty queue completes the sequence,
 * and the break flag stops the chain.
 */
#include "game/transport/agents/SequenceTask.h"

namespace game::transport::agents {

void SequenceTask::Append(std::shared_ptr<AgentTask> task) {
    task->OnComplete.Subscribe(*this, [this] { Execute(); });
    _tasks.push_back(std::move(task));
}

void SequenceTask::Execute() {
    if (_isBreak) {
        return;
    }
    std::shared_ptr<SequenceTask> keep = shared_from_this();  // the last step's listeners may drop the trip
    if (_tasks.empty()) {
        _isCompleted = true;
        OnComplete.Raise();
        Dispose();
        return;
    }
    std::shared_ptr<AgentTask> task = std::move(_tasks.front());
    _tasks.pop_front();
    _currentAgentTask = task;
    if (task->CheckSkipCondition()) {
        task->CompleteAndInvoke();
    } else {
        task->Execute();
    }
}

void SequenceTask::Break() {
    std::shared_ptr<SequenceTask> keep = shared_from_this();
    // Set before the running step is broken, so that a completion raised by that call returns at
    // the top of Execute and starts nothing.
    _isBreak = true;
    _isCompleted = false;
    Dispose();
    EndLife();
    if (_currentAgentTask) {
        _currentAgentTask->Break();
    }
}

void SequenceTask::Dispose() {
    OnComplete.Clear();
    for (const std::shared_ptr<AgentTask>& task : _tasks) {
        task->Dispose();
    }
    _tasks.clear();
}

}  // namespace game::transport::agents
