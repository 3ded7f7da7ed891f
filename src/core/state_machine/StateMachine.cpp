#include "core/state_machine/StateMachine.h"

#include <optional>
#include <utility>
#include <variant>

namespace core::state_machine {

StateMachine::StateMachine(std::shared_ptr<IState> initialState) {
    MakeCurrent(std::move(initialState));
    _state->EndEnter();
}

void StateMachine::MakeCurrent(std::shared_ptr<IState> state) {
    _state = std::move(state);
    _state->OnBeginExit.Subscribe(*this, &StateMachine::OnStateBeginExit);
    _state->BeginEnter();
}

void StateMachine::OnStateBeginExit(IState&, const StateBeginExitEventArgs& args) {
    _nextState = args.NextState();
    _transition = args.Transition();
}

engine::Routine StateMachine::Execute() {
    while (true) {
        {
            // The state's routine may refer to the state: it is destroyed at the end of this block, before the
            // state can be let go.
            std::optional<engine::Routine> behaviour(_state->Execute());
            while (!_transition) {
                if (!behaviour->Step()) {
                    co_await engine::NextFrame();
                    continue;
                }
                // The state's wait, passed on to whoever steps the machine.
                const engine::Wait wait = behaviour->CurrentWait();
                if (const auto* seconds = std::get_if<engine::WaitSeconds>(&wait)) {
                    if (seconds->real) {
                        co_await engine::RealSeconds(seconds->seconds);
                    } else {
                        co_await engine::Seconds(seconds->seconds);
                    }
                } else if (const auto* until = std::get_if<engine::WaitUntil>(&wait)) {
                    co_await engine::Until(until->condition);
                } else {
                    co_await engine::NextFrame();
                }
            }
            behaviour.reset();
        }
        _state->OnBeginExit.Unsubscribe(*this, &StateMachine::OnStateBeginExit);
        if (!_nextState) {
            co_return;
        }
        // Held here so that a request raised while the transition plays cannot destroy the running one.
        std::shared_ptr<IStateTransition> transition = _transition;
        {
            engine::Routine exit = transition->Exit();
            co_await std::move(exit);
        }
        _state->EndExit();
        MakeCurrent(std::exchange(_nextState, nullptr));
        {
            engine::Routine enter = transition->Enter();
            co_await std::move(enter);
        }
        _transition = nullptr;
        _state->EndEnter();
    }
}

}  // namespace core::state_machine
