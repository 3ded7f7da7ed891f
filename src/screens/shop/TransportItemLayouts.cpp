/*
 * Fills the transport rows from their model and lets upgrade rows spend soft currency on a level.
 * Inject supplies the services, then Initialize stores the model, subscribes to its changes and
 * does the first fill, so Inject has to come first for upgrade rows. A click runs Buy, which pays
 * and sets the level; the model's level event then brings the row up to date through
 * OnLevelChange. The subclasses supply the labels and the payment tags.
 */
#include "screens/shop/TransportItemLayouts.h"

#include <fmt/format.h>

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "game/wallet/ResourceIDs.h"

namespace screens::shop {

namespace {

std::string SpeedText(float speed, const core::formatting::DoubleExtensions& format) {
    return format.FormatGeneral(speed);
}

// Values 3 and 10 give "3/10".
std::string OutOf(int value, int most) { return fmt::format("{}/{}", value, most); }

// A label that is not set is skipped, so a row can be filled without having every text.
void SetText(const engine::Ref<engine::ui::Text>& label, std::string text) {
    if (engine::ui::Text* shown = label.Get()) {
        shown->SetText(std::move(text));
    }
}

}  // namespace

core::widgets::ButtonLayout* TransportItemLayout::FirstButton() const {
    return Object().GetComponentInChildren<core::widgets::ButtonLayout>(true);
}

bool TransportItemLayout::AddOnClickListener(std::function<void()> listener) {
    core::widgets::ButtonLayout* button = FirstButton();
    if (button == nullptr) {
        return false;
    }
    // The row is passed along as the listener's owner, while the button may sit on a child object.
    button->AddOnClickListener(*this, std::move(listener));
    return true;
}

void TruckInfoLayout::Describe(engine::Fields& f) {
    f("speedText", speedText);
    f("capacityText", capacityText);
}

void TruckInfoLayout::Initialize(game::transport::TransportSystemModel& model) {
    _model = &model;
    _model->OnLevelChange().Subscribe(*this, [this](int) { Refresh(); });
    // The manager's level changes the speed and the load without a level of the trucks.
    _model->OnValuesChange().Subscribe(*this, [this] { Refresh(); });
    // The subscriptions cover later changes; this call shows the values the model has already.
    Refresh();
}

void TruckInfoLayout::Refresh() {
    SetText(speedText, SpeedText(_model->Speed(), *_format));
    SetText(capacityText, OutOf(_model->Capacity(), _model->MaxCapacity()));
}

// The wallet and the logic factory are resolved as required, the format is optional. When the
// container has none, _format points at this row's own member, so it is set either way; before
// this call it is null and Format() must not be used.
void TransportUpgradeLayout::Inject(engine::Container& container) {
    _wallet = &container.Resolve<game::wallet::PlayerResourcesModel>();
    _unitLogicFactory = &container.Resolve<game::conditions::UnitLogicFactory>();
    const auto* format = container.TryResolve<core::formatting::DoubleExtensions>();
    _format = format ? format : &_ownFormat;
}

void TransportUpgradeLayout::Initialize(game::transport::TransportSystemModel& model) {
    _model = &model;
    _model->OnLevelChange().Subscribe(*this, [this](int) { OnLevelChange(); });
    _model->OnValuesChange().Subscribe(*this, [this] { RefreshLabels(); });
    _checker = _unitLogicFactory->CreateCheckerResource(game::wallet::ResourceIDs::Soft, _model->Cost());
    _sequenceLogic = std::make_shared<core::conditions::SequenceLogic>();
    _sequenceLogic->Add(_checker);
    // Subscribed before the first Check, so a change raised by that call already reaches the
    // button.
    _sequenceLogic->OnChangeAvailable.Subscribe(*this, [this](bool available) {
        if (core::widgets::ButtonLayout* button = _buttonLayout.Get()) {
            button->SetInteractable(available);
        }
    });
    _sequenceLogic->Check(true);
    // Run once by hand to put the button, the image and the labels into their starting state, as
    // no level event has been raised for this row yet.
    OnLevelChange();
    AddOnClickListener([this] { Buy(); });
}

void TransportUpgradeLayout::OnLevelChange() {
    // With a top level of 5, level 4 keeps the button shown, while 5 or more swaps it for the
    // image.
    const bool complete = _model->Level() >= _model->MaxLevel();
    if (_checker) {
        // The checker was created with the price of an earlier level; without this the button
        // would go on answering to that old threshold.
        _checker->SetNewValue(_model->Cost());
    }
    if (core::widgets::ButtonLayout* button = _buttonLayout.Get()) {
        button->SetSceneObjectActive(!complete);
    }
    if (engine::ui::Graphic* image = _completeImage.Get()) {
        image->Object().SetActive(complete);
    }
    RefreshLabels();
}

// Tests the level and the balance itself, so a call that does not come from the button is held to
// the same conditions.
void TransportUpgradeLayout::Buy() {
    if (_model == nullptr || _model->Level() >= _model->MaxLevel()) {
        return;
    }
    // Read once, so the amount compared and the amount paid are the same. At a cost of 100 a
    // balance of 100 is enough and 99 is not.
    const double cost = _model->Cost();
    if (_wallet->GetSlotData(game::wallet::ResourceIDs::Soft).Value() < cost) {
        return;
    }
    // The level rises only after the payment has succeeded.
    if (!_wallet->Substract(game::wallet::ResourceIDs::Soft, cost, PaymentSource(), PaymentReason())) {
        return;
    }
    _model->SetLevel(_model->Level() + 1);
}

void TransportUpgradeLayout::ReleaseCondition() {
    // The sequence is disposed before the checker it was given is let go. Both pointers end up
    // null, so a second call does nothing and OnLevelChange skips the checker.
    if (_sequenceLogic) {
        _sequenceLogic->Dispose();
        _sequenceLogic.reset();
    }
    _checker.reset();
}

void TransportUpgradeLayout::OnDestroy() {
    ReleaseCondition();
    Layout::OnDestroy();
}

void TruckUpgradeLayout::Describe(engine::Fields& f) {
    f("costText", costText);
    f("quantityText", quantityText);
    // This base field is bound as "buttonLayout" here but as "_buttonLayout" in
    // LoaderUpgradeLayout, and the image differs likewise, so the two bindings cannot be merged
    // into the base class under one name.
    f("buttonLayout", _buttonLayout);
    f("completeImage", _completeImage);
}

void TruckUpgradeLayout::RefreshLabels() {
    SetText(costText, Format().FormatBigNum(_model->Cost(), 1));
    SetText(quantityText, OutOf(_model->Quantity(), _model->MaxQuantity()));
}

void LoaderUpgradeLayout::Describe(engine::Fields& f) {
    f("speedText", speedText);
    f("capacityText", capacityText);
    f("_costText", _costText);
    f("_buttonLayout", _buttonLayout);
    f("_completeImage", _completeImage);
}

void LoaderUpgradeLayout::RefreshLabels() {
    SetText(speedText, SpeedText(_model->Speed(), Format()));
    SetText(capacityText, OutOf(_model->Capacity(), _model->MaxCapacity()));
    SetText(_costText, Format().FormatBigNum(_model->Cost(), 1));
}

}  // namespace screens::shop
