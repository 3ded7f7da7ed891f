#pragma once

#include <vector>

#include "game/production/ProductionModelsContainer.h"
#include "game/transport/TransportNode.h"

namespace core::resources {
class IResourceConfig;
}

namespace game::orders {

/// Whether the final warehouse still receives a good. Each line sends it the good of its furthest stage built, so
/// what a stage made before a later one was built on every line never comes again, and no order should wait for it.
class IDeliveredResources {
public:
    virtual ~IDeliveredResources() = default;
    virtual bool IsDelivered(const core::resources::IResourceConfig& resource) const = 0;
};

/// Reads the final-warehouse transport's route lists, furthest stage first, against the built productions: a
/// route's source is a production's warehouse. With no lists given, every good counts as delivered; so does the
/// good of any stage of a line while one of its productions is not registered yet.
class DeliveredResources : public IDeliveredResources {
public:
    using NodeLists = std::vector<const transport::TransportNodeSO*>;

    DeliveredResources(NodeLists lists, const production::ProductionModelsContainer& productions)
        : _lists(std::move(lists)), _productions(productions) {}

    bool IsDelivered(const core::resources::IResourceConfig& resource) const override;

private:
    bool Sends(const transport::TransportNodeSO& list, const core::resources::IResourceConfig& resource) const;
    const production::ProductionModel* Find(const warehouses::WarehouseConfig& warehouse) const;

    NodeLists _lists;
    const production::ProductionModelsContainer& _productions;
};

}  // namespace game::orders
