#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"

namespace game::store::payments {

/// Whether an offer can be paid now, and how its payments end.
class IPaymentState {
public:
    virtual ~IPaymentState() = default;
    virtual bool IsAvailable() const = 0;
    /// Raised with the availability whenever the method re-checks it.
    virtual engine::Event<bool>& OnAvailabilityChange() = 0;
    /// Raised with the outcome of a payment.
    virtual engine::Event<bool>& OnProcessed() = 0;
};

/// The price side of a store offer: it takes the payment when asked and, when `unlockContent` is true, also grants
/// the offer's content once the payment succeeds.
class IPaymentMethod : public IPaymentState {
public:
    virtual void InitiatePurchase(bool unlockContent) = 0;
    /// Looks again at what the availability depends on beyond the payment's own sources (what a grant would still
    /// give), which it does not follow by events; a payment whose availability has no such part has nothing to do.
    virtual void Refresh() {}
};

/// Marks the payment with a counter of free things.
class IGlobalParameterPaymentMethod : public IPaymentMethod {};

/// The events and flag every payment method keeps.
template <class Interface = IPaymentMethod>
class PaymentMethodBase : public Interface, public engine::Owner {
public:
    bool IsAvailable() const override { return _isAvailable; }
    engine::Event<bool>& OnAvailabilityChange() override { return _onAvailabilityChange; }
    engine::Event<bool>& OnProcessed() override { return _onProcessed; }

protected:
    /// Stores the flag and announces it, changed or not.
    void Announce(bool available) {
        _isAvailable = available;
        _onAvailabilityChange.Raise(available);
    }
    void SetAvailable(bool available) { _isAvailable = available; }

private:
    bool _isAvailable = false;
    engine::Event<bool> _onAvailabilityChange;
    engine::Event<bool> _onProcessed;
};

}  // namespace game::store::payments
