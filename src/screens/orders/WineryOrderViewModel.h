#pragma once

#include <memory>

#include "core/conditions/SequenceLogic.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "screens/orders/SlotObserver.h"
#include "screens/winery/WineryOrderLayout.h"

namespace screens::orders {

/// The wine bar's order card: on while a bar delivery waits in its slot to be accepted, with the goods wanted and
/// an accept button that takes taps only while the final warehouse holds them and the bar has room for them.
class WineryOrderViewModel : public engine::Owner, public IOrderViewModel {
public:
    ENGINE_INJECT(WineryOrderViewModel(winery::WineryOrderLayout& layout,
                                       game::warehouses::ContainerWarehouseServices& containerWarehouseServices,
                                       game::wallet::ResourceConfigsContainer& resourceConfigsContainer,
                                       game::conditions::UnitLogicFactory& logicFactory));

    void Init(game::orders::OrderSlot& slot) override;

private:
    void OnOrderAdd(const game::orders::OrderPtr& order);
    void OnAccept();
    void OnAcceptOrder(const game::orders::OrderPtr& order);
    void OnChangeInteractable(bool interactable);
    /// Drops the previous order's conditions, and with them their hold on the warehouses: the group is made anew
    /// and the button listens to the new one, as disposing a group also drops its listeners.
    void DropConditions();

    winery::WineryOrderLayout& _layout;
    game::warehouses::ContainerWarehouseServices& _containerWarehouseServices;
    game::wallet::ResourceConfigsContainer& _resourceConfigsContainer;
    game::conditions::UnitLogicFactory& _logicFactory;
    game::orders::OrderSlot* _slot = nullptr;
    std::unique_ptr<SlotObserver> _slotObserver;
    std::shared_ptr<core::conditions::SequenceLogic> _resourceTracker;
};

}  // namespace screens::orders
