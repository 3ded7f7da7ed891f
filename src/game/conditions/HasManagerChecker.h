#pragma once

#include "game/conditions/ObservingLogic.h"
#include "game/managers/ManagersContainer.h"

namespace game::conditions {

/// True while some manager of the game is hired (level above 0). It follows every manager in the registry, also
/// those registered later, and re-checks them all on each level change, so one manager announcing level 0 does not
/// hide another who is hired.
class HasManagerChecker : public ObservingLogic {
public:
    explicit HasManagerChecker(managers::ManagersContainer& managers);

private:
    void Observe(const managers::ManagersContainerData& data);
    void Check();

    managers::ManagersContainer& _managers;
};

}  // namespace game::conditions
