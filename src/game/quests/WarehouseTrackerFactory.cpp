/*
 * Builds a tracker over a summing composite that starts empty and is filled by callbacks, one for
 * each non-null warehouse entry, which may run while Create does or after it has returned.
 */
#include "game/quests/WarehouseTrackerFactory.h"

#include <algorithm>

#include "game/quests/CompositeTrackable.h"
#include "game/warehouses/Warehouse.h"
#include "game/warehouses/WarehouseConfig.h"

namespace game::quests {

std::shared_ptr<ITrackerController> WarehouseTrackerFactory::Create(const IWarehouseTrackingData& data) {
    auto composite = std::make_shared<CompositeTrackable>(CompositeTrackable::Sum);
    const core::resources::IResourceConfig* resource = &data.ResourceConfig();
    for (const warehouses::WarehouseConfigSO* entry : data.WarehouseConfigs()) {
        if (!entry) {
            continue;
        }
        CompositeTrackable* sum = composite.get();
        // The callback holds the composite and the resource as plain pointers and keeps neither
        // alive, so both must still exist whenever a warehouse is added.
        _warehousesContainer.GetItemWhenAdded(*composite, &entry->Config(),
                                              [sum, resource](const std::shared_ptr<warehouses::Warehouse>& warehouse) {
                                                  if (!warehouse) {
                                                      return;
                                                  }
                                                  const auto slots = warehouse->GetAllResourceConfigsInSlots();
                                                  // The resource is matched by address, not by
                                                  // content: a separate copy of the same configuration
                                                  // would not be found, and the warehouse would add
                                                  // nothing.
                                                  if (std::find(slots.begin(), slots.end(), resource) == slots.end()) {
                                                      return;
                                                  }
                                                  sum->AddTrackable(warehouse->GetSlotTrackable(*resource));
                                              });
    }
    return CreateTracker(data, composite);
}

}  // namespace game::quests
