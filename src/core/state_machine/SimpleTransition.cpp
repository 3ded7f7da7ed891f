/*
 * Both routines wait a single frame and finish, touching neither state.
 */
#include "core/state_machine/SimpleTransition.h"

namespace core::state_machine {

engine::Routine SimpleTransition::Exit() { co_await engine::NextFrame(); }

engine::Routine SimpleTransition::Enter() { co_await engine::NextFrame(); }

}  // namespace core::state_machine
