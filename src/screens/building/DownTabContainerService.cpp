/*
 * Fills the building panel for the building whose window was opened, and keeps it current while
 * the player steps to neighbours, builds or upgrades. An opened window and an arrow tap both end
 * in the same sequence: tear down the old building, take the new model, write the fixed texts, add
 * the purchase rows, then move the camera. The rows, their conditions and the level listener
 * belong to the one shown building, so TeardownBuilding must run while `_shown` still names the
 * old one. Later figures arrive through the model's level listener. Closing is final: once
 * `_closed` is set, further openings are ignored.
 */
#include "screens/building/DownTabContainerService.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "game/production/UpgradeConfig.h"
#include "game/production/buildings/BuildingTrigger.h"
#include "screens/managers/ManagerUpgradeWindowFactory.h"
#include "screens/managers/ManagerWindowContext.h"

namespace screens::building {

using ProductionModel = game::production::ProductionModel;

DownTabContainerService::DownTabContainerService(
    windows::CommonUIService& commonUIService, DownTabContainerLayout& layout,
    game::production::buildings::UpgradeProductionModelService& upgradeService, const UpgradeRowTemplates& rowTemplates,
    game::conditions::UnitLogicFactory& unitLogicFactory, game::production::ProductionModelsContainer& productionModels,
    core::camera::CameraService* cameraService, BuildingWindow& buildingWindow,
    game::managers::ManagersContainer& managers, engine::Container& container)
    : _commonUIService(commonUIService),
      _layout(layout),
      _upgradeService(upgradeService),
      _rowTemplates(rowTemplates),
      _unitLogicFactory(unitLogicFactory),
      _productionModels(productionModels),
      _cameraService(cameraService),
      _buildingWindow(buildingWindow),
      _managers(managers),
      _format(&_ownFormat) {
    // A registered formatter replaces the service's own, so `_format` always points to one.
    if (const auto* format = container.TryResolve<core::formatting::DoubleExtensions>()) {
        _format = format;
    }
    _commonUIService.OnBuildingWindowOpened.Subscribe(*this, &DownTabContainerService::OnOpenWindow);
    // The panel starts to be destroyed inside the window's close or hide, before the window says so and before the
    // window service re-opens what lay beneath: from then on this service hears nothing more.
    _layout.OnStartDestroy().Subscribe(*this, [this] { OnCloseWindow(); });
    // Both signals may arrive for one panel; the `_closed` flag turns the second into a no-op.
    _layout.Destroyed().Subscribe(*this, [this](core::layouts::IDestroyable&) { OnCloseWindow(); });
}

void DownTabContainerService::OnOpenWindow(core::windows::ShopTrigger& buildingTrigger) {
    auto* trigger = dynamic_cast<game::production::buildings::BuildingTrigger*>(&buildingTrigger);
    ProductionModel* model = trigger != nullptr ? trigger->GetProductionModel() : nullptr;
    // Triggers of another kind and buildings without a model are ignored, and whatever is shown
    // stays as it is.
    if (model == nullptr || _closed) {
        return;
    }
    std::shared_ptr<ProductionModel> shared;
    // The trigger gives a bare pointer, so the shared owner is looked up by address. Holding it
    // keeps the model alive for as long as the panel shows it.
    for (const auto& [key, item] : _productionModels.Items()) {
        if (item.get() == model) {
            shared = item;
        }
    }
    // Thrown before the teardown, so a failed lookup leaves the earlier building on the panel
    // intact.
    if (!shared) {
        throw std::logic_error("the tapped building " + model->GetKey() + " is not among the game's productions");
    }
    // Must precede the change of `_shown`, or the level listener would stay on the old model and
    // be looked for on the new one.
    TeardownBuilding();
    _shown = std::move(shared);
    FillSectionList();
    if (auto* left = _layout.LeftScrollButton()) {
        // The buttons outlive a single opening. Without the removal a second opening would add a
        // second listener, and one tap would step two buildings.
        left->RemoveAllListeners();
        left->AddOnClickListener(*this, [this] { ScrollLeft(); });
    }
    if (auto* right = _layout.RightScrollButton()) {
        right->RemoveAllListeners();
        right->AddOnClickListener(*this, [this] { ScrollRight(); });
    }
    UpdateArrows();
    FillStaticContainers();
    FillPurchaseRows();
    FrameBuilding();
}

void DownTabContainerService::FillSectionList() {
    _sectionList = _productionModels.GetModelsBySectionType(_shown->SectionType());
    // Buildings with equal names keep the order the container gave them, so sorting does not
    // shuffle them among themselves.
    std::stable_sort(_sectionList.begin(), _sectionList.end(),
                     [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
    // Compares shared pointers, thus the very same model and not one of the same name.
    const auto found = std::find(_sectionList.begin(), _sectionList.end(), _shown);
    if (found == _sectionList.end()) {
        // A building that is not unlocked has no neighbours to step to.
        _sectionList.clear();
        _currentIndexProduction = 0;
        return;
    }
    _currentIndexProduction = static_cast<int>(found - _sectionList.begin());
}

void DownTabContainerService::UpdateArrows() {
    const bool show = _sectionList.size() > 1;
    // Converted to a signed number before subtracting: an empty list gives -1, where an unsigned
    // size would wrap to a huge value. With three buildings `last` is 2, so index 0 disables the
    // left arrow, index 2 the right one, and index 1 neither.
    const int last = static_cast<int>(_sectionList.size()) - 1;
    if (auto* left = _layout.LeftScrollButton()) {
        left->SetActive(show);
        left->SetInteractable(_currentIndexProduction > 0);
    }
    if (auto* right = _layout.RightScrollButton()) {
        right->SetActive(show);
        right->SetInteractable(_currentIndexProduction < last);
    }
}

void DownTabContainerService::ScrollLeft() {
    if (_sectionList.empty()) {
        return;
    }
    // Stops at the first building instead of wrapping round; there the index stays 0 and Show
    // returns at once, as that building is already on the panel.
    _currentIndexProduction = std::max(_currentIndexProduction - 1, 0);
    UpdateArrows();
    Show(_sectionList[static_cast<std::size_t>(_currentIndexProduction)]);
}

void DownTabContainerService::ScrollRight() {
    if (_sectionList.empty()) {
        return;
    }
    // The upper stop: with three buildings, index 2 stays 2.
    _currentIndexProduction = std::min(_currentIndexProduction + 1, static_cast<int>(_sectionList.size()) - 1);
    UpdateArrows();
    Show(_sectionList[static_cast<std::size_t>(_currentIndexProduction)]);
}

// Swaps the building without touching the section list or the arrows' listeners, which stay valid
// because a neighbour comes from the same list.
void DownTabContainerService::Show(std::shared_ptr<ProductionModel> model) {
    if (model == _shown) {
        return;
    }
    TeardownBuilding();
    _shown = std::move(model);
    FillStaticContainers();
    FillPurchaseRows();
    FrameBuilding();
}

// Runs after the purchase rows are filled, because they decide the panel's height and with it the
// free part of the screen.
void DownTabContainerService::FrameBuilding() {
    auto* trigger = _shown->BuildingTrigger.Get();
    if (trigger == nullptr || _cameraService == nullptr) {
        return;
    }
    const glm::vec3 foot = trigger->GetTransform().Position();
    if (const std::optional<float> top = _layout.TopOnScreen()) {
        // The height on screen is a share of the space above the panel, so the building's foot is
        // placed relative to the panel's top edge and not to the whole screen.
        _cameraService->MoveToPositionInView(foot, windows::CommonUIService::BuildingZoom, *top * BuildingFootInView);
    } else {
        // Before the first layout the panel's top edge is unknown, so the camera moves to the
        // building without allowing for it.
        _cameraService->MoveToPosition(foot);
    }
}

void DownTabContainerService::FillStaticContainers() {
    // Comes first because it resets the manager's card and the figures. Income and cycle time are
    // not written here: they stay as dashes until OnUpdateLevel runs, and for a building at level
    // 0 they remain so.
    _layout.InitContainers();
    _layout.SetProcessResources(_shown->Config().SpriteResourceInput(), _shown->Config().SpriteResourceOutput());
    _layout.SetProductionName(_shown->Name());
    _layout.SetProductionIcon(_shown->Icon());
    const game::production::IIncomeManager* manager = _shown->ManagerModel();
    const game::managers::ManagerConfig* config = nullptr;
    game::managers::IManagerModel* model = nullptr;
    for (const auto& data : _managers.ManagersData()) {
        // The production and the container know the manager through different interfaces, so the
        // container's pointer is cast across before the addresses are compared. The null check
        // matters: a failed cast gives null, which would otherwise match a building that has no
        // manager.
        if (manager != nullptr && dynamic_cast<const game::production::IIncomeManager*>(data.Model) == manager) {
            config = data.Config;
            model = data.Model;
        }
    }
    // A manager at level 0 counts as not hired, and the card keeps its placeholder.
    if (config != nullptr && model != nullptr && manager->Level() > 0) {
        const game::managers::ManagerMetadata& metadata = config->Metadata();
        std::string bonus = fmt::format("{} manager, income x{}", game::managers::ToString(metadata.Rarity),
                                        _format->FormatGeneral(manager->IncomeMultiplier()));
        // The click handler keeps bare pointers to the config and the model, so both have to stay
        // valid in the managers container while the card can be tapped.
        _layout.SetManedgerCard(metadata.Icon, manager->Level(), metadata.Name, std::move(bonus), *this,
                                [this, config, model] {
                                    _commonUIService.OpenWindow<managers::ManagerUpgradeWindowFactory>(
                                        std::make_shared<managers::ManagerWindowContext>(*config, *model), 0);
                                });
    } else if (auto* card = _layout.ManagerContainer(); card != nullptr && card->ButtonLayout() != nullptr) {
        // InitContainers resets only the card's look. Without this, tapping an empty card would
        // open the manager of the building shown before.
        card->ButtonLayout()->RemoveAllListeners();
    }
}

std::string DownTabContainerService::CostText(double cost) const {
    return cost == 0 ? std::string("Free") : _format->FormatBigNum(cost, 1);
}

// Level 0 is a building not yet built, which gets a single build row; any other level gets a
// revenue and a speed row. The panel is fitted last, once the rows exist to be measured.
void DownTabContainerService::FillPurchaseRows() {
    if (_shown->GetLevel() == 0) {
        AddBuildRow();
    } else {
        AddUpgradeRows();
    }
    _layout.FitToRows();
}

void DownTabContainerService::AddBuildRow() {
    UpgradesContainerLayout* rows = _layout.UpgradesContainer();
    if (rows == nullptr || _rowTemplates.upgrade == nullptr) {
        return;
    }
    // The template decides the row's type, so a wrong template shows up here as an exception.
    auto* row = dynamic_cast<UpgradeLayout*>(&rows->AddUpgradeLayout(*_rowTemplates.upgrade));
    if (row == nullptr) {
        throw std::runtime_error("the build row's template holds no row with a level line");
    }
    row->GetSceneObject().SetName("Build Row");
    const double price = _shown->Upgrades.GetBuyCost();
    row->SetButtonCaption("BUILD");
    row->SetUpgradeCost(CostText(price));
    row->SetNameUpgrade(_shown->Name());
    row->SetDescriptionUpgrade(_shown->Description());
    row->SetUpgradeIcon(_shown->Icon());
    row->ShowLvlContainer(false, "");
    _upgradeLayout = row;

    // This field holds the build condition for an unbuilt building and the revenue condition for a
    // built one; the two cases do not meet, since a teardown lies between them.
    _sequenceLogicUpgrade = std::make_shared<core::conditions::SequenceLogic>();
    _sequenceLogicUpgrade->Add(_unitLogicFactory.CreateCheckerResource(SoftId, price));
    if (row->UpgradeButton() == nullptr) {
        throw std::runtime_error(row->GetSceneObject().Name());
    }
    // Follow subscribes before the first Check, so that a result published by that check reaches
    // the button.
    Follow(*row, _sequenceLogicUpgrade);
    row->AddUpgradeListener(*this, [this] { BuyProduction(); });
    _sequenceLogicUpgrade->Check(false);
}

void DownTabContainerService::AddUpgradeRows() {
    UpgradesContainerLayout* rows = _layout.UpgradesContainer();
    // Leaving here also skips the level listener below, so income and cycle time stay as dashes.
    if (rows == nullptr || _rowTemplates.upgrade == nullptr || _rowTemplates.withProgress == nullptr) {
        return;
    }
    const auto& revenue = _shown->Upgrades.ProductionAttributes;
    const auto& speed = _shown->Upgrades.SpeedAttributes;

    auto* revenueRow = dynamic_cast<UpgradeWithProgressLayout*>(&rows->AddUpgradeLayout(*_rowTemplates.withProgress));
    if (revenueRow == nullptr) {
        throw std::runtime_error("the revenue row's template holds no row with a level bar");
    }
    revenueRow->GetSceneObject().SetName("Revenue Row");
    revenueRow->SetButtonCaption("UPGRADE");
    revenueRow->SetUpgradeCost(CostText(revenue.GetCost()));
    revenueRow->SetNameUpgrade(revenue.Name());
    revenueRow->SetDescriptionUpgrade(revenue.Description());
    revenueRow->SetUpgradeIcon(revenue.Icon());
    _upgradeWithProgressLayout = revenueRow;
    // Both checkers are kept in fields so that an upgrade can give them the next cost and level
    // without rebuilding the row.
    _revenueCost = _unitLogicFactory.CreateCheckerResource(SoftId, revenue.GetCost());
    _revenueLevel = _unitLogicFactory.CreateChekerMaxLevel(revenue.GetLevel(), revenue.MaxLevel());
    _sequenceLogicUpgrade = std::make_shared<core::conditions::SequenceLogic>();
    _sequenceLogicUpgrade->Add(_revenueCost);
    _sequenceLogicUpgrade->Add(_revenueLevel);
    Follow(*revenueRow, _sequenceLogicUpgrade);
    revenueRow->AddUpgradeListener(*this, [this] { UpgradeRevenueProduction(); });
    _sequenceLogicUpgrade->Check(false);

    auto* speedRow = dynamic_cast<UpgradeLayout*>(&rows->AddUpgradeLayout(*_rowTemplates.upgrade));
    if (speedRow == nullptr) {
        throw std::runtime_error("the speed row's template holds no row with a level line");
    }
    speedRow->GetSceneObject().SetName("Speed Row");
    speedRow->SetButtonCaption("UPGRADE");
    speedRow->SetUpgradeCost(CostText(speed.GetCost()));
    speedRow->SetNameUpgrade(speed.Name());
    speedRow->SetDescriptionUpgrade(speed.Description());
    speedRow->SetUpgradeIcon(speed.Icon());
    speedRow->ShowLvlContainer(true, "");
    // The same field that holds the build row of an unbuilt building. OnUpdateLevel may treat it
    // as the speed row because its listener is added only in this method.
    _upgradeLayout = speedRow;
    _speedCost = _unitLogicFactory.CreateCheckerResource(SoftId, speed.GetCost());
    _speedLevel = _unitLogicFactory.CreateChekerMaxLevel(speed.GetLevel(), speed.MaxLevel());
    _sequenceLogicSpeed = std::make_shared<core::conditions::SequenceLogic>();
    _sequenceLogicSpeed->Add(_speedCost);
    _sequenceLogicSpeed->Add(_speedLevel);
    Follow(*speedRow, _sequenceLogicSpeed);
    speedRow->AddUpgradeListener(*this, [this] { UpgradeSpeedProduction(); });
    _sequenceLogicSpeed->Check(false);

    // Added once both rows stand, because OnUpdateLevel writes to both as well as to the panel's
    // income and cycle time.
    _shown->AddOnLevelChangeListener(*this, [this](const std::shared_ptr<game::production::ProductionData>& data) {
        if (data) {
            OnUpdateLevel(*data);
        }
    });
}

void DownTabContainerService::Follow(UpgradeBaseLayout& row,
                                     const std::shared_ptr<core::conditions::SequenceLogic>& condition) {
    // The handler holds the row by reference and the condition weakly. A shared pointer here would
    // make the condition own a handler that owns the condition, and neither would be released.
    engine::Ref<UpgradeBaseLayout> target(&row);
    std::weak_ptr<core::conditions::SequenceLogic> weak = condition;
    condition->OnChangeAvailable.Subscribe(*this, [target, weak](bool available) {
        UpgradeBaseLayout* layout = target.Get();
        if (layout == nullptr) {
            return;
        }
        layout->SetUpgradeButtonInteractable(available);
        auto* button = layout->UpgradeButton();
        auto held = weak.lock();
        // Each change of availability comes through here, so the condition is added to the
        // button's list only if it is not there yet; otherwise the list would grow with each
        // change.
        if (button != nullptr && held &&
            std::find(button->InvokableList.begin(), button->InvokableList.end(), held) ==
                button->InvokableList.end()) {
            button->InvokableList.push_back(held);
        }
    });
}

void DownTabContainerService::BuyProduction() {
    // The model is taken before the window closes: closing may re-open another building's panel beneath.
    std::shared_ptr<ProductionModel> model = _shown;
    if (!model) {
        return;
    }
    // Dropped before the window closes and the price is paid, so the build row no longer follows
    // either.
    if (_sequenceLogicUpgrade) {
        _sequenceLogicUpgrade->Dispose();
        _sequenceLogicUpgrade.reset();
    }
    _buildingWindow.Close();
    _upgradeService.BuyProduction(*model);
}

void DownTabContainerService::UpgradeRevenueProduction() {
    // `_revenueCost` exists only while a revenue row is shown, so it also tells whether this tap
    // still has a row to update.
    if (!_shown || !_revenueCost) {
        return;
    }
    _upgradeService.UpgradeProductionRevenue(*_shown);
    // Checked again because the upgrade runs outside code that may close the panel, and a teardown
    // resets this field along with the level checker and the condition used below.
    if (!_revenueCost) {
        return;
    }
    const auto& revenue = _shown->Upgrades.ProductionAttributes;
    // The new cost and the new level are both set before the one check, so the button is not
    // judged on the next price with the old level.
    _revenueCost->SetNewValue(revenue.GetCost());
    _revenueLevel->SetCurrentLevel(revenue.GetLevel());
    _sequenceLogicUpgrade->Check(false);
}

void DownTabContainerService::UpgradeSpeedProduction() {
    if (!_shown || !_speedCost) {
        return;
    }
    _upgradeService.UpgradeProductionSpeed(*_shown);
    // The same second look as for revenue, on the speed row's own checker.
    if (!_speedCost) {
        return;
    }
    const auto& speed = _shown->Upgrades.SpeedAttributes;
    _speedCost->SetNewValue(speed.GetCost());
    _speedLevel->SetCurrentLevel(speed.GetLevel());
    _sequenceLogicSpeed->Check(false);
}

// Levels are taken from `data`, while costs, caps and multipliers are read from the shown model.
// Either row may be gone, so each is tested, but the panel's income and cycle time are written
// regardless.
void DownTabContainerService::OnUpdateLevel(const game::production::ProductionData& data) {
    const auto& upgrades = _shown->Upgrades;
    const auto& revenue = upgrades.ProductionAttributes;
    const auto& speed = upgrades.SpeedAttributes;
    auto* revenueRow = _upgradeWithProgressLayout.Get();
    auto* speedRow = _upgradeLayout.Get();
    if (revenueRow != nullptr) {
        revenueRow->SetMultiplicatorValue(revenue.GetRelativeProductionMultiplier());
    }
    _layout.SetIncome(upgrades.GetIncomePerMin());
    _layout.SetProductionSpeed(speed.GetProductionTime());
    if (speedRow != nullptr) {
        speedRow->SetMaxed(data.UpgradeSpeedLevel >= speed.MaxLevel());
        // With a cap of 10, level 10 shows "MAX", while level 9 shows "Upgrade: lvl.9" and the
        // cost of the next step.
        if (data.UpgradeSpeedLevel >= speed.MaxLevel()) {
            speedRow->ShowLvlContainer(true, "MAX");
            speedRow->SetUpgradeCost("MAX");
            speedRow->SetResourceIcon("");
        } else {
            speedRow->ShowLvlContainer(true, fmt::format("Upgrade: lvl.{}", data.UpgradeSpeedLevel));
            speedRow->SetUpgradeCost(_format->FormatBigNum(speed.GetCost(), 1));
        }
    }
    if (revenueRow != nullptr) {
        const bool maxed = data.UpgradeRevenueLevel >= revenue.MaxLevel();
        revenueRow->SetMaxed(maxed);
        if (maxed) {
            revenueRow->SetResourceIcon("");
            revenueRow->SetUpgradeCost("MAX");
            // The block that holds a level starts just after it at a block's end (level 100 is in 101-150), so a
            // maxed bar shows the block that the last level closes instead of one it never enters.
            const int last = std::max(revenue.MaxLevel(), 1);
            // With a cap of 100 the block is looked up for level 99, and the bar ends at 100. A
            // cap of 0 is raised to 1 first, so the lookup does not go below level 0.
            revenueRow->SetProgressMaxed(game::production::UpgradeRevenueConfig::GetMinMax(last - 1).first, last);
        } else {
            revenueRow->SetUpgradeCost(_format->FormatBigNum(revenue.GetCost(), 1));
            revenueRow->SetUpgradeIcon(revenue.Icon());
            const auto [min, max] = revenue.GetMinMax();
            // The range goes in before the level, so that the level is set on the bar of its own
            // block and not on the previous one.
            revenueRow->SetProgressMinMaxLvl(min, max);
            revenueRow->SetCurrentLvl(data.UpgradeRevenueLevel);
        }
    }
}

// Can be run repeatedly and with nothing shown, since empty fields are skipped. `_shown` itself is
// kept, and the caller replaces it if another building follows.
void DownTabContainerService::TeardownBuilding() {
    // Conditions go before the rows, so that none of them still drives a button while its row is
    // being removed. The loop takes the fields' addresses in order to empty the fields themselves
    // and not copies.
    for (auto* condition : {&_sequenceLogicUpgrade, &_sequenceLogicSpeed}) {
        if (*condition) {
            (*condition)->Dispose();
            condition->reset();
        }
    }
    _revenueCost.reset();
    _revenueLevel.reset();
    _speedCost.reset();
    _speedLevel.reset();
    if (auto* rows = _layout.UpgradesContainer()) {
        rows->ClearContainer();
    }
    _upgradeWithProgressLayout = nullptr;
    _upgradeLayout = nullptr;
    if (_shown) {
        _shown->RemoveOnLevelChangeListener(*this);
    }
}

void DownTabContainerService::OnCloseWindow() {
    if (_closed) {
        return;
    }
    // Set before the teardown, so that a second signal arriving during it returns at once.
    _closed = true;
    TeardownBuilding();
    // A window opened later, perhaps for the building beneath, must not fill a panel that is being
    // destroyed.
    _commonUIService.OnBuildingWindowOpened.Unsubscribe(*this);
    if (auto* left = _layout.LeftScrollButton()) {
        left->RemoveAllListeners();
    }
    if (auto* right = _layout.RightScrollButton()) {
        right->RemoveAllListeners();
    }
}

}  // namespace screens::building
