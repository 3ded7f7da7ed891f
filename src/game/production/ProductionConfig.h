#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "game/managers/ManagerTypes.h"
#include "game/production/IForPrestigeConfig.h"
#include "game/production/UpgradeConfig.h"
#include "game/warehouses/WarehouseConfig.h"

namespace game::production {

/// One production building as configured: its key (also the key of its stored levels), texts, template, section,
/// its own warehouse (slot 0 the input, slot 1 the output), purchase price in soft currency, the level it is raised
/// to at start, and its revenue and speed tracks.
class ProductionConfig : public engine::Asset, public IForPrestigeConfig {
public:
    static constexpr const char* Folder = "Configs/ProductionConfigs";

    const std::string& Key() const { return _key; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    const std::string& DescriptionShort() const { return _descriptionShort; }
    int SortNumber() const { return _sortNumber; }
    const std::string& Prefab() const { return _prefab; }
    managers::SectionType SectionType() const { return _sectionType; }
    const std::string& Icon() const { return _icon; }
    const std::vector<int>& UpgradeMilestones() const { return _upgradeMilestones; }
    const UpgradeRevenueConfig& UpgradeRevenue() const { return _upgradeRevenue; }
    const UpgradeConfig& UpgradeSpeed() const { return _upgradeSpeed; }
    double Cost() const { return _costValue; }

    /// The building's own warehouse; throws when the configuration names none.
    const warehouses::WarehouseConfig& WarehouseInternalConfig() const;
    /// The building's own warehouse; null when the configuration names none.
    const warehouses::WarehouseConfig* FindWarehouseInternalConfig() const;
    /// The resources of slot 0 and slot 1; null when the warehouse has no such slot.
    const core::resources::IResourceConfig* InputResource() const;
    const core::resources::IResourceConfig* OutputResource() const;
    /// The icons of those two resources; empty without a warehouse.
    std::string SpriteResourceInput() const;
    std::string SpriteResourceOutput() const;

    std::string GetKey() const override { return _key; }
    std::string GetName() const override { return _name; }
    const std::string& GetSprite() const override { return _icon; }

    /// Raised to at start when the stored level is lower; 0 when not set.
    int StartLevel = 0;

    /// Set in configuration; code sets them only to build buildings of its own.
    void SetKey(std::string key) { _key = std::move(key); }
    void SetSection(managers::SectionType section) { _sectionType = section; }
    void SetSortNumber(int sortNumber) { _sortNumber = sortNumber; }
    void SetCost(double cost) { _costValue = cost; }
    void SetInternalWarehouse(const warehouses::WarehouseConfigSO* warehouse) {
        _internalWarehouse = engine::AssetRef<const warehouses::WarehouseConfigSO>(warehouse);
    }
    UpgradeRevenueConfig& EditUpgradeRevenue() { return _upgradeRevenue; }
    UpgradeConfig& EditUpgradeSpeed() { return _upgradeSpeed; }

    void Describe(engine::Fields& f) override;

private:
    const core::resources::IResourceConfig* SlotResource(std::size_t index) const;

    std::string _key;
    std::string _name;
    int _maxLevel = 0;  // kept for editors; the tracks have limits of their own
    std::string _description;
    std::string _descriptionShort;
    int _sortNumber = 0;
    std::string _prefab;
    managers::SectionType _sectionType = managers::SectionType::Press;
    std::string _icon;
    engine::AssetRef<const warehouses::WarehouseConfigSO> _internalWarehouse;
    std::vector<int> _upgradeMilestones;
    UpgradeRevenueConfig _upgradeRevenue;
    UpgradeConfig _upgradeSpeed;
    double _costValue = 0;
};

}  // namespace game::production
