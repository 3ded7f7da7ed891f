/*
 * Answers whether a good can still reach the final warehouse by walking each transport list to its
 * first built source, whose output is the one good that list counts for. The constructor ties
 * warehouse keys to production keys once, while the stored levels are read anew for each question,
 * so a production built later changes the answer without a refresh.
 */
#include "game/orders/DeliveredResources.h"

#include <algorithm>

#include "core/resources/ResourceConfig.h"
#include "game/production/ProductionData.h"

namespace game::orders {

DeliveredResources::DeliveredResources(NodeLists lists, const std::vector<production::ProductionConfig*>& productions,
                                       core::storage::IDataStorageService& records)
    : _lists(std::move(lists)), _records(records) {
    for (const production::ProductionConfig* production : productions) {
        // a production with no warehouse of its own is no route's source
        if (const warehouses::WarehouseConfig* warehouse = production->FindWarehouseInternalConfig()) {
            _productionOfWarehouse.emplace_back(warehouse->GetKey(), production->Key());
        }
    }
}

bool DeliveredResources::IsDelivered(const core::resources::IResourceConfig& resource) const {
    if (_lists.empty()) {
        return true;
    }
    return std::any_of(_lists.begin(), _lists.end(),
                       [&](const transport::TransportNodeSO* list) { return list && Sends(*list, resource); });
}

bool DeliveredResources::Sends(const transport::TransportNodeSO& list,
                               const core::resources::IResourceConfig& resource) const {
    for (const transport::TransportNode& node : list.TransportNodes()) {
        if (node.From() && IsBuilt(node.From()->Config())) {
            const core::resources::IResourceConfig* sent = node.From()->OutputResourceConfig();
            // The first built source settles the list, even when it has no output. With stages C,
            // B, A in the list and levels 0, 2, 5, only B's good passes and A's is refused.
            return sent && sent->GetKey() == resource.GetKey();
        }
    }
    return false;
}

bool DeliveredResources::IsBuilt(const warehouses::WarehouseConfig& warehouse) const {
    const std::string key = warehouse.GetKey();
    const auto found = std::find_if(_productionOfWarehouse.begin(), _productionOfWarehouse.end(),
                                    [&](const auto& entry) { return entry.first == key; });
    // A warehouse tied to none of the given productions counts as not built, so the search goes on
    // to the next node.
    if (found == _productionOfWarehouse.end()) {
        return false;
    }
    const auto record = _records.GetData<production::ProductionData>(found->second);
    return record && record->CurrentLevel > 0;
}

}  // namespace game::orders
