#pragma once

#include <memory>
#include <vector>

#include "core/registries/IReadOnlyContainer.h"
#include "core/resources/ResourceConfig.h"
#include "engine/container/Inject.h"
#include "game/quests/TrackerFactory.h"

namespace game::warehouses {
class Warehouse;
class WarehouseConfig;
class WarehouseConfigSO;
}  // namespace game::warehouses

namespace game::quests {

/// The main warehouses by configuration, as the quests see them.
using IWarehousesContainer =
    core::registries::IReadOnlyContainer<const warehouses::WarehouseConfig*, std::shared_ptr<warehouses::Warehouse>>;

/// Tracking data that follows the amount of one resource over a set of warehouses. Missing entries are null.
class IWarehouseTrackingData : public ITrackingData {
public:
    virtual const core::resources::IResourceConfig& ResourceConfig() const = 0;
    virtual std::vector<const warehouses::WarehouseConfigSO*> WarehouseConfigs() const = 0;
    std::type_index Kind() const override { return typeid(IWarehouseTrackingData); }
};

/// Trackers over the total of one resource in the listed warehouses. A warehouse joins the total when it is
/// registered, at once when it already is; one listed twice counts twice; one without a slot for the resource adds
/// nothing.
class WarehouseTrackerFactory : public TrackerFactory<IWarehouseTrackingData> {
public:
    ENGINE_INJECT(WarehouseTrackerFactory(core::startup::ICreator& creator, IWarehousesContainer& warehousesContainer))
        : TrackerFactory(creator), _warehousesContainer(warehousesContainer) {}

    std::shared_ptr<ITrackerController> Create(const IWarehouseTrackingData& data) override;

private:
    IWarehousesContainer& _warehousesContainer;
};

}  // namespace game::quests
