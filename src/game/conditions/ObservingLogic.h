#pragma once

#include "core/conditions/UnitLogic.h"

namespace game::conditions {

/// Base of the game's conditions that follow a source (a wallet slot, a registry, a stored record). Every
/// subscription such a condition makes names the condition itself as its owner, so disposing it ends them all at
/// once: a disposed condition is never called back, even by a source that is still raising, and buttons rebuilt on
/// every click leave no listeners behind. A source may go before the condition; nothing is asked of it on disposal.
class ObservingLogic : public core::conditions::UnitLogic {
public:
    void Dispose() override {
        UnitLogic::Dispose();
        EndLife();
    }
};

}  // namespace game::conditions
