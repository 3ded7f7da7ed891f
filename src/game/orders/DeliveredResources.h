#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/storage/IDataStorageService.h"
#include "game/production/ProductionConfig.h"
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

/// Reads the final-warehouse transport's route lists, furthest stage first: a route's source is the warehouse of a
/// production, built while its stored level is above 0. The records are read rather than the production models,
/// which the estate registers only as it loads, after the first orders of a launch are drawn. With no lists given,
/// every good counts as delivered.
class DeliveredResources : public IDeliveredResources {
public:
    using NodeLists = std::vector<const transport::TransportNodeSO*>;

    DeliveredResources(NodeLists lists, const std::vector<production::ProductionConfig*>& productions,
                       core::storage::IDataStorageService& records);

    bool IsDelivered(const core::resources::IResourceConfig& resource) const override;

private:
    bool Sends(const transport::TransportNodeSO& list, const core::resources::IResourceConfig& resource) const;
    bool IsBuilt(const warehouses::WarehouseConfig& warehouse) const;

    NodeLists _lists;
    /// Each production's warehouse key with the production's record key.
    std::vector<std::pair<std::string, std::string>> _productionOfWarehouse;
    core::storage::IDataStorageService& _records;
};

}  // namespace game::orders
