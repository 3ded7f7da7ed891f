#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/storage/IDataStorageService.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/warehouses/WarehouseData.h"
#include "game/warehouses/WarehouseKinds.h"

namespace game::production {

enum class BarrelState { Disabled = 0, Aged = 1, Normal = 2 };

/// One barrel place of the cellar: empty, a barrel waiting to age, or an aged barrel.
class BarrelView : public engine::Component {
public:
    BarrelView& SetNormal();
    BarrelView& SetAged();
    void Disable();

    void Describe(engine::Fields& f) override;

    BarrelState State = BarrelState::Disabled;

private:
    void Show(bool normal, bool aged);

    engine::Ref<engine::SceneObject> _barrelNormal;
    engine::Ref<engine::SceneObject> _barrelAged;
};

/// The cellar's row of barrels following its stocks, one barrel per change: barrels in stock stand normal, a barrel
/// taken into a cycle disappears and comes back aged when the cycle yields, and aged barrels disappear as the saved
/// record of the inner warehouse shows them leaving. It changes no stock.
class CellarWarehouse : public engine::Owner, public engine::IDisposable {
public:
    ENGINE_INJECT(CellarWarehouse(warehouses::Warehouse& warehouse, warehouses::ReserveWarehouse& reserveWarehouse,
                                  std::vector<BarrelView*> allBarrels,
                                  core::storage::IDataStorageService& dataStorageService, std::string key));

    void Dispose() override;

private:
    void SetUpFromStock();
    void WarehouseChanged(const warehouses::IReadOnlySlotData& slot);
    void RemovedAgedBarrel(const warehouses::IReadOnlySlotData& slot);
    void ReservedChanged(const std::shared_ptr<warehouses::WarehouseData>& data);
    int Count(BarrelState state) const;
    BarrelView* FirstIn(BarrelState state) const;

    warehouses::Warehouse& _warehouse;
    warehouses::ReserveWarehouse& _reserveWarehouse;
    std::vector<engine::Ref<BarrelView>> _disabledBarrels;
    core::storage::IDataStorageService& _dataStorageService;
    std::string _key;
    std::deque<engine::Ref<BarrelView>> _normalBarrelViews;
    std::deque<engine::Ref<BarrelView>> _agedBarrelViews;
};

}  // namespace game::production
