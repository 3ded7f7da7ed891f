/*
 * Carries a slot through its cycle: an order goes in, its removal empties the slot and starts a
 * countdown, and the countdown's end calls the bootstrap and then raises the event. The length is
 * worked out when a countdown is made, so the bootstrap recorded by SetOrder has to be there
 * before Restore can resume a stored start.
 */
#include "game/orders/OrderSlot.h"

#include "engine/runtime/Cast.h"
#include "game/parameters/GlobalParameters.h"
#include "game/parameters/Parameters.h"

namespace game::orders {

OrderSlot::OrderSlot(core::clock::TimeTweenerFactory& factory, parameters::GlobalParameters& parameters,
                     std::string key)
    : _key(std::move(key)),
      _timeTweenerFactory(factory),
      _durationBonus(parameters.GetParameter<parameters::WaitingOrderTimeSubtrahend>()) {}

OrderSlot::~OrderSlot() = default;

int OrderSlot::Cooldown() const {
    // A base of 300 with a bonus of 60 leaves 240.
    const int base = _orderBootstrap ? _orderBootstrap->Cooldown() : 0;
    return base - engine::SaturatingCast<int>(_durationBonus.GetValue());
}

bool OrderSlot::InCooldown() const { return _cooldown->Started() && Cooldown() != 0 && !_isCooldownDisabled; }

bool OrderSlot::IsSkipCooldown() const { return Cooldown() == 0 || _isCooldownDisabled; }

void OrderSlot::SetOrder(const OrderPtr& order, IOrderBootstrap& bootstrap) {
    _orderBootstrap = &bootstrap;
    _order = order;
    _orderRemove = order->OnRemove().Subscribe(*this, [this](const OrderPtr& removed) { OnOrderRemove(removed); });
    OnAdd.Raise(order);
}

void OrderSlot::OnOrderRemove(const OrderPtr& order) {
    Clear(order);
    CooldownFromNow();
}

void OrderSlot::Clear(const OrderPtr& order) {
    order->OnRemove().Unsubscribe(_orderRemove);
    _orderRemove = {};
    OnRemove.Raise(order);
    // A listener to OnRemove may already have set a new order. That one must stay, and so must its
    // subscription, which is why the old connection is dropped before the event.
    if (_order == order) {
        _order.reset();
    }
    OnRemoved.Raise();
}

void OrderSlot::CooldownFromNow() {
    const int cooldown = Cooldown();
    const float length = (cooldown != 0 && !_isCooldownDisabled) ? static_cast<float>(cooldown) : 0.0F;
    if (_tweener) {
        _tweener->Kill(false);  // a slot refilled while cooling starts over; the old countdown must not end it early
    }
    _tweener = _timeTweenerFactory.CreateFromNow(length);
    // The start is set before the tweener runs, so that a zero-length countdown finishing inside
    // Run still has its start cleared by OnTweenerComplete.
    _cooldown->SetTimeStart(std::make_shared<core::clock::Time>(_tweener->GetCurrentTime()));
    SubscribeOnTweener();
}

void OrderSlot::SubscribeOnTweener() {
    core::clock::TimeTweener& tweener = *_tweener;
    tweener.OnUpdate.Subscribe(
        *this, [this](const core::clock::TimeTweener::TimeTweenerData& data) { OnCooldownUpdate.Raise(data); });
    tweener.OnComplete.Subscribe(*this, &OrderSlot::OnTweenerComplete);
    tweener.Run();
}

void OrderSlot::OnTweenerComplete() {
    // Cleared first, so that a bootstrap refilling the slot from its callback no longer finds the
    // old start.
    _cooldown->SetTimeStart(nullptr);
    if (_orderBootstrap) {
        _orderBootstrap->OnSlotCooldownExpired();
    }
    OnCooldownExpired.Raise();
}

void OrderSlot::Skip() {
    if (!IsCountdownRunning()) {
        return;  // an advert that ends after the countdown, or before any, must not run the expiry again
    }
    _tweener->Kill(true);
}

void OrderSlot::Restore(const std::shared_ptr<core::clock::Wait>& wait) {
    if (!_orderBootstrap || !wait || !wait->Started()) {
        // A fresh Wait rather than null, because the queries dereference it unchecked.
        _cooldown = std::make_shared<core::clock::Wait>();
        return;
    }
    _cooldown = wait;
    RestoreCooldown();
}

void OrderSlot::RestoreCooldown() {
    if (Cooldown() == 0 || _isCooldownDisabled) {
        OnTweenerComplete();
        return;
    }
    if (_tweener) {
        _tweener->Kill(false);
    }
    // Counts from the stored start, not from now, with the length as it stands today.
    _tweener = _timeTweenerFactory.Create(_cooldown->TimeStart(), Cooldown());
    SubscribeOnTweener();
}

}  // namespace game::orders
