/*
 * Fills the hire and train rows of the workers tab from a worker model. Each SetNewData works out
 * whether the kind has reached its cap and hands price and cap to ShowPrice, which sets the
 * currency icon and passes the formatted number on to SetTextCost, where the button switches
 * between price and maximum. Buttons and labels are tested before use, so a row may lack them.
 */
#include "screens/vineyard/WorkerRows.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"

namespace screens::vineyard {

void WorkerLayout::SetTextCost(const std::string& value, bool max) {
    if (!_button) {
        return;
    }
    _button->SetTextCost(max ? std::string("MAX") : value);
    _button->SetActiveImageResource(!max);
    // Below the maximum the interactable state is left as it was; turning the button back on is up
    // to SetInteractable.
    if (max) {
        _button->SetInteractable(false);
    }
    // The button's own "MAX" badge covers it, so that a full row does not read as one the player cannot pay for.
    for (engine::Transform* child : _button->Object().GetTransform().Children()) {
        if (child->Object().Name() == "Max") {
            child->Object().SetActive(max);
        }
    }
}

void WorkerLayout::AddOnClickListener(const engine::Owner& owner, std::function<void()> callback) {
    if (_button) {
        _button->AddOnClickListener(owner, std::move(callback));
    }
}

void WorkerLayout::SetInteractable(bool interactable) {
    if (_button) {
        _button->SetInteractable(interactable);
    }
}

void WorkerLayout::ShowPrice(const game::vineyard::Toll& price, bool max,
                             const core::formatting::DoubleExtensions& format) {
    if (_button && price.Resource) {
        _button->SetResourceIcon(price.Resource->GetSprite());
    }
    SetTextCost(format.FormatBigNum(price.Value, 1), max);
}

void HireWorkerLayout::SetNewData(game::vineyard::WorkerModel& model,
                                  const core::formatting::DoubleExtensions& format) {
    const int amount = model.Amount();
    // With 3 of 15 hired the price is shown; at 15 of 15 the test holds and the button reads
    // "MAX".
    ShowPrice(model.GetHireCost(), amount >= model.GetMaxAmount(), format);
    if (_amount) {
        _amount->SetText(std::to_string(amount) + "/" + std::to_string(model.GetMaxAmount()));
    }
}

void TrainWorkerLayout::SetNewData(game::vineyard::WorkerModel& model,
                                   const core::formatting::DoubleExtensions& format) {
    ShowPrice(model.GetUpgradeCost(), model.Level >= model.MaxLevel(), format);
    if (_income) {
        _income->SetText(format.FormatBigNum(model.GetIncome().Value, 1) + "/min");
    }
    if (_speed) {
        _speed->SetText(format.FormatBigNum(model.WorkSpeed(), 1) + "s");
    }
}

}  // namespace screens::vineyard
