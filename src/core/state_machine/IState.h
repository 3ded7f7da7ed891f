#pragma once

#include <memory>

#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace core::state_machine {

class IState;
class IStateTransition;

/// An exit request: the state to switch to and the transition to play. Each request carries new objects.
class StateBeginExitEventArgs {
public:
    StateBeginExitEventArgs(std::shared_ptr<IState> nextState, std::shared_ptr<IStateTransition> transition)
        : _nextState(std::move(nextState)), _transition(std::move(transition)) {}

    const std::shared_ptr<IState>& NextState() const { return _nextState; }
    const std::shared_ptr<IStateTransition>& Transition() const { return _transition; }

private:
    std::shared_ptr<IState> _nextState;
    std::shared_ptr<IStateTransition> _transition;
};

/// One state of a `StateMachine`. While current it runs `Execute`; it asks to leave by raising `OnBeginExit`, which
/// the machine acts on at its next step. A state must not outlive the machine's hold on it with its routine still
/// running: the machine destroys an abandoned routine before it lets go of the state.
class IState {
public:
    virtual ~IState() = default;

    /// The state becomes current, before the transition's entry routine.
    virtual void BeginEnter() = 0;
    /// After the transition's entry routine; for the initial state, right after `BeginEnter`.
    virtual void EndEnter() = 0;
    virtual engine::Routine Execute() = 0;
    /// After the transition's exit routine, while the state is still current.
    virtual void EndExit() = 0;
    /// Never called by the machine.
    virtual void ForceNextState() = 0;

    engine::Event<IState&, const StateBeginExitEventArgs&> OnBeginExit;
};

/// How a switch between two states plays out.
class IStateTransition {
public:
    virtual ~IStateTransition() = default;
    virtual engine::Routine Exit() = 0;
    virtual engine::Routine Enter() = 0;
};

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual engine::Routine Execute() = 0;
};

}  // namespace core::state_machine
