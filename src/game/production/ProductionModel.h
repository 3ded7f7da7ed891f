#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/FieldTrackable.h"
#include "core/IKeyHolder.h"
#include "core/ILevelOwner.h"
#include "engine/scene/Ref.h"
#include "game/production/ProductionProcessor.h"
#include "game/production/UpgradesConfigs.h"

namespace game::warehouses {
class Warehouse;
}

namespace game::production::buildings {
class BuildingTrigger;
}

namespace game::production {

/// The run-time face of one production building: its configuration, its own warehouse, its figures and its manager.
/// It keeps no level of its own; the stored record under its key is the building's state, and every save of that
/// record, whoever makes it (a purchase, an upgrade, a prestige unlock, the start-level raise), is announced and
/// refreshes the two trackables that quests follow, except the prestige wipe's. It owns the building's cycle
/// processor, which outlives the building's objects: a building bought again runs its cycles on the same one.
class ProductionModel : public core::IKeyHolder, public core::ILevelOwner, public engine::Owner {
    // First, so that the public members built from them find them ready.
    std::shared_ptr<warehouses::Warehouse> _warehouseModel;
    std::shared_ptr<ProductionProcessor> _processor;
    std::string _key;
    const ProductionConfig& _productionConfig;
    core::storage::IDataStorageService& _dataStorageService;
    core::storage::RecordHold<ProductionData> _record;  // read at every cycle, by the figures and the views
    const IIncomeManager* _managerModel;
    engine::Event<> _onUpdateTrackables;
    bool _wiping = false;

public:
    ENGINE_INJECT(ProductionModel(std::shared_ptr<warehouses::Warehouse> warehouse,
                                  std::shared_ptr<ProductionProcessor> processor,
                                  const ProductionConfig& productionConfig,
                                  core::storage::IDataStorageService& dataStorageService,
                                  const IIncomeManager* managerModel, const IPrestigeMultiplier& prestigeModel,
                                  parameters::GlobalParameters& globalParameters));

    std::string GetKey() const override { return _key; }
    /// 0 while not built.
    int GetLevel() const override { return GetData()->CurrentLevel; }
    /// The stored record; a missing one reads as not built and locked.
    std::shared_ptr<ProductionData> GetData() const;
    bool IsUnlocked() const { return GetData()->IsUnlocked; }

    IProcessor& Processor() const { return *_processor; }
    IProcessingEvents& ProcessorEvents() const { return *_processor; }
    /// Starts a cycle; a model made without a processor has none to start.
    void StartProcessing();

    /// Calls `callback` with the record now and on every later save of it, while `owner` lives.
    void AddOnLevelChangeListener(const engine::Owner& owner,
                                  std::function<void(const std::shared_ptr<ProductionData>&)> callback);
    /// Removes every such listener of `owner`.
    void RemoveOnLevelChangeListener(const engine::Owner& owner);

    /// Built at level 1 on both tracks, and unlocked. Tests nothing: the caller has paid.
    void BuyProduction();
    void SetLevel(int level, int upgradeRevenueLvl, int upgradeSpeedLvl, bool isUnlocked);
    /// The prestige reset: every level back to 0, the unlock kept; the trackables are not told.
    void WipeProduction();

    const std::string& Name() const { return _productionConfig.Name(); }
    const std::string& Description() const { return _productionConfig.Description(); }
    const std::string& DescriptionShort() const { return _productionConfig.DescriptionShort(); }
    const std::string& Icon() const { return _productionConfig.Icon(); }
    int SortNumber() const { return _productionConfig.SortNumber(); }
    managers::SectionType SectionType() const { return _productionConfig.SectionType(); }
    const ProductionConfig& Config() const { return _productionConfig; }
    const std::shared_ptr<warehouses::Warehouse>& WarehouseModel() const { return _warehouseModel; }
    const IIncomeManager* ManagerModel() const { return _managerModel; }

    const core::resources::IResourceConfig* InputResource;
    const core::resources::IResourceConfig* OutputResource;
    UpgradesConfigs Upgrades;

    core::FieldTrackable<int> ProductionLevelTrackable;
    core::FieldTrackable<bool> UnlockedTrackable;

    engine::Event<> OnWipeProduction;
    engine::Event<> OnUpdateProductionData;

    /// The building's tap target in the world, set by the trigger itself; absent while the building has none.
    engine::Ref<buildings::BuildingTrigger> BuildingTrigger;

private:
    void Save(std::shared_ptr<ProductionData> data);
    void OnUpdateData(const std::shared_ptr<ProductionData>& data);
};

}  // namespace game::production
