#pragma once

#include <memory>
#include <vector>

#include "core/camera/CameraService.h"
#include "core/windows/ShopTrigger.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Owner.h"
#include "engine/scene/SceneTemplate.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/managers/ManagersContainer.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/production/buildings/UpgradeProductionModelService.h"
#include "screens/building/BuildingWindow.h"
#include "screens/building/DownTabContainerLayout.h"
#include "screens/windows/CommonUIService.h"

namespace screens::building {

/// The two row templates of one panel: a row with a level line (the build row and the speed row) and a row with a
/// level bar (the revenue row).
struct UpgradeRowTemplates {
    const engine::SceneTemplate* upgrade = nullptr;
    const engine::SceneTemplate* withProgress = nullptr;
};

/// Fills one building panel for the building it was opened on, and for the neighbours the arrows step to: the static
/// texts, then the purchase rows with their conditions, which follow the wallet and the building's record. It lives
/// for one opening of the window and lets go of everything (the window service, the record, the conditions) as soon
/// as its panel starts to be destroyed, which is when the window closes or is hidden: a panel re-opened beneath it
/// then belongs to a new service alone.
class DownTabContainerService : public engine::Owner {
public:
    static constexpr const char* SoftId = "resources/soft";
    /// How far down the view left above the panel the building's foot stands: a little below the middle, so that
    /// the building rising from it stands in the middle.
    static constexpr float BuildingFootInView = 0.62F;

    ENGINE_INJECT(DownTabContainerService(windows::CommonUIService& commonUIService, DownTabContainerLayout& layout,
                                          game::production::buildings::UpgradeProductionModelService& upgradeService,
                                          const UpgradeRowTemplates& rowTemplates,
                                          game::conditions::UnitLogicFactory& unitLogicFactory,
                                          game::production::ProductionModelsContainer& productionModels,
                                          core::camera::CameraService* cameraService, BuildingWindow& buildingWindow,
                                          game::managers::ManagersContainer& managers, engine::Container& container));

    void OnOpenWindow(core::windows::ShopTrigger& buildingTrigger);
    void ScrollLeft();
    void ScrollRight();
    void BuyProduction();
    void UpgradeRevenueProduction();
    void UpgradeSpeedProduction();
    void OnCloseWindow();

    /// The building the panel shows now.
    game::production::ProductionModel* Shown() const { return _shown.get(); }
    const std::vector<std::shared_ptr<game::production::ProductionModel>>& SectionList() const { return _sectionList; }
    int CurrentIndex() const { return _currentIndexProduction; }

private:
    void Show(std::shared_ptr<game::production::ProductionModel> model);
    void FillSectionList();
    /// Brings the camera to the shown building, framed in the view the panel leaves free above it.
    void FrameBuilding();
    void UpdateArrows();
    void FillStaticContainers();
    void FillPurchaseRows();
    void AddBuildRow();
    void AddUpgradeRows();
    void OnUpdateLevel(const game::production::ProductionData& data);
    void TeardownBuilding();
    std::string CostText(double cost) const;
    /// Follows a row's condition: the row's button is interactable exactly while it holds, and a held button
    /// re-checks it before each repeat.
    void Follow(UpgradeBaseLayout& row, const std::shared_ptr<core::conditions::SequenceLogic>& condition);

    windows::CommonUIService& _commonUIService;
    DownTabContainerLayout& _layout;
    game::production::buildings::UpgradeProductionModelService& _upgradeService;
    UpgradeRowTemplates _rowTemplates;
    game::conditions::UnitLogicFactory& _unitLogicFactory;
    game::production::ProductionModelsContainer& _productionModels;
    core::camera::CameraService* _cameraService;
    BuildingWindow& _buildingWindow;
    game::managers::ManagersContainer& _managers;
    core::formatting::DoubleExtensions _ownFormat;
    const core::formatting::DoubleExtensions* _format;

    std::shared_ptr<game::production::ProductionModel> _shown;
    engine::Ref<UpgradeWithProgressLayout> _upgradeWithProgressLayout;
    engine::Ref<UpgradeLayout> _upgradeLayout;
    std::shared_ptr<core::conditions::SequenceLogic> _sequenceLogicUpgrade;
    std::shared_ptr<core::conditions::SequenceLogic> _sequenceLogicSpeed;
    std::shared_ptr<game::conditions::CheckingForResource> _revenueCost;
    std::shared_ptr<game::conditions::CheckingMaxUpgradeLevel> _revenueLevel;
    std::shared_ptr<game::conditions::CheckingForResource> _speedCost;
    std::shared_ptr<game::conditions::CheckingMaxUpgradeLevel> _speedLevel;
    std::vector<std::shared_ptr<game::production::ProductionModel>> _sectionList;
    int _currentIndexProduction = 0;
    bool _closed = false;
};

}  // namespace screens::building
