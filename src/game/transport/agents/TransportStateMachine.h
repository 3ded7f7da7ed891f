#pragma once

#include <memory>

#include "engine/runtime/Event.h"

namespace game::transport::state_machine {

/// A machine that is in one state of `TState` at a time and tells who listens when it enters another.
template <class TState>
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    virtual const std::shared_ptr<TState>& CurrentState() const = 0;
    virtual void Enter(std::shared_ptr<TState> state) = 0;

    engine::Event<TState&> StateEnter;
    engine::Event<TState&> StateExit;
};

/// One stage of a vehicle's trip, entered and left by the machine.
class ITransportState {
public:
    virtual ~ITransportState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

/// Walks a vehicle through the stages of its trip. The agents drive their trips with a task sequence instead, so no
/// vehicle is given one; it stays as the stages' shape. Entering a state leaves the current one first and remembers
/// it as the previous one; `StateExit` is not raised.
class TransportStateMachine : public IStateMachine<ITransportState> {
public:
    const std::shared_ptr<ITransportState>& CurrentState() const override { return _currentState; }
    const std::shared_ptr<ITransportState>& PreviousState() const { return _previousState; }

    void Enter(std::shared_ptr<ITransportState> state) override {
        _previousState = _currentState;
        if (_previousState) {
            _previousState->Exit();
        }
        _currentState = std::move(state);
        std::shared_ptr<ITransportState> entered = _currentState;
        StateEnter.Raise(*entered);
        entered->Enter();
    }

private:
    std::shared_ptr<ITransportState> _currentState;
    std::shared_ptr<ITransportState> _previousState;
};

/// The stages, none of which does anything of its own on entry or exit.
class EmptyTransportState : public ITransportState {
public:
    void Enter() override {}
    void Exit() override {}
};
class TransportIdleState : public EmptyTransportState {};
class TransportMoveToLoadState : public EmptyTransportState {};
class TransportLoadingState : public EmptyTransportState {};
class TransportMoveToUnLoadState : public EmptyTransportState {};
class TransportUnloadingState : public EmptyTransportState {};
class TransportCompleteState : public EmptyTransportState {};

}  // namespace game::transport::state_machine
