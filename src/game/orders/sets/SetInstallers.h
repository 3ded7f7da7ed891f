#pragma once

#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/orders/OrderCustomers.h"

namespace game::transport {
class DestinationTrigger;
}
namespace game::warehouses {
class WarehouseConfigSO;
namespace final {
class FinalWarehouseTriggers;
}
}  // namespace game::warehouses

namespace game::orders::sets {

class TransportationView;

/// The set machines' configuration: skip prices, customers, the unit price and the final warehouse's summary.
class OrderInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::AssetRef<OrderSkipConfig> _orderSkipConfig;
    engine::AssetRef<CharacterConfigSO> _characterConfig;
};

/// Binds the face its field points at as the panel interface `Panel`; the component must implement it.
template <class Panel>
class PanelInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_layout", _layout); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<engine::Component> _layout;
};

class INewOrderPanel;
class IAutoOrderPanel;
class ISetPanel;
class ICharacterSwitcherPanel;
using NewOrderInstaller = PanelInstaller<INewOrderPanel>;
using AutoOrderInstaller = PanelInstaller<IAutoOrderPanel>;
/// The wine bar's card has no services of its own: any face will do.
using WineryOrderInstaller = PanelInstaller<ISetPanel>;
using CharacterSwitcherLayoutInstaller = PanelInstaller<ICharacterSwitcherPanel>;

/// The faces the panel switcher flips between: offers, wait, and the order panel twice, as "order" for the delivery
/// and "reward" for the take.
class RefreshOrdersSwitcherInstaller : public engine::Component, public engine::IInstaller {
public:
    static constexpr const char* OrderId = "order";
    static constexpr const char* RewardId = "reward";

    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<engine::Component> _newOrderLayout;
    engine::Ref<engine::Component> _orderWaitLayout;
    engine::Ref<engine::Component> _orderLayout;
    engine::Ref<engine::Component> _rewardLayout;
};

/// Binds the older truck of its field, made when the context starts.
class TransportationInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<TransportationView> _transportDeliveryView;
};

/// The set machines' loading: the truck's queue and loaders, the final warehouse's triggers and configuration, the
/// bay, the older truck and the delivery service. The service needs the machines' `IOrdersService`, which no live
/// installer binds.
class OrderDeliveryInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::AssetRef<warehouses::WarehouseConfigSO> _warehouseConfig;
    engine::Ref<warehouses::final::FinalWarehouseTriggers> _finalWarehouseTriggers;
    engine::Ref<transport::DestinationTrigger> _destinationTrigger;
    engine::Ref<TransportationView> _transportationView;
};

}  // namespace game::orders::sets
