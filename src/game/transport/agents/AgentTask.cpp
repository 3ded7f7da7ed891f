/*
 * Runs the single steps of a trip. Execute starts a move, a turn or a cargo callback and hands it
 * Completion(), which leads back to CompleteAndInvoke; that runs the step's own Complete and then
 * tells the OnComplete listeners. Break marks the step broken, after which late completions are
 * ignored. Move and turn steps keep a reference to the agent's view, so the view must outlive
 * them.
 */
#include "game/transport/agents/AgentTask.h"

#include "game/transport/agents/MovementComponent.h"

namespace game::transport::agents {

void AgentTask::Dispose() {
    OnComplete.Clear();
    OnUpdate.Clear();
}

AgentTask& AgentTask::SetSkipCondition(SkipCondition condition) {
    _skipCondition = std::move(condition);
    return *this;
}

void AgentTask::CompleteAndInvoke() {
    if (_broken) {
        return;
    }
    std::shared_ptr<AgentTask> keep = shared_from_this();  // a listener may drop the last other owner
    // Complete comes before the event: a move step stops the vehicle here, and a listener that
    // starts the next move would otherwise have it undone by that stop.
    Complete();
    OnComplete.Raise();
}

std::function<void()> AgentTask::Completion() {
    // Held weakly, so that a trigger or tween keeping this callback does not keep a dropped step
    // alive.
    return [weak = weak_from_this()] {
        if (std::shared_ptr<AgentTask> self = weak.lock()) {
            self->CompleteAndInvoke();
        }
    };
}

void AgentTask::Cancel() {
    _broken = true;
    EndLife();
}

void MoveToTriggerTask::Execute() {
    DestinationTrigger* destination = _destination.Get();
    MovementComponent& mover = _view.GetMovementComponent();
    if (!destination) {
        return;  // a trigger that is gone is never reached, like one out of reach
    }
    mover.MoveTo(destination->GetTransform().Position());
    // Registered after MoveTo because a mover already inside completes the step within this call;
    // in the other order MoveTo would follow the stop and set the vehicle off again.
    destination->AddListenerEnter(*this, mover, Completion());
}

void MoveToTriggerTask::Complete() { _view.GetMovementComponent().Stop(); }

void MoveToTriggerTask::Break() {
    _view.GetMovementComponent().Stop();
    Cancel();
}

void RotateToTriggerTask::Execute() {
    if (DestinationTrigger* destination = _destination.Get()) {
        _turn = _view.RotateTo(*destination, *this, Completion());
    } else {
        // Unlike a move, a turn whose trigger is gone counts as done, and listeners hear of it at
        // once.
        CompleteAndInvoke();
    }
}

void RotateToTriggerTask::Break() {
    _turn.Kill();
    Cancel();
}

void PlayAnimResourceTask::Execute() { _callback(&_order->ResourceConfig(), _order->Count(), Completion()); }

std::shared_ptr<AgentTask> AgentTaskFactory::CreateMoveToTask(const IDestination& destination) {
    return std::make_shared<MoveToTriggerTask>(destination.Trigger(), _view);
}

std::shared_ptr<AgentTask> AgentTaskFactory::CreatePlayAnimTask(PlayAnimTask::Callback callback) {
    return std::make_shared<PlayAnimTask>(std::move(callback));
}

std::shared_ptr<AgentTask> AgentTaskFactory::CreatePlayAnimLoadingResourceTask(
    TransferOrderPtr order, PlayAnimResourceTask::Callback callback) {
    return std::make_shared<PlayAnimLoadingResourceTask>(std::move(order), std::move(callback));
}

std::shared_ptr<AgentTask> AgentTaskFactory::CreateRotateToTriggerTask(const IDestination& destination) {
    return std::make_shared<RotateToTriggerTask>(destination.Trigger(), _view);
}

std::shared_ptr<AgentTask> AgentTaskFactory::CreatePlayAnimUnloadingResourceTask(
    TransferOrderPtr order, PlayAnimResourceTask::Callback callback) {
    return std::make_shared<PlayAnimUnloadingResourceTask>(std::move(order), std::move(callback));
}

}  // namespace game::transport::agents
