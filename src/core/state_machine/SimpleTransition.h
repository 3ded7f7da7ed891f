#pragma once

#include "core/state_machine/IState.h"

namespace core::state_machine {

/// A switch that takes one frame to leave and one frame to enter.
class SimpleTransition : public IStateTransition {
public:
    engine::Routine Exit() override;
    engine::Routine Enter() override;
};

}  // namespace core::state_machine
