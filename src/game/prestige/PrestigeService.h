#pragma once

#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"
#include "game/analytics/IEventsService.h"
#include "game/prestige/PrestigeModel.h"
#include "game/prestige/PrestigeProductionUnlocks.h"
#include "game/prestige/PrestigeWipeService.h"
#include "game/wallet/ResourcesService.h"

namespace game::prestige {

/// Owns changes of the prestige level. At every start it tops up the prestige coins of a player still at level 0 or
/// 1 (they have no other source before the wine bar opens). `Upgrade` buys the next level: it pays both prices,
/// stores the level, unlocks its buildings, tells its listeners, then resets the economy.
class PrestigeService {
public:
    static constexpr int LevelZeroCoins = 30;
    static constexpr int LevelOneCoins = 20;

    ENGINE_INJECT(PrestigeService(core::storage::IDataStorageService& dataStorageService, PrestigeModel& prestigeModel,
                                  wallet::PlayerResourcesModel& playerResourcesModel,
                                  PrestigeProductionUnlocks& productionUnlocks, PrestigeWipeService& wipeService,
                                  analytics::IEventsService& eventsService,
                                  wallet::ResourcesService& resourcesService));

    /// Whether the wallet holds both prices of the next level and there is a next level.
    bool CanBuyNextLevel() const;
    /// Buys the next level. Nothing is taken, stored or wiped, and false comes back, at the last level or while the
    /// wallet lacks either price: a purchase is made whole or not at all.
    bool Upgrade();

    /// Raised once the new level is stored and its buildings unlocked, before the reset.
    engine::Event<> OnUpgradePrestige;

private:
    core::storage::IDataStorageService& _dataStorageService;
    PrestigeModel& _prestigeModel;
    wallet::PlayerResourcesModel& _playerResourcesModel;
    PrestigeProductionUnlocks& _productionUnlocks;
    PrestigeWipeService& _wipeService;
    analytics::IEventsService& _eventsService;
};

}  // namespace game::prestige
