#pragma once

#include <memory>

#include "core/state_machine/IState.h"
#include "engine/runtime/Owner.h"

namespace core::state_machine {

/// Runs states whose behaviour and transitions are routines. `Execute` is run once, by one runner (the owner's
/// routine on its scene object): it steps the current state's routine by hand, passing each of its waits on, and
/// switches when the state has asked to leave: the state's routine is abandoned where it is and destroyed, the
/// transition's exit routine plays, the old state ends its exit, the new state becomes current, the entry routine
/// plays and the new state ends its entry. A request without a transition is not acted on; one without a next state
/// stops the machine for good.
class StateMachine : public IStateMachine, public engine::Owner {
public:
    /// Makes `initialState` current and ends its entry at once; no transition is played for it.
    explicit StateMachine(std::shared_ptr<IState> initialState);

    engine::Routine Execute() override;

    const std::shared_ptr<IState>& State() const { return _state; }

private:
    void MakeCurrent(std::shared_ptr<IState> state);
    void OnStateBeginExit(IState& sender, const StateBeginExitEventArgs& args);

    std::shared_ptr<IState> _state;
    std::shared_ptr<IState> _nextState;
    std::shared_ptr<IStateTransition> _transition;
};

}  // namespace core::state_machine
