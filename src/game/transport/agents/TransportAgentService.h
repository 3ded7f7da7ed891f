#pragma once

#include <memory>

#include "core/input/IRaycastService.h"
#include "core/startup/ICoroutineRunner.h"
#include "engine/container/Container.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Tweens.h"
#include "game/transport/ITransferOrder.h"
#include "game/transport/TransferOrderContainer.h"
#include "game/transport/agents/AgentTask.h"
#include "game/transport/agents/SequenceTask.h"
#include "game/transport/agents/SleepableContainer.h"
#include "game/transport/agents/SleepingComponent.h"
#include "game/transport/agents/TransportAgentContainers.h"
#include "game/transport/agents/TransportAgentModel.h"
#include "game/transport/agents/TransportAgentView.h"

namespace game::transport {

/// One vehicle's work: once a second it looks at its context's transfer orders and, when it is free, awake and
/// switched on, takes a batch of one way and one resource (up to its capacity) and drives it: to the source, face
/// it, load, to the target, face it, unload, home unless more orders wait. The goods' bookkeeping is the orders'
/// own; the agent only says when loading and unloading happened. A switched-off agent takes nothing and counts no
/// sleep time; `Break` (the prestige reset) stops a trip so that nothing of it is heard again.
class TransportAgentService : public engine::Owner, public engine::IInitializable, public ISleepable {
public:
    static constexpr double TickSeconds = 1;

    ENGINE_INJECT(TransportAgentService(agents::TransportAgentModelFactory& modelFactory,
                                        agents::TransportAgentView& view, agents::AgentTaskFactory& taskFactory,
                                        DestinationTrigger& idleTrigger, TransferOrderContainer& transferOrderContainer,
                                        core::startup::ICoroutineRunner& coroutineRunner,
                                        ContainerOfTransportAgentInContext& agents,
                                        core::input::IRaycastService& raycastService,
                                        SleepableContainer& sleepableContainer, engine::Tweens& tweens));
    ~TransportAgentService() override;
    TransportAgentService(const TransportAgentService&) = delete;
    TransportAgentService& operator=(const TransportAgentService&) = delete;

    void Initialize() override;
    void SetSpeed(float speed);
    void SetCapacity(int capacity) { _capacity = capacity; }
    int Capacity() const { return _capacity; }

    void StartNewOrder();
    void StartOrder(TransferOrderPtr order);
    void Break();

    /// Switched on in the scene: only such an agent takes orders, counts sleep time or sleeps.
    bool IsActive() const;
    bool IsAgentFree() const { return !CurrentSequenceTask || CurrentSequenceTask->IsCompleted(); }
    bool IsOrdersExists() const { return _transferOrderContainer.Count() > 0; }
    const agents::TransportAgentModel& Model() const { return *_model; }
    agents::TransportAgentView& View() const { return _view; }
    SleepingComponent& GetSleepingComponent() override { return *_sleepComponent; }

    std::shared_ptr<agents::SequenceTask> CurrentSequenceTask;

private:
    engine::Routine WaitInited();
    engine::Routine TakeOrderRoutine();
    void Tick();
    void OnRaycastHit(engine::SceneObject& tapped);
    void OnActiveChanged(bool active);

    agents::TransportAgentModelFactory& _modelFactory;
    std::unique_ptr<agents::TransportAgentModel> _model;
    agents::AgentTaskFactory& _taskFactory;
    DestinationTrigger& _idleTrigger;
    TransferOrderContainer& _transferOrderContainer;
    core::startup::ICoroutineRunner& _coroutineRunner;
    core::input::IRaycastService& _raycastService;
    SleepableContainer& _sleepableContainer;
    agents::TransportAgentView& _view;
    ContainerOfTransportAgentInContext& _agents;
    engine::Tweens& _tweens;
    engine::Ref<MovementComponent> _mover;
    int _capacity = 1;
    std::unique_ptr<SleepingComponent> _sleepComponent;
};

}  // namespace game::transport
