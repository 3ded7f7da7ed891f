#pragma once

#include <memory>
#include <string>

#include "core/clock/TimeTweener.h"
#include "core/storage/IDataStorageService.h"
#include "engine/container/Inject.h"
#include "game/prestige/PrestigeWipeService.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/warehouses/final/FinalWarehouseModel.h"
#include "game/winery/PartyProgress.h"
#include "game/winery/WineryBuilder.h"
#include "game/winery/WineryPartyGenerator.h"
#include "game/winery/WineryWarehouseService.h"

namespace game::winery {

/// What the next barrel delivery to the bar ships: the resource id, how many, and how many the party still needs
/// beyond what the final warehouse holds now (0 or less when its stock suffices).
struct WineryDelivery {
    std::string Key;
    int TargetValue = 1;
    int Remaining = 0;
};

/// The wine bar's party state: the three offers and the progress of the present cycle, rebuilt from their records
/// at every launch. A new cycle replaces both objects rather than editing them, so readers take them from the
/// model each time, or follow `ProgressRefreshed`.
class WineryModel : public engine::Owner {
public:
    static constexpr const char* WineryDataKey = "WineryData";
    static constexpr const char* WineryProgressKey = "WineryProgressData";
    static constexpr const char* WineryWarehouseKey = "winery_warehouse";
    static constexpr const char* SoftId = "resources/soft";
    static constexpr const char* PrestigeCoinId = "resources/prestice_coin";

    ENGINE_INJECT(WineryModel(core::storage::IDataStorageService& storage, core::clock::TimeTweenerFactory& timers,
                              const WineryBuildingConfig& buildingConfig, wallet::PlayerResourcesModel& wallet,
                              WineryWarehouseService& warehouseService,
                              warehouses::final::ContainerFinalWarehouseModel& finalWarehouses,
                              WineryPartyGenerator& generator, prestige::PrestigeWipeService& wipe,
                              ActualPrestige& actualPrestige));

    /// After the offers and the progress were (re)built: at construction and at every new cycle.
    engine::Event<> ProgressRefreshed;
    /// The player accepted the selected offer; raised before the status changes.
    engine::Event<> OnRunParty;

    void RunParty();
    /// A new cycle: a fresh progress and three new offers.
    void CreateNewPartyOrders();
    /// The load path again, from the records as they are.
    void CreatePartyOrders();
    /// Pays the selected offer's soft currency and prestige coins.
    void TakeReward();
    /// Whether barrels must be on their way: a party is accepted and not yet complete.
    bool IsRunCreatNewOrder() const;
    WineryDelivery TransportationForDelivery() const;
    /// What building the bar would take; nothing asks for it.
    WineryDelivery TransportationForBuilding() const;
    /// Converts every older barrel kind in the bar into the present one (aged barrels count four).
    void Wipe();

    WineryBuilder& Builder() { return _builder; }
    WineryWarehouseService& WarehouseService() { return _warehouseService; }
    PartyProgress& GetPartyProgress() { return *_partyProgress; }
    WineryPartyOrders& PartyOrders() { return *_partyOrders; }
    WineryPartyGenerator& Generator() { return _generator; }
    ActualPrestige& Prestige() { return _actualPrestige; }

private:
    void LoadProgress(std::shared_ptr<PartyProgressData> progress);
    void SetOrders(std::shared_ptr<WineryPartyOrders> orders);

    core::storage::IDataStorageService& _storage;
    core::clock::TimeTweenerFactory& _timers;
    WineryBuilder _builder;
    wallet::PlayerResourcesModel& _wallet;
    WineryWarehouseService& _warehouseService;
    WineryPartyGenerator& _generator;
    ActualPrestige& _actualPrestige;
    warehouses::final::FinalWarehouseModel* _finalWarehouse = nullptr;
    std::unique_ptr<PartyProgress> _partyProgress;
    std::shared_ptr<WineryPartyOrders> _partyOrders;
};

}  // namespace game::winery
