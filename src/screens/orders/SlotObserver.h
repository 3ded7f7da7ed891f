#pragma once

#include "core/layouts/Layout.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"
#include "engine/scene/Ref.h"
#include "game/orders/OrderSlot.h"

namespace screens::orders {

/// Follows one order slot for a panel: the panel's layout is on while the slot holds an order and off while it is
/// empty, and every order that enters the slot is announced. The order already in the slot when the observer is
/// made only switches the layout on: nobody listens yet.
class SlotObserver : public engine::Owner {
public:
    SlotObserver(game::orders::OrderSlot& slot, core::layouts::Layout* layout);

    engine::Event<game::orders::OrderPtr> OnOrderAdded;

private:
    void OnAdd(const game::orders::OrderPtr& order);
    void OnRemove();

    engine::Ref<core::layouts::Layout> _layout;
};

/// What hands each panel its slot.
class IOrderViewModel {
public:
    virtual ~IOrderViewModel() = default;
    virtual void Init(game::orders::OrderSlot& slot) = 0;
};

}  // namespace screens::orders
