#pragma once

#include "core/clock/ITimeService.h"
#include "core/storage/IDataStorageService.h"
#include "engine/container/Inject.h"
#include "engine/scene/Ref.h"
#include "game/orders/IDeliveryServices.h"
#include "game/wallet/ResourceConfigsContainer.h"

namespace game::wallet {
class ResourceConfigsContainer;
}

namespace game::orders {

/// Hands the order being loaded to the executor of its context and counts each unit the executor reports into
/// that order. The order's removal breaks the executor. The truck's loading and the wine bar's each have one.
class ExecutionDeliveryService : public IExecutionTransportDeliveryService, public engine::Owner {
public:
    explicit ExecutionDeliveryService(wallet::ResourceConfigsContainer& resources) : _container(resources) {}

    engine::Event<double, double>& ResourceDelivered() override { return _resourceDelivered; }
    void StartDelivery(const OrderPtr& order) override;
    void Add(IExecutorContext& executor) override { _executor = &executor; }
    /// Forgets an executor that goes away.
    void Remove(const IExecutorContext& executor) {
        if (_executor == &executor) {
            _executor = nullptr;
        }
    }

private:
    void Dispose(const OrderPtr& order);

    wallet::ResourceConfigsContainer& _container;
    engine::Event<double, double> _resourceDelivered;
    IExecutorContext* _executor = nullptr;
};

/// The truck's loading at the final warehouse.
class ExecutionTransportDeliveryService : public ExecutionDeliveryService {
public:
    ENGINE_INJECT(ExecutionTransportDeliveryService(wallet::ResourceConfigsContainer& resources))
        : ExecutionDeliveryService(resources) {}
};

/// The barrels' way to the wine bar.
class ExecutionWineryDeliveryService : public ExecutionDeliveryService {
public:
    ENGINE_INJECT(ExecutionWineryDeliveryService(wallet::ResourceConfigsContainer& resources))
        : ExecutionDeliveryService(resources) {}
};

/// The truck's trip, told by its view: it leaves, and announces when it is back. When it drove off is stored (under
/// `TripKey`) until it is back, so that a trip under way when the game stopped goes on from where the time since
/// has brought it, or ends at once when that time has passed.
class OrderDeliveryService : public IOrderDeliveryService, public engine::Owner {
public:
    static constexpr const char* TripKey = "orders/truck-trip";

    ENGINE_INJECT(OrderDeliveryService(core::storage::IDataStorageService& storage, core::clock::ITimeService& clock))
        : _storage(storage), _clock(clock) {}

    engine::Event<>& OnComplete() override { return _onComplete; }
    /// Throws `std::runtime_error` while no truck has joined.
    void StartDelivery() override;
    void AddView(TruckView& view) override;

private:
    void Back();

    core::storage::IDataStorageService& _storage;
    core::clock::ITimeService& _clock;
    engine::Event<> _onComplete;
    engine::Ref<TruckView> _view;
    engine::Connection _viewBack;
};

}  // namespace game::orders
