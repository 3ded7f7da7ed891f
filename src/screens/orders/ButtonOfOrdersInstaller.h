#pragma once

#include "engine/container/Container.h"
#include "engine/runtime/Owner.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/orders/OrderQueue.h"
#include "screens/hud/ButtonJumpAnimation.h"

namespace screens::orders {

/// Makes the orders button hop while the accepted manual order has been delivered and waits for Take, and stops
/// it when the order goes. It follows the manual slot, the order already in it included: the slot may be filled
/// before the interface starts.
class ButtonOfOrdersService : public engine::Owner, public engine::IInitializable {
public:
    ENGINE_INJECT(ButtonOfOrdersService(game::orders::OrderContainer& orderContainer,
                                        hud::IAnimationCommand& buttonAnimation))
        : _orderContainer(orderContainer), _buttonAnimation(buttonAnimation) {}

    void Initialize() override;
    const game::orders::IOrder* WatchedOrder() const { return _manualOrderSlot; }

private:
    void AddCurrentOrder(const game::orders::OrderPtr& order);
    void RemoveCurrentOrder(const game::orders::OrderPtr& order);

    game::orders::OrderContainer& _orderContainer;
    hud::IAnimationCommand& _buttonAnimation;
    game::orders::IOrder* _manualOrderSlot = nullptr;
    engine::Connection _onComplete;
    engine::Connection _onRemove;
};

/// Binds the orders button's hop and the service that runs it, at start.
class ButtonOfOrdersInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_buttonAnimation", _buttonAnimation); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<hud::ButtonJumpAnimation> _buttonAnimation;
};

}  // namespace screens::orders
