/*
 * Two sources decide whether the build button shows: the check on the player's money and the
 * building's stored data. A report from either leads to Wanted, and ShowWorldUi applies its answer
 * to the canvas and the layout together. Initialize connects both sources; until it has run there
 * is no check, so Wanted stays false.
 */
#include "screens/world/WorldUiService.h"

#include <algorithm>
#include <stdexcept>

#include "core/formatting/DoubleExtensions.h"
#include "core/widgets/ButtonVariants.h"
#include "engine/scene/SceneObject.h"
#include "game/production/buildings/BuildingTrigger.h"
#include "screens/windows/CommonUIService.h"

namespace screens::world {

WorldUiService::WorldUiService(WorldUiLayout& worldUiLayout, WorldUi& worldUi,
                               game::production::ProductionModel& productionModel,
                               core::storage::IDataStorageService& dataStorageService,
                               game::conditions::UnitLogicFactory& unitLogicFactory,
                               windows::CommonUIServiceContainer& commonUIServiceContainer,
                               engine::Container& container)
    : _worldUiLayout(worldUiLayout),
      _worldUi(worldUi),
      _productionModel(productionModel),
      _dataStorageService(dataStorageService),
      _unitLogicFactory(unitLogicFactory),
      _commonUIServiceContainer(commonUIServiceContainer),
      _format(&core::formatting::BoundFormat(container)) {
    // Hidden from construction on, so the button cannot show before the first check.
    ShowWorldUi(false);
}

WorldUiService::~WorldUiService() {
    if (_sequenceLogicUpgrade) {
        _sequenceLogicUpgrade->Dispose();
    }
}

void WorldUiService::Initialize() {
    // The cost is read once, and both the check and the label use this figure.
    const double price = _productionModel.Upgrades.GetBuyCost();
    _sequenceLogicUpgrade = std::make_shared<core::conditions::SequenceLogic>();
    _sequenceLogicUpgrade->Add(_unitLogicFactory.CreateCheckerResource(SoftId, price));
    // Subscribed before the first Check, so that a change it reports already reaches
    // OnChangeAvailable.
    _sequenceLogicUpgrade->OnChangeAvailable.Subscribe(*this, [this](bool available) { OnChangeAvailable(available); });
    _sequenceLogicUpgrade->Check(true);

    if (auto* priced = dynamic_cast<core::widgets::ButtonWithResource*>(_worldUiLayout.BuildButton())) {
        priced->SetTextCost(price > 0 ? _format->FormatBigNum(price, 1) : "Free");
    }
    _worldUiLayout.AddButtonListener([this] { OpenWindow(); });
    _dataStorageService.AddUpdateDataListenerWithUpdateData<game::production::ProductionData>(
        *this, _productionModel.GetKey(), &WorldUiService::OnUpdateData);
}

// An unlocked building at level 0 qualifies while the check passes; at level 1 it no longer does,
// however much money there is.
bool WorldUiService::Wanted(const game::production::ProductionData& data) const {
    return data.IsUnlocked && data.CurrentLevel == 0 && _sequenceLogicUpgrade && _sequenceLogicUpgrade->IsAvailable();
}

// The reported flag is ignored because money alone is not enough: Wanted reads the check again
// along with the level and the unlock state.
void WorldUiService::OnChangeAvailable(bool) {
    ShowWorldUi(Wanted(*_productionModel.GetData()));
    core::widgets::ButtonLayout* button = _worldUiLayout.BuildButton();
    if (button == nullptr) {
        throw std::runtime_error(_worldUiLayout.Object().Name());
    }
    auto& list = button->InvokableList;
    // This runs on each reported change, so the check is added only when the button's list does
    // not hold it yet.
    if (std::find(list.begin(), list.end(), _sequenceLogicUpgrade) == list.end()) {
        list.push_back(_sequenceLogicUpgrade);
    }
}

void WorldUiService::OnUpdateData(const std::shared_ptr<game::production::ProductionData>& data) {
    ShowWorldUi(data && Wanted(*data));
}

void WorldUiService::ShowWorldUi(bool show) {
    _shown = show;
    _worldUi.Object().SetActive(show);
    _worldUiLayout.Object().SetActive(show);
}

void WorldUiService::OpenWindow() {
    game::production::buildings::BuildingTrigger* trigger = _productionModel.BuildingTrigger.Get();
    if (trigger == nullptr) {
        return;
    }
    windows::CommonUIService* windowService = _commonUIServiceContainer.GetItem().Get();
    if (windowService != nullptr) {
        windowService->OpenWindowOnTap(trigger->Object());
    }
}

}  // namespace screens::world
