#include "game/orders/DeliveredResources.h"

#include <algorithm>

#include "core/resources/ResourceConfig.h"
#include "game/production/ProductionModel.h"

namespace game::orders {

bool DeliveredResources::IsDelivered(const core::resources::IResourceConfig& resource) const {
    if (_lists.empty()) {
        return true;
    }
    return std::any_of(_lists.begin(), _lists.end(), [&](const transport::TransportNodeSO* list) {
        return list && Sends(*list, resource);
    });
}

bool DeliveredResources::Sends(const transport::TransportNodeSO& list,
                               const core::resources::IResourceConfig& resource) const {
    const auto makes = [&](const transport::TransportNode& node) {
        const core::resources::IResourceConfig* sent = node.From()->OutputResourceConfig();
        return sent && sent->GetKey() == resource.GetKey();
    };
    const auto& nodes = list.TransportNodes();
    const bool known = std::all_of(nodes.begin(), nodes.end(), [&](const transport::TransportNode& node) {
        return node.From() && Find(node.From()->Config());
    });
    if (!known) {
        // While the estate loads, some stages are not registered yet: any stage of the line may be the one that sends.
        return std::any_of(nodes.begin(), nodes.end(),
                           [&](const transport::TransportNode& node) { return node.From() && makes(node); });
    }
    for (const transport::TransportNode& node : nodes) {
        if (Find(node.From()->Config())->GetLevel() > 0) {
            return makes(node);
        }
    }
    return false;
}

const production::ProductionModel* DeliveredResources::Find(const warehouses::WarehouseConfig& warehouse) const {
    for (const auto& [key, model] : _productions.Items()) {
        if (model && model->Config().WarehouseInternalConfig().GetKey() == warehouse.GetKey()) {
            return model.get();
        }
    }
    return nullptr;
}

}  // namespace game::orders
