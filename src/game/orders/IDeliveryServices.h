#pragma once

#include "core/resources/ResourceConfig.h"
#include "engine/runtime/Event.h"
#include "game/orders/IOrder.h"

namespace game::orders {

class TruckView;

/// Loads the goods of one unit-by-unit delivery: posts transfer orders and announces each unit that arrives.
class IExecutorContext {
public:
    virtual ~IExecutorContext() = default;
    virtual void StartDelivery(const core::resources::IResourceConfig& resource, int count) = 0;
    virtual void Break(IOrder& order) = 0;
    virtual engine::Event<>& OnIncrementResource() = 0;
};

/// Connects the order being loaded with its executor.
class IExecutionTransportDeliveryService {
public:
    virtual ~IExecutionTransportDeliveryService() = default;
    /// Completed, then target, after each unit.
    virtual engine::Event<double, double>& ResourceDelivered() = 0;
    virtual void StartDelivery(const OrderPtr& order) = 0;
    virtual void Add(IExecutorContext& executor) = 0;
};

/// The truck's trip.
class IOrderDeliveryService {
public:
    virtual ~IOrderDeliveryService() = default;
    virtual engine::Event<>& OnComplete() = 0;
    virtual void StartDelivery() = 0;
    virtual void AddView(TruckView& view) = 0;
};

}  // namespace game::orders
