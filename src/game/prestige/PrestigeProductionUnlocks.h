#pragma once

#include "core/storage/IDataStorageService.h"
#include "engine/container/Inject.h"
#include "game/prestige/PrestigeModel.h"

namespace game::prestige {

/// Marks unlocked the buildings that each prestige level reached so far unlocks, once at every start, so that a
/// new game may buy its first buildings. A building's unlock lives in its own record; only the flag is set here.
class PrestigeProductionUnlocks {
public:
    ENGINE_INJECT(PrestigeProductionUnlocks(PrestigeModel& prestigeModel,
                                            core::storage::IDataStorageService& dataStorageService));

    /// Levels 0 to the current one.
    void UnlockProductions();
    void UnlockProductionByPrestigeLevel(int prestigeLevel);

private:
    PrestigeModel& _prestigeModel;
    core::storage::IDataStorageService& _dataStorageService;
};

}  // namespace game::prestige
