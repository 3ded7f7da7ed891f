#pragma once

#include <memory>

#include "engine/runtime/Owner.h"
#include "engine/runtime/Routine.h"
#include "game/orders/sets/SetPanelValues.h"
#include "game/orders/sets/SetPanels.h"

namespace core::startup {
class ICoroutineRunner;
}
namespace engine {
class SceneObject;
}
namespace game::ads {
class CommandAdsFactory;
}
namespace game::conditions {
class CheckingForResource;
}
namespace game::wallet {
class PlayerResourcesModel;
}
namespace game::orders {
class IWarehouseParamsCalculator;
class OrderSkipConfig;
}  // namespace game::orders

namespace game::orders::sets {

class IOrdersService;
class OrdersService;

/// Lays a panel's rows and columns out again one frame after its content changed, when their sizes are known.
class RebuildUIService : public engine::Owner {
public:
    explicit RebuildUIService(core::startup::ICoroutineRunner& runner) : _runner(runner) {}

    /// Runs as long as `layout` lives.
    void Rebuild(engine::SceneObject& layout);

private:
    static engine::Routine RebuildRoutine(engine::SceneObject* layout);

    core::startup::ICoroutineRunner& _runner;
};

/// Shows the face of the regular orders panel that the set's status calls for, and prices the wait's skip in gems.
class RefreshOrdersService : public engine::Owner {
public:
    /// The skip's price before the first countdown tick.
    static constexpr double FirstSkipCost = 100;

    RefreshOrdersService(IOrdersService& service, INewOrderPanel& newOrder, IOrderWaitPanel& wait,
                         IOrderPanel& delivery, IOrderPanel& reward, RebuildUIService& rebuild,
                         const OrderSkipConfig& skip, wallet::PlayerResourcesModel& wallet,
                         wallet::ResourceConfigsContainer& resources);
    ~RefreshOrdersService();
    RefreshOrdersService(const RefreshOrdersService&) = delete;
    RefreshOrdersService& operator=(const RefreshOrdersService&) = delete;

    /// Throws `std::runtime_error` for a status outside the regular round.
    void Switch(Status status);

private:
    IOrdersService& _service;
    INewOrderPanel& _newOrder;
    IOrderWaitPanel& _wait;
    IOrderPanel& _delivery;
    IOrderPanel& _reward;
    RebuildUIService& _rebuild;
    const OrderSkipConfig& _skip;
    std::shared_ptr<conditions::CheckingForResource> _gems;
};

/// The offer card of the selected regular order: who asks, what, for how much, and whether the final warehouse
/// holds enough to accept it. An advert doubles the reward or, for a chest offer, accepts it.
class OrderLayoutService : public OrderLayoutServiceBase, public engine::Owner {
public:
    static constexpr const char* PlacementX2 = "OrdersX2";
    static constexpr const char* PlacementLootbox = "OrdersLootbox";

    OrderLayoutService(IOrdersService& service, INewOrderPanel& panel, wallet::ResourceConfigsContainer& resources,
                       CostResourceCalculator& cost, IWarehouseParamsCalculator& warehouse,
                       ads::CommandAdsFactory& ads);

    void Refresh();
    void Accept(double multiplier);
    bool EnoughResource() const { return _enough; }

private:
    void AcceptAfterAdvert(const char* placement, double multiplier);

    IOrdersService& _service;
    INewOrderPanel& _panel;
    IWarehouseParamsCalculator& _warehouse;
    ads::CommandAdsFactory& _ads;
    bool _enough = false;
};

/// The customers' icons of the regular offers: picking one selects its offer, a rejected offer's icon is off, and
/// each arrow works while a standing offer lies on its side.
class CharacterSwitcherLayoutService : public engine::Owner {
public:
    CharacterSwitcherLayoutService(OrdersService& service, ICharacterSwitcherPanel& panel);
    ~CharacterSwitcherLayoutService();
    CharacterSwitcherLayoutService(const CharacterSwitcherLayoutService&) = delete;
    CharacterSwitcherLayoutService& operator=(const CharacterSwitcherLayoutService&) = delete;

private:
    void SetSprites();
    void Refresh();

    OrdersService& _service;
    ICharacterSwitcherPanel& _panel;
};

/// The reward face of the regular panel, and its take button.
class OrderTakeViewService : public engine::Owner {
public:
    OrderTakeViewService(IOrdersService& service, IOrderPanel& reward);

    void Dispose();

private:
    void Refresh();

    IOrdersService& _service;
    IOrderPanel& _reward;
};

/// The delivery face of the regular panel while the order is loaded and driven.
class OrderDeliveryViewService : public engine::Owner {
public:
    OrderDeliveryViewService(IOrdersService& service, IOrderPanel& delivery);

    void Dispose();

private:
    void Refresh();

    IOrdersService& _service;
    IOrderPanel& _delivery;
};

/// The automatic order's card over its machine: switched off, waiting, or loading with its priced payment.
class AutoOrdersLayoutService : public OrderLayoutServiceBase, public engine::Owner {
public:
    AutoOrdersLayoutService(IOrdersService& service, IAutoOrderPanel& panel,
                            wallet::ResourceConfigsContainer& resources, CostResourceCalculator& cost);
    ~AutoOrdersLayoutService();
    AutoOrdersLayoutService(const AutoOrdersLayoutService&) = delete;
    AutoOrdersLayoutService& operator=(const AutoOrdersLayoutService&) = delete;

    /// Throws `std::out_of_range` for a status outside the enumeration.
    void Refresh();

private:
    IOrdersService& _service;
    IAutoOrderPanel& _panel;
};

/// Where the wine bar's side of the older panel would go; it has none.
class WineryOrdersService {};

}  // namespace game::orders::sets
