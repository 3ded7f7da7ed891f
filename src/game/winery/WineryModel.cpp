/*
 * Keeps the current offers and party progress together, loading them from storage or generating
 * new ones, and announces each replacement once both are in place. Loading and starting a new
 * cycle share the same two setters, which repair a record before it becomes current. The model
 * also works out how many barrels to ship, pays the reward, and converts old barrel kinds when the
 * prestige wipe fires or the bar's warehouse is first bound.
 */
#include "game/winery/WineryModel.h"

#include <algorithm>

#include "engine/runtime/Cast.h"

namespace game::winery {

WineryModel::WineryModel(core::storage::IDataStorageService& storage, core::clock::TimeTweenerFactory& timers,
                         const WineryBuildingConfig& buildingConfig, wallet::PlayerResourcesModel& wallet,
                         WineryWarehouseService& warehouseService,
                         warehouses::final::ContainerFinalWarehouseModel& finalWarehouses,
                         WineryPartyGenerator& generator, prestige::PrestigeWipeService& wipe,
                         ActualPrestige& actualPrestige)
    : _storage(storage),
      _timers(timers),
      _builder(timers, buildingConfig, storage),
      _wallet(wallet),
      _warehouseService(warehouseService),
      _generator(generator),
      _actualPrestige(actualPrestige) {
    // The final warehouse may not be registered yet; in that case the pointer stays null until the
    // registration event fills it, and deliveries count its stock as 0.
    _finalWarehouse = finalWarehouses.GetItem();
    if (_finalWarehouse == nullptr) {
        finalWarehouses.OnItemAdded().Subscribe(
            *this, [this](warehouses::final::FinalWarehouseModel* const& model) { _finalWarehouse = model; });
    }
    CreatePartyOrders();
    wipe.Wiped.Subscribe(*this, &WineryModel::Wipe);
    // The service raises this event only once, so the model has to be constructed before the bar's
    // warehouse registers, or this first conversion would not run.
    _warehouseService.OnWarehouseInited.Subscribe(*this, &WineryModel::Wipe);
}

// Expects a non-null record. The stage is clamped before the saver is attached, and the old
// progress drops its listeners before it is destroyed.
void WineryModel::LoadProgress(std::shared_ptr<PartyProgressData> progress) {
    progress->ClampStage();
    progress->SetSaver(_storage, WineryProgressKey);
    if (_partyProgress) {
        _partyProgress->ClearListeners();
    }
    _partyProgress = std::make_unique<PartyProgress>(std::move(progress), _timers);
}

// Repairs the selection and the customer indices first, because attaching the saver stores the
// record at once; what lands in storage is then the repaired version.
void WineryModel::SetOrders(std::shared_ptr<WineryPartyOrders> orders) {
    orders->ClampSelection();
    for (WineryPartyData& offer : orders->Orders) {
        offer.CharacterInfo = _generator.ClampCharacter(offer.CharacterInfo);
    }
    _partyOrders = std::move(orders);
    _partyOrders->SetSaver(_storage, WineryDataKey);
}

void WineryModel::CreatePartyOrders() {
    std::shared_ptr<PartyProgressData> progress = _storage.GetData<PartyProgressData>(WineryProgressKey);
    // Progress and offers are judged separately: a missing or empty record is replaced by a new
    // one, while the other record is kept.
    LoadProgress(progress && !progress->Stages.empty() ? progress : PartyProgressData::Fresh());

    std::shared_ptr<WineryPartyOrders> orders = _storage.GetData<WineryPartyOrders>(WineryDataKey);
    if (!orders || orders->Orders.empty()) {
        orders = std::make_shared<WineryPartyOrders>(_generator.GeneratePartyData());
    }
    SetOrders(std::move(orders));
    // Raised only after both objects are set, so a listener never sees new progress beside old
    // offers.
    ProgressRefreshed.Raise();
}

void WineryModel::CreateNewPartyOrders() {
    LoadProgress(PartyProgressData::Fresh());
    SetOrders(std::make_shared<WineryPartyOrders>(_generator.GeneratePartyData()));
    ProgressRefreshed.Raise();
}

void WineryModel::RunParty() {
    OnRunParty.Raise();
    _partyProgress->AcceptParty(*_partyOrders);
}

// Nothing here checks the status or remembers a payment, so each call pays again. Call it once per
// party, and before a new cycle replaces the selected offer.
void WineryModel::TakeReward() {
    const WineryPartyData& offer = _partyOrders->CurrentOrder();
    _wallet.Add(SoftId, offer.RewardSoft, "winery", "soft-reward");
    _wallet.Add(PrestigeCoinId, offer.RewardHard, "winery", "prestige-coins-reward");
}

bool WineryModel::IsRunCreatNewOrder() const {
    const PartyStatus status = _partyProgress->GetStatus();
    return status == PartyStatus::WaitContinue || status == PartyStatus::InProgress;
}

WineryDelivery WineryModel::TransportationForDelivery() const {
    const core::resources::ResourceConfig& kind = _actualPrestige.Resource();
    int have = 0;
    if (_finalWarehouse != nullptr) {
        have = engine::SaturatingCast<int>(_finalWarehouse->GetWarehouse()[kind].SlotData().Value());
    }
    const int need = _partyOrders->CurrentOrder().Barrels;
    // Until the bar's warehouse is bound, room equals the need and so does not limit the shipment.
    int room = need;
    if (warehouses::Warehouse* bar = _warehouseService.Warehouse()) {
        room = engine::SaturatingCast<int>((*bar)[kind].SlotData().EmptySpace());
    }
    // The shipment is the smallest of stock, need and room, but at least 1. With 10 in stock, a
    // need of 6 and room for 4, it ships 4 and Remaining is -4; with 2 in stock and ample room, it
    // ships 2 and Remaining is 4.
    return WineryDelivery{kind.GetKey(), std::max(1, std::min(std::min(have, need), room)), need - have};
}

WineryDelivery WineryModel::TransportationForBuilding() const {
    const int level = _builder.GetLevel();
    return WineryDelivery{_actualPrestige.Resource().GetKey(),
                          engine::SaturatingCast<int>(_builder.RequiredResource(level)), 0};
}

void WineryModel::Wipe() {
    warehouses::Warehouse* bar = _warehouseService.Warehouse();
    if (bar == nullptr) {
        return;
    }
    const core::resources::ResourceConfig& current = _actualPrestige.Resource();
    for (const core::resources::ResourceConfig* kind : _actualPrestige.AllResources()) {
        // Compared by address. The present kind must be skipped: if it were the aged barrel, its
        // stock would be taken out and put back fourfold.
        if (kind == &current) {
            continue;
        }
        const double amount = (*bar)[*kind].SlotData().Value();
        if (amount == 0) {
            continue;
        }
        bar->Do().Substract(*kind, amount);
        // Five aged barrels become 20 of the present kind, while five of another older kind become
        // 5.
        bar->Do().Add(current, kind->GetKey() == "resources/barrel_aged" ? amount * 4 : amount);
    }
}

}  // namespace game::winery
