/*
 * Finds a building's warehouse, its input and output resources and their icons through one
 * optional warehouse reference, and lists the configured fields. A missing warehouse or slot
 * travels up as null and ends as an empty string in the icon lookups. WarehouseInternalConfig is
 * the exception and throws.
 */
#include "game/production/ProductionConfig.h"

#include <stdexcept>

namespace game::production {

// Meant for callers that cannot go on without a warehouse, such as ProductionInstaller::Bind; the
// message carries the key to tell which building is at fault.
const warehouses::WarehouseConfig& ProductionConfig::WarehouseInternalConfig() const {
    const warehouses::WarehouseConfig* config = FindWarehouseInternalConfig();
    if (!config) {
        throw std::runtime_error("the production \"" + _key + "\" names no warehouse of its own");
    }
    return *config;
}

const warehouses::WarehouseConfig* ProductionConfig::FindWarehouseInternalConfig() const {
    return _internalWarehouse ? &_internalWarehouse.Get()->Config() : nullptr;
}

const core::resources::IResourceConfig* ProductionConfig::SlotResource(std::size_t index) const {
    if (!_internalWarehouse) {
        return nullptr;
    }
    const std::vector<warehouses::SlotConfig>& slots = _internalWarehouse.Get()->Config().SlotConfigs;
    // With a single slot, index 0 resolves and index 1 gives null, so a building can have an input
    // resource and no output resource.
    return index < slots.size() ? slots[index].ResourceConfig() : nullptr;
}

const core::resources::IResourceConfig* ProductionConfig::InputResource() const { return SlotResource(0); }

const core::resources::IResourceConfig* ProductionConfig::OutputResource() const { return SlotResource(1); }

std::string ProductionConfig::SpriteResourceInput() const {
    const core::resources::IResourceConfig* resource = InputResource();
    return resource ? resource->GetSprite() : std::string();
}

std::string ProductionConfig::SpriteResourceOutput() const {
    const core::resources::IResourceConfig* resource = OutputResource();
    return resource ? resource->GetSprite() : std::string();
}

void ProductionConfig::Describe(engine::Fields& f) {
    f("_key", _key);
    f("_name", _name);
    f("_maxLevel", _maxLevel);
    f("_description", _description);
    f("_descriptionShort", _descriptionShort);
    f("_sortNumber", _sortNumber);
    f("_prefab", _prefab);
    f("_sectionType", _sectionType);
    f("_icon", _icon);
    f("_internalWarehouse", _internalWarehouse);
    // The milestones have to ascend, because ProcessorView::ModelIndex stops at the first one
    // above the level. With 25 listed before 10, index 1 would be reached from level 25 on instead
    // of from 10.
    f("_upgradeMilestones", _upgradeMilestones);
    f("_upgradeRevenue", _upgradeRevenue);
    f("_upgradeSpeed", _upgradeSpeed);
    f("_costValue", _costValue);
    f("StartLevel", StartLevel);
}

}  // namespace game::production
