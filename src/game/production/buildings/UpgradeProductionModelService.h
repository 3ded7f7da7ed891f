#pragma once

#include "engine/container/Inject.h"
#include "game/production/ProductionModel.h"
#include "game/wallet/PlayerResourcesModel.h"

namespace game::production::buildings {

/// Pays in soft currency for a building's purchase and for each level of its two tracks, then writes the new levels
/// through the building's model; the record change drives the rest (the building appears, views and shops follow).
/// Nothing is written when the wallet refuses the payment, and the answer says whether it went ahead.
class UpgradeProductionModelService {
public:
    static constexpr const char* SoftId = "resources/soft";

    ENGINE_INJECT(UpgradeProductionModelService(wallet::PlayerResourcesModel& playerResourcesModel))
        : _playerResourcesModel(playerResourcesModel) {}

    bool BuyProduction(ProductionModel& productionModel);
    bool UpgradeProductionRevenue(ProductionModel& productionModel);
    bool UpgradeProductionSpeed(ProductionModel& productionModel);

private:
    wallet::PlayerResourcesModel& _playerResourcesModel;
};

}  // namespace game::production::buildings
