#pragma once

#include <string>
#include <vector>

#include "core/KeyHolder.h"
#include "core/progression/ProgressionValue.h"
#include "core/resources/ResourceConfig.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/SceneTemplate.h"
#include "game/managers/ManagerTypes.h"

namespace game::managers {

class IManagerConfigVisitor;

/// One bonus of a manager as the cards and the upgrade window show it: a label, an icon, and the bonus by level.
struct DrawableProgressionValue {
    std::string Name;
    std::string Icon;
    core::progression::ProgressionValue Value;

    void Describe(engine::Fields& f) {
        f("Name", Name);
        f("Icon", Icon);
        f("Value", Value);
    }
};

/// Who a manager is: its name (also the place tag of its upgrade payments), portrait, storage key, rarity, the
/// section it serves, the prestige level from which lootboxes offer its cards, and its place in the shop.
struct ManagerMetadata {
    std::string Name;
    std::string Icon;
    core::KeyHolder KeyHolder;
    managers::Rarity Rarity = managers::Rarity::Common;
    SectionType Type = SectionType::Press;
    int LevelPrestige = 0;
    int SortOrder = 0;

    void Describe(engine::Fields& f) {
        f("Name", Name);
        f("Icon", Icon);
        f("KeyHolder", KeyHolder);
        f("Rarity", Rarity);
        f("Type", Type);
        f("LevelPrestige", LevelPrestige);
        f("SortOrder", SortOrder);
    }
};

/// The definition of one manager. Each kind of manager adds its own bonuses; the level picks the bonus value. Cards
/// of the manager's own card resource pay the unlock and every upgrade, manager coins the upgrades as well.
class ManagerConfig : public engine::Asset {
public:
    const ManagerMetadata& Metadata() const { return _managerMetadata; }
    const core::progression::ProgressionValue& CardsAmountForUpgrade() const { return _cardsAmountForUpgrade; }
    const core::progression::ProgressionValue& WineCoinAmountForUpgrade() const { return _wineCoinAmountForUpgrade; }
    /// The walking character; null when the configuration names none.
    const engine::SceneTemplate* ViewTemplate() const { return _viewTemplate.Get(); }
    int IndexSkin() const { return _indexSkin; }
    const core::resources::IResourceConfig* CardResourceConfig() const { return _cardResource.Get(); }

    /// The one bonus shown on cards and progress views.
    virtual const DrawableProgressionValue& DrawableProgression() const = 0;
    /// Every bonus, as rows of the upgrade window.
    virtual std::vector<const DrawableProgressionValue*> AllProgressions() const = 0;
    /// Hands the configuration to the visitor's entry for its own kind.
    virtual void Accept(IManagerConfigVisitor& visitor) const;

    void Describe(engine::Fields& f) override;

private:
    ManagerMetadata _managerMetadata;
    core::progression::ProgressionValue _cardsAmountForUpgrade;
    core::progression::ProgressionValue _wineCoinAmountForUpgrade;
    engine::AssetRef<const engine::SceneTemplate> _viewTemplate;
    int _indexSkin = 0;
    engine::AssetRef<const core::resources::ResourceConfig> _cardResource;
};

/// A manager that multiplies its production's income.
class ProductionManagerConfig : public ManagerConfig {
public:
    const DrawableProgressionValue& IncomeMultiplier() const { return _incomeMultiplier; }
    const DrawableProgressionValue& DrawableProgression() const override { return _incomeMultiplier; }
    std::vector<const DrawableProgressionValue*> AllProgressions() const override { return {&_incomeMultiplier}; }
    void Accept(IManagerConfigVisitor& visitor) const override;
    void Describe(engine::Fields& f) override;

private:
    DrawableProgressionValue _incomeMultiplier;
};

/// The one game-wide bonus a sales manager writes; each kind writes its own global parameter.
enum class SalesManagerBonusType {
    WineCoinsBonus = 0,
    OrderWaitingTimeBonus = 1,
    OrderCapacityBonus = 2,
    SoftIncomeBonus = 3,
    SalesBoosterBonus = 4,
};

/// A manager of the sales section, whose bonus goes into a global parameter rather than one building.
class SalesManagerConfig : public ManagerConfig {
public:
    const DrawableProgressionValue& Bonus() const { return _bonus; }
    SalesManagerBonusType BonusType() const { return _bonusType; }
    const DrawableProgressionValue& DrawableProgression() const override { return _bonus; }
    std::vector<const DrawableProgressionValue*> AllProgressions() const override { return {&_bonus}; }
    void Accept(IManagerConfigVisitor& visitor) const override;
    void Describe(engine::Fields& f) override;

private:
    DrawableProgressionValue _bonus;
    SalesManagerBonusType _bonusType = SalesManagerBonusType::WineCoinsBonus;
};

/// A manager that speeds up its transport system and lets it carry more.
class TransportManagerConfig : public ManagerConfig {
public:
    const DrawableProgressionValue& SpeedMultiplier() const { return _speedMultiplier; }
    const DrawableProgressionValue& CapacityBonus() const { return _capacityBonus; }
    const DrawableProgressionValue& DrawableProgression() const override { return _capacityBonus; }
    std::vector<const DrawableProgressionValue*> AllProgressions() const override {
        return {&_speedMultiplier, &_capacityBonus};
    }
    void Accept(IManagerConfigVisitor& visitor) const override;
    void Describe(engine::Fields& f) override;

private:
    DrawableProgressionValue _speedMultiplier;
    DrawableProgressionValue _capacityBonus;
};

/// The manager of the final warehouse, whose level enlarges it.
class WarehouseManagerConfig : public ManagerConfig {
public:
    const DrawableProgressionValue& CapacityBonus() const { return _capacityBonus; }
    const DrawableProgressionValue& DrawableProgression() const override { return _capacityBonus; }
    std::vector<const DrawableProgressionValue*> AllProgressions() const override { return {&_capacityBonus}; }
    void Accept(IManagerConfigVisitor& visitor) const override;
    void Describe(engine::Fields& f) override;

private:
    DrawableProgressionValue _capacityBonus;
};

/// Handles a manager configuration by its kind without asking what it is: each kind calls its own entry, and an
/// entry that is not overridden passes the configuration on to the entry of any manager.
class IManagerConfigVisitor {
public:
    virtual ~IManagerConfigVisitor() = default;
    virtual void OnManager(const ManagerConfig& config) = 0;
    virtual void OnProduction(const ProductionManagerConfig& config) { OnManager(config); }
    virtual void OnSales(const SalesManagerConfig& config) { OnManager(config); }
    virtual void OnTransport(const TransportManagerConfig& config) { OnManager(config); }
    virtual void OnWarehouse(const WarehouseManagerConfig& config) { OnManager(config); }
};

}  // namespace game::managers
