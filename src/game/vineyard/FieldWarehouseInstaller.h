#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/warehouses/RebindableStockPoint.h"
#include "game/warehouses/WarehouseConfig.h"
#include "game/warehouses/WarehouseKinds.h"

namespace game::vineyard {

/// The stock point of a plot: its configuration, the main, reserve and booking warehouses, and a service made at
/// start and for each request. It sits on an object whose context runs only when the plot opens, so a plot never
/// opened has no warehouse. Its transport points are a pickup where trucks load beside the road, and no delivery
/// place: nothing carries goods into a field. Gatherers hand their packs in at the drop point. It can be rebound and
/// wiped like every stock point.
class FieldWarehouseInstaller : public engine::Component,
                                public engine::IInstaller,
                                public warehouses::IWarehouseTriggers,
                                public warehouses::RebindableStockPoint {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

    transport::DestinationTrigger* TriggerInput() const override { return nullptr; }
    transport::DestinationTrigger* TriggerOutput() const override { return _pickup.Get(); }
    /// Where gatherers hand in their packs: the drop point's position, else the warehouse object's.
    glm::vec3 DropPoint() const;

    /// The key of the plot's warehouse, which its fields and bushes carry.
    std::string KeyConfig() const { return _warehouseConfig ? _warehouseConfig->Config().GetKey() : std::string(); }

private:
    engine::AssetRef<warehouses::WarehouseConfigSO> _warehouseConfig;
    engine::Ref<transport::DestinationTrigger> _pickup;
    engine::Ref<engine::SceneObject> _dropPoint;
    std::shared_ptr<warehouses::Warehouse> _main;
};

}  // namespace game::vineyard
