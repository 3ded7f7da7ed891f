#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "game/warehouses/WarehouseConfig.h"

namespace game::transport {

/// One route: goods go from a source warehouse to a target warehouse, served before routes of lower priority.
class TransportNode {
public:
    const warehouses::WarehouseConfigSO* From() const { return _from.Get(); }
    const warehouses::WarehouseConfigSO* To() const { return _to.Get(); }
    std::uint32_t Priority() const { return _priority; }
    /// The priority as orders carry it; one beyond their range is their highest.
    int OrderPriority() const;

    void Describe(engine::Fields& f) {
        f("_from", _from);
        f("_to", _to);
        f("_priority", _priority);
    }

private:
    engine::AssetRef<warehouses::WarehouseConfigSO> _from;
    engine::AssetRef<warehouses::WarehouseConfigSO> _to;
    std::uint32_t _priority = 0;
};

/// The routes of one transport system, or one route list of the final-warehouse system.
class TransportNodeSO : public engine::Asset {
public:
    std::string Name;
    const std::vector<TransportNode>& TransportNodes() const { return _transportNodes; }

    void Describe(engine::Fields& f) override {
        f("Name", Name);
        f("_transportNodes", _transportNodes);
    }

private:
    std::vector<TransportNode> _transportNodes;
};

}  // namespace game::transport
