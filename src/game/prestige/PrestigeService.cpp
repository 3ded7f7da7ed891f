/*
 * Sells prestige levels against two wallet balances, with the stored PrestigeData record as the
 * source of the current level. CanBuyNextLevel reads that record and compares both balances with
 * the prices. Upgrade starts from the same check, then pays, stores, unlocks, notifies, wipes and
 * reports, in that order. The constructor also refreshes the prestige coins of a player at level 0
 * or 1.
 */
#include "game/prestige/PrestigeService.h"

#include <memory>

#include "game/analytics/EventRecords.h"
#include "game/wallet/ResourceIDs.h"

namespace game::prestige {

PrestigeService::PrestigeService(core::storage::IDataStorageService& dataStorageService, PrestigeModel& prestigeModel,
                                 wallet::PlayerResourcesModel& playerResourcesModel,
                                 PrestigeProductionUnlocks& productionUnlocks, PrestigeWipeService& wipeService,
                                 analytics::IEventsService& eventsService, wallet::ResourcesService& resourcesService)
    : _dataStorageService(dataStorageService),
      _prestigeModel(prestigeModel),
      _playerResourcesModel(playerResourcesModel),
      _productionUnlocks(productionUnlocks),
      _wipeService(wipeService),
      _eventsService(eventsService) {
    const int level = _prestigeModel.GetLevel();
    // Levels 2 and up get no refresh. The resources service is used just here, so it is not kept
    // as a member.
    if (level == 0) {
        resourcesService.Refresh(wallet::ResourceIDs::Prestice_Coin, LevelZeroCoins);
    } else if (level == 1) {
        resourcesService.Refresh(wallet::ResourceIDs::Prestice_Coin, LevelOneCoins);
    }
}

bool PrestigeService::CanBuyNextLevel() const {
    const std::shared_ptr<PrestigeData> stored = _dataStorageService.GetData<PrestigeData>(_prestigeModel.Key());
    // A player without a saved record is judged by a default PrestigeData.
    const PrestigeData data = stored ? *stored : PrestigeData();
    // Tested before the prices, so no cost is asked for a level the model refuses.
    if (!_prestigeModel.CanUpgrade(data)) {
        return false;
    }
    const int next = data.CurrentLevel + 1;
    // A balance equal to the price is enough: 500 coins pay a cost of 500.
    return _playerResourcesModel.GetSlotData(wallet::ResourceIDs::Soft).Value() >=
               _prestigeModel.GetUpgradeMoneyCost(next) &&
           _playerResourcesModel.GetSlotData(wallet::ResourceIDs::Prestice_Coin).Value() >=
               _prestigeModel.GetUpgradeWineCost(next);
}

bool PrestigeService::Upgrade() {
    if (!CanBuyNextLevel()) {
        return false;
    }
    const std::shared_ptr<PrestigeData> stored = _dataStorageService.GetData<PrestigeData>(_prestigeModel.Key());
    // Works on a copy, so the shared record keeps its old level until SetData replaces it.
    auto data = std::make_shared<PrestigeData>(stored ? *stored : PrestigeData());
    const int next = data->CurrentLevel + 1;
    _playerResourcesModel.Substract(wallet::ResourceIDs::Soft, _prestigeModel.GetUpgradeMoneyCost(next),
                                    "prestige-service", "soft-spend");
    _playerResourcesModel.Substract(wallet::ResourceIDs::Prestice_Coin, _prestigeModel.GetUpgradeWineCost(next),
                                    "prestige-service", "prestige-coins-spend");
    data->CurrentLevel = next;
    // Stored before the event below, because listeners such as PrestigeTrigger read the level
    // again when it is raised.
    _dataStorageService.SetData<PrestigeData>(_prestigeModel.Key(), data, core::storage::SaveMode::Save);
    _productionUnlocks.UnlockProductionByPrestigeLevel(next);
    OnUpgradePrestige.Raise();
    // The wipe also takes the soft coins left after the price: from 700 with a cost of 500, the
    // remaining 200 go here.
    _wipeService.WipeProgress();
    _eventsService.DesignEventWithParams(
        analytics::DataEventDesignWithParams("prestige", {analytics::EventParameter("number", std::int64_t{next})}),
        analytics::EventsServiceType::Everything);
    return true;
}

}  // namespace game::prestige
