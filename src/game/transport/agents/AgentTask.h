#pragma once

#include <functional>
#include <memory>

#include "core/resources/ResourceConfig.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"
#include "engine/runtime/Tweens.h"
#include "engine/scene/Ref.h"
#include "game/transport/ITransferOrder.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/transport/agents/TransportAgentView.h"

namespace game::transport::agents {

/// One step of a trip that ends on an event: arrival in a trigger, the end of a turn, the end of a cargo step. A
/// task owns what it waits on (the trigger handler, the turn), so that once it is broken nothing it started can
/// complete it: every late arrival or finished animation is heard by no one.
class AgentTask : public engine::Owner, public std::enable_shared_from_this<AgentTask> {
public:
    using SkipCondition = std::function<bool()>;

    virtual ~AgentTask() = default;

    engine::Event<> OnComplete;
    engine::Event<> OnUpdate;

    /// Drops the listeners of both events.
    virtual void Dispose();
    virtual void Execute() = 0;
    virtual void Complete() {}
    /// Stops the step and silences everything it waits on.
    virtual void Break() { Cancel(); }

    bool CheckSkipCondition() const { return _skipCondition && _skipCondition(); }
    AgentTask& SetSkipCondition(SkipCondition condition);
    void CompleteAndInvoke();
    void Update() { OnUpdate.Raise(); }
    bool IsBroken() const { return _broken; }

protected:
    /// The completion handed to whatever the task waits on: it does nothing once the task is broken or gone.
    std::function<void()> Completion();
    void Cancel();

private:
    SkipCondition _skipCondition;
    bool _broken = false;
};

/// Drives to a trigger and ends when the vehicle is inside it (at once if it is inside already).
class MoveToTriggerTask : public AgentTask {
public:
    MoveToTriggerTask(DestinationTrigger* destination, TransportAgentView& view)
        : _destination(destination), _view(view) {}
    void Execute() override;
    void Complete() override;
    void Break() override;

private:
    engine::Ref<DestinationTrigger> _destination;
    TransportAgentView& _view;
};

/// Turns the vehicle to the way the trigger faces.
class RotateToTriggerTask : public AgentTask {
public:
    RotateToTriggerTask(DestinationTrigger* destination, TransportAgentView& view)
        : _destination(destination), _view(view) {}
    void Execute() override;
    void Break() override;

private:
    engine::Ref<DestinationTrigger> _destination;
    TransportAgentView& _view;
    engine::TweenHandle _turn;
};

/// Plays a cargo step for an order: the callback receives the resource, the order's count as it stands when the
/// step begins, and the completion.
class PlayAnimResourceTask : public AgentTask {
public:
    using Callback = std::function<void(const core::resources::IResourceConfig*, int, std::function<void()>)>;

    PlayAnimResourceTask(TransferOrderPtr order, Callback callback)
        : _order(std::move(order)), _callback(std::move(callback)) {}
    void Execute() override;

private:
    TransferOrderPtr _order;
    Callback _callback;
};

class PlayAnimLoadingResourceTask : public PlayAnimResourceTask {
public:
    using PlayAnimResourceTask::PlayAnimResourceTask;
};

class PlayAnimUnloadingResourceTask : public PlayAnimResourceTask {
public:
    using PlayAnimResourceTask::PlayAnimResourceTask;
};

/// Plays any animation that reports its own end.
class PlayAnimTask : public AgentTask {
public:
    using Callback = std::function<void(std::function<void()>)>;

    explicit PlayAnimTask(Callback callback) : _callback(std::move(callback)) {}
    void Execute() override { _callback(Completion()); }

private:
    Callback _callback;
};

/// Builds the steps of a trip for one agent, over that agent's view.
class AgentTaskFactory {
public:
    ENGINE_INJECT(AgentTaskFactory(TransportAgentView& view)) : _view(view) {}

    std::shared_ptr<AgentTask> CreateMoveToTask(const IDestination& destination);
    std::shared_ptr<AgentTask> CreatePlayAnimTask(PlayAnimTask::Callback callback);
    std::shared_ptr<AgentTask> CreatePlayAnimLoadingResourceTask(TransferOrderPtr order,
                                                                 PlayAnimResourceTask::Callback callback);
    std::shared_ptr<AgentTask> CreateRotateToTriggerTask(const IDestination& destination);
    std::shared_ptr<AgentTask> CreatePlayAnimUnloadingResourceTask(TransferOrderPtr order,
                                                                   PlayAnimResourceTask::Callback callback);

private:
    TransportAgentView& _view;
};

}  // namespace game::transport::agents
