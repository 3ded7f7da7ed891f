/*
 * Drives one vehicle with a polling coroutine that counts sleep time and, when the agent is free,
 * turns a batch of orders into a sequence of seven steps. CurrentSequenceTask links the two
 * halves: it decides whether the agent is free, which in turn gates both new orders and sleep.
 * Initialize has to run for the loop to start, and the loop waits until the mover is ready. Hooks
 * on the steps report progress to the order and are owned by the sequence, not by the agent.
 */
#include "game/transport/agents/TransportAgentService.h"

#include "engine/scene/SceneObject.h"
#include "game/transport/TransferOrder.h"
#include "game/transport/agents/TransportAgentInstaller.h"

namespace game::transport {

TransportAgentService::TransportAgentService(agents::TransportAgentModelFactory& modelFactory,
                                             agents::TransportAgentView& view, agents::AgentTaskFactory& taskFactory,
                                             DestinationTrigger& idleTrigger,
                                             TransferOrderContainer& transferOrderContainer,
                                             core::startup::ICoroutineRunner& coroutineRunner,
                                             ContainerOfTransportAgentInContext& agents,
                                             core::input::IRaycastService& raycastService,
                                             SleepableContainer& sleepableContainer, engine::Tweens& tweens)
    : _modelFactory(modelFactory),
      _model(modelFactory.Create()),
      _taskFactory(taskFactory),
      _idleTrigger(idleTrigger),
      _transferOrderContainer(transferOrderContainer),
      _coroutineRunner(coroutineRunner),
      _raycastService(raycastService),
      _sleepableContainer(sleepableContainer),
      _view(view),
      _agents(agents),
      _tweens(tweens),
      _mover(view.GetMovementComponent()) {
    _view.Init(_model->MoveSpeed, _idleTrigger);
    _sleepComponent = std::make_unique<SleepingComponent>(
        _model->IsCanSleep, [this] { return IsAgentFree() && IsActive(); }, _model->SleepInterval);
    _view.GetMovementComponent().OnActiveChanged.Subscribe(*this, &TransportAgentService::OnActiveChanged);
    // The timer has to exist by now: Add raises OnItemAdd at once, and a listener such as the
    // button service calls GetSleepingComponent, which dereferences it.
    _sleepableContainer.Add(*this, _view.GetMovementComponent().Object());
    _agents.Add(*this);
    _raycastService.AddOnRaycastHitListener(*this, &TransportAgentService::OnRaycastHit);
}

TransportAgentService::~TransportAgentService() {
    // Both lists hold plain pointers to this agent, so it leaves them here, while its members, the
    // sleep timer among them, still exist.
    _agents.Remove(*this);
    _sleepableContainer.Remove(*this);
}

void TransportAgentService::Initialize() { _coroutineRunner.StartCoroutine(*this, WaitInited()); }

engine::Routine TransportAgentService::WaitInited() {
    // The wait also ends when the mover is gone, which is why it is fetched and checked again
    // below.
    co_await engine::Until([this] { return !_mover || _mover->Inited(); });
    if (MovementComponent* mover = _mover.Get()) {
        mover->SetStartPosition(&_idleTrigger.Object());
    }
    co_await TakeOrderRoutine();
}

engine::Routine TransportAgentService::TakeOrderRoutine() {
    co_await engine::Seconds(TickSeconds);
    while (true) {
        if (!IsActive()) {
            co_await engine::Seconds(TickSeconds);
            continue;
        }
        // Counted before the order check, so the pass that reaches the interval already takes no
        // order: for an agent that can sleep, with an interval of 90 and 1 added per pass, that is
        // the 90th. Time also adds up during a trip; an agent that becomes due on the way finishes
        // the trip and then sleeps.
        _sleepComponent->UpdateTime(static_cast<float>(TickSeconds));
        _view.ShowSleepVfx(_sleepComponent->IsSleeping());
        if (IsAgentFree() && IsOrdersExists() && !_sleepComponent->IsTimeToSleep() && _capacity >= 1) {
            StartNewOrder();
            co_await engine::Seconds(2);
            co_await engine::Seconds(1);
        } else {
            co_await engine::Seconds(TickSeconds);
        }
    }
}

bool TransportAgentService::IsActive() const {
    MovementComponent* mover = _mover.Get();
    // A mover that is gone counts as switched off, so the loop keeps ticking without counting time
    // or taking orders.
    return mover && mover->Object().ActiveInHierarchy();
}

void TransportAgentService::SetSpeed(float speed) { _view.GetMovementComponent().SetSpeed(speed); }

void TransportAgentService::StartNewOrder() {
    if (CurrentSequenceTask) {
        CurrentSequenceTask->Break();
    }
    if (_capacity < 1) {
        return;
    }
    std::optional<std::vector<TransferOrderPtr>> batch = _transferOrderContainer.Dequeue(_capacity);
    if (!batch || batch->empty()) {
        return;
    }
    StartOrder(Reduce(*batch));
}

void TransportAgentService::StartOrder(TransferOrderPtr order) {
    if (CurrentSequenceTask) {
        CurrentSequenceTask->Break();
    }
    auto sequence = std::make_shared<agents::SequenceTask>();
    // Set before the first step runs, so IsAgentFree already answers false for whatever the steps
    // set off.
    CurrentSequenceTask = sequence;

    auto loading = [this](const core::resources::IResourceConfig* resource, int count, std::function<void()> done) {
        _view.Loading(resource, count, std::move(done));
    };
    auto unloading = [this](const core::resources::IResourceConfig* resource, int count, std::function<void()> done) {
        _view.Unloading(resource, count, std::move(done));
    };
    std::shared_ptr<agents::AgentTask> toSource = _taskFactory.CreateMoveToTask(order->DestinationFrom());
    std::shared_ptr<agents::AgentTask> faceSource = _taskFactory.CreateRotateToTriggerTask(order->DestinationFrom());
    std::shared_ptr<agents::AgentTask> load = _taskFactory.CreatePlayAnimLoadingResourceTask(order, loading);
    std::shared_ptr<agents::AgentTask> toTarget = _taskFactory.CreateMoveToTask(order->DestinationTo());
    std::shared_ptr<agents::AgentTask> faceTarget = _taskFactory.CreateRotateToTriggerTask(order->DestinationTo());
    std::shared_ptr<agents::AgentTask> unload = _taskFactory.CreatePlayAnimUnloadingResourceTask(order, unloading);
    Destination idle(&_idleTrigger);
    std::shared_ptr<agents::AgentTask> home = _taskFactory.CreateMoveToTask(idle);
    // While orders wait the agent stays where it unloaded, ready for the next trip; one due to sleep sleeps there.
    home->SetSkipCondition([this] { return IsOrdersExists(); });

    // The trip's hooks belong to the sequence: they run before the next step starts, and a broken trip hears none.
    toSource->OnComplete.Subscribe(*sequence, [this, order] {
        // The order is topped up on arrival: a capacity of 5 and an order of 3 leave room for 2
        // more, while an order of 5 leaves 0 and the queue is not asked. Capacity is read now, not
        // at the start, so a change made on the way counts.
        const int room = _capacity - order->Count();
        if (room <= 0) {
            return;
        }
        std::optional<std::vector<TransferOrderPtr>> more = _transferOrderContainer.DequeueByOrder(*order, room);
        if (more && !more->empty()) {
            // The trip's own order goes first, because the steps already built hold that order;
            // the value Reduce returns is not used.
            more->insert(more->begin(), order);
            Reduce(*more);
        }
    });
    // Loading is reported when the turn ends, before the loading step plays. The top-up belongs to
    // the earlier move step, so further orders have joined by then.
    faceSource->OnComplete.Subscribe(*sequence, [order] { order->CompleteLoadingResourceOrder(); });
    // The hook is stored in a step that the sequence itself holds, so capturing the shared pointer
    // would make the sequence keep itself alive. A reference is enough, as the hook is subscribed
    // under the sequence.
    agents::SequenceTask& trip = *sequence;
    faceTarget->OnComplete.Subscribe(*sequence, [this, &trip, order] {
        _tweens
            .DelayedCall(trip, 0,
                         [order] {
                             order->CompleteOrder();
                             order->CompleteUnloadingResourceOrder();
                         })
            .SetUnscaled();
    });

    // Home is reached at the edge of its place, which may lie over a neighbour's: the agent rolls on to the middle.
    home->OnComplete.Subscribe(*sequence, [this] {
        MovementComponent* mover = _mover.Get();
        if (mover && _idleTrigger.IsObjectStayInTrigger(*mover)) {  // not when home was skipped
            mover->MoveTo(_idleTrigger.GetTransform().Position());
        }
    });
    // Append comes after the hooks on purpose: it subscribes the listener that starts the next
    // step, and that one has to follow the hooks on the same event. Appended earlier, the agent
    // would move on before the order was topped up or told of its loading.
    for (const auto& task : {toSource, faceSource, load, toTarget, faceTarget, unload, home}) {
        sequence->Append(task);
    }
    sequence->Execute();
}

void TransportAgentService::Break() {
    if (CurrentSequenceTask) {
        CurrentSequenceTask->Break();
    }
    _view.Break();
    // Dropping the pointer is what frees the agent: a broken sequence is not a completed one, so
    // IsAgentFree would go on answering false.
    CurrentSequenceTask = nullptr;
}

void TransportAgentService::OnRaycastHit(engine::SceneObject& tapped) {
    // A tap on an awake agent changes nothing. One that is due to sleep but still driving is not
    // asleep either, so its counted time stays.
    if (!_model->IsCanSleep || !_sleepComponent->IsSleeping()) {
        return;
    }
    // The listener is not bound to one object, so the installer's pointer tells whether this very
    // agent was hit.
    auto* installer = tapped.GetComponent<TransportAgentInstaller>();
    if (installer && installer->TransportAgentService() == this) {
        _sleepComponent->ResetTime();
    }
}

void TransportAgentService::OnActiveChanged(bool active) {
    // Asks IsTimeToSleep and not IsSleeping, because the latter also needs IsActive, which is
    // false once the object is off.
    if (!active && _sleepComponent->IsTimeToSleep()) {
        _sleepComponent->ResetTime();  // a switched-off agent is no sleeper: the wake-up button must not wait for it
    }
}

}  // namespace game::transport
