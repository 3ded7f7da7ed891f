#pragma once

#include <memory>
#include <string>

#include "core/IOriginator.h"
#include "core/clock/Time.h"
#include "core/clock/TimeTweener.h"
#include "core/startup/StartSteps.h"
#include "core/storage/StorageData.h"
#include "engine/container/Inject.h"
#include "game/orders/IOrder.h"
#include "game/parameters/GlobalParameters.h"

namespace game::parameters {
class WaitingOrderTimeSubtrahend;
}

namespace game::orders {

/// What fills a slot: it names the slot's base cooldown and hears when the cooldown is over.
class IOrderBootstrap : public core::startup::IBootstraper {
public:
    virtual void OnSlotCooldownExpired() = 0;
    virtual int Cooldown() const = 0;
};

/// Where one order of one kind lives from generation until it is gone. A removal starts the cooldown (the
/// bootstrap's base less the sales managers' bonus), whose end tells the bootstrap. Only one countdown runs at a
/// time: a removal while one runs replaces it.
class OrderSlot : public core::IOriginator<core::clock::Wait>, public engine::Owner {
public:
    ENGINE_INJECT(OrderSlot(core::clock::TimeTweenerFactory& factory, parameters::GlobalParameters& parameters,
                            std::string key));
    ~OrderSlot() override;
    OrderSlot(const OrderSlot&) = delete;
    OrderSlot& operator=(const OrderSlot&) = delete;

    engine::Event<OrderPtr> OnAdd;
    /// Raised while the slot still holds the order.
    engine::Event<OrderPtr> OnRemove;
    engine::Event<> OnRemoved;
    engine::Event<const core::clock::TimeTweener::TimeTweenerData&> OnCooldownUpdate;
    engine::Event<> OnCooldownExpired;

    const std::string& Key() const { return _key; }
    int Cooldown() const;
    bool InCooldown() const;
    /// A countdown has started and not yet ended, whether or not the sale booster hides it.
    bool IsCountdownRunning() const { return _cooldown->Started() && _tweener != nullptr; }
    bool IsEmpty() const { return _order == nullptr; }
    const OrderPtr& CurrentOrder() const { return _order; }
    bool IsSkipCooldown() const;

    void SetOrder(const OrderPtr& order, IOrderBootstrap& bootstrap);
    /// Ends the running countdown now, as if it had run out; does nothing when none runs.
    void Skip();
    void DisableCooldown() { _isCooldownDisabled = true; }
    void EnableCooldown() { _isCooldownDisabled = false; }

    std::shared_ptr<core::clock::Wait> Backup() override { return _cooldown; }
    /// A stored start is ignored while no bootstrap has filled the slot: its length is not known yet.
    void Restore(const std::shared_ptr<core::clock::Wait>& wait) override;

private:
    void OnOrderRemove(const OrderPtr& order);
    void Clear(const OrderPtr& order);
    void CooldownFromNow();
    void SubscribeOnTweener();
    void OnTweenerComplete();
    void RestoreCooldown();

    bool _isCooldownDisabled = false;
    std::string _key;
    core::clock::TimeTweenerFactory& _timeTweenerFactory;
    parameters::WaitingOrderTimeSubtrahend& _durationBonus;
    std::shared_ptr<core::clock::Wait> _cooldown = std::make_shared<core::clock::Wait>();
    IOrderBootstrap* _orderBootstrap = nullptr;
    std::unique_ptr<core::clock::TimeTweener> _tweener;
    OrderPtr _order;
    engine::Connection _orderRemove;
};

/// Reads a slot's stored cooldown once, at its creation. The game never writes it.
class OrderSlotCaretaker : public engine::Owner {
public:
    ENGINE_INJECT(OrderSlotCaretaker(OrderSlot& slot, core::storage::IDataStorageService& storage))
        : _orderSlot(slot), _slotData(*this, storage, slot.Key()) {}

    void Restore() {
        _orderSlot.Restore(_slotData.Value() ? _slotData.Value() : std::make_shared<core::clock::Wait>());
    }
    void Backup() {}

private:
    OrderSlot& _orderSlot;
    core::storage::StorageData<core::clock::Wait> _slotData;
};

}  // namespace game::orders
