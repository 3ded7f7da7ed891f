/*
 * Drives two panels of a running party from its progress, its orders and the warehouse stock. Each
 * Initialize replaces _cycle, the owner of the subscriptions, then stores the new sources,
 * subscribes to them and draws the present state once by hand. After that the panels change only
 * through events: stage changes, timer updates and stock updates. _warehouse is stored after
 * _orders and _progress, so the methods that test it for null can use the other two unchecked.
 */
#include "screens/winery/WineryPanels.h"

#include "core/formatting/DoubleExtensions.h"

namespace screens::winery {

void WineryInProgressViewModel::Initialize(game::winery::PartyProgress& progress,
                                           game::winery::WineryWarehouseService& warehouse,
                                           game::winery::WineryPartyOrders& orders) {
    _cycle = std::make_unique<engine::Owner>();  // what followed the previous cycle ends here
    if (auto* bar = _layout.ProgressBarView.Get()) {
        // The maximum comes first and the value second, so this empties the bar, 0 of 1, before
        // the new cycle's values arrive.
        bar->SetProgressValueInner(1, 0, core::widgets::TextType::Percentage);
        bar->SetProgressValueOuter(1, 0, core::widgets::TextType::Percentage);
    }
    _progress = &progress;
    _orders = &orders;
    OnChangeIndexStage(progress.GetIndexStage());
    progress.OnChangeIndexStage.Subscribe(*_cycle, [this](int index) { OnChangeIndexStage(index); });
    progress.UpdateTimer().OnUpdate.Subscribe(
        *_cycle, [this](const game::winery::StageTimerData& data) { OnUpdateTimer(data); });
    _warehouse = &warehouse;
    warehouse.OnUpdate.Subscribe(*_cycle, [this] { UpdateInnerProgress(); });
    // The events report later changes, so the goods and the time are drawn once here.
    UpdateInnerProgress();
    OnUpdateTimer(progress.UpdateTimer().Get());
}

// The index counts from zero while the panel counts from one: index 0 reads "1".
void WineryInProgressViewModel::OnChangeIndexStage(int index) {
    if (_layout.TextStage) {
        _layout.TextStage->SetText(std::to_string(index + 1));
    }
}

void WineryInProgressViewModel::UpdateInnerProgress() {
    // Stock updates can arrive before the warehouse is initialised; the bar then keeps its value
    // until a later update.
    if (_warehouse == nullptr || !_warehouse->IsInit() || !_layout.ProgressBarView) {
        return;
    }
    // The need is the maximum: 12 counted goods out of 30 fill 40 percent.
    _layout.ProgressBarView->SetProgressValueInner(static_cast<float>(_orders->NeedResourcesCount()),
                                                   static_cast<float>(_warehouse->GetSumClamped(*_orders)),
                                                   core::widgets::TextType::Percentage);
}

void WineryInProgressViewModel::OnUpdateTimer(const game::winery::StageTimerData& data) {
    if (_layout.TextTime) {
        _layout.TextTime->SetText(core::formatting::DoubleExtensions::FormatToDDHHMM(data.LeftTime));
    }
    if (_layout.ProgressBarView && _progress != nullptr) {
        // GetProgress is a share of the whole, so the maximum is 1.
        _layout.ProgressBarView->SetProgressValueOuter(1, _progress->GetProgress(),
                                                       core::widgets::TextType::Percentage);
    }
}

void WineryContinueViewModel::Initialize(game::winery::PartyProgress& progress,
                                         game::winery::WineryWarehouseService& warehouse,
                                         game::winery::WineryPartyOrders& orders) {
    // Ends the previous cycle's subscriptions before the pointers move on; otherwise every stock
    // update would be handled once more per cycle.
    _cycle = std::make_unique<engine::Owner>();
    _progress = &progress;
    _orders = &orders;
    progress.InProcessEvent().OnUpdate.Subscribe(*_cycle, [this](const bool&) { UpdateInteract(); });
    progress.OnChangeIndexStage.Subscribe(*_cycle, [this](int) { UpdateInteract(); });
    if (auto* button = _layout.ButtonContinue.Get()) {
        // Clears the button first, so that one press asks for one next stage, however many cycles
        // have been set up.
        button->RemoveAllListeners();
        button->AddOnClickListener(*_cycle, [this] { OnContinueClick(); });
    }
    _warehouse = &warehouse;
    // Stock changes affect both the button's state and the count; progress changes affect only the
    // state.
    warehouse.OnUpdate.Subscribe(*_cycle, [this] {
        UpdateInteract();
        UpdateButtonText();
    });
    UpdateInteract();
    UpdateButtonText();
    if (progress.GetStatus() == game::winery::PartyStatus::WaitContinue) {
        UpdateInteract();
    }
}

// Needs Initialize to have run, as _progress is null before it; the click listener is added after
// _progress is set.
void WineryContinueViewModel::OnContinueClick() { _progress->NextStage(); }

void WineryContinueViewModel::UpdateInteract() {
    if (_warehouse == nullptr || !_warehouse->IsInit() || !_layout.ButtonContinue) {
        return;
    }
    const int need = _orders->NeedResourcesCount();
    // The division comes first and rounds down: with a need of 32 at index 1, 32 / 3 gives 10, and
    // 10 * 2 gives a threshold of 20.
    const int threshold = need / 3 * (_progress->GetIndexStage() + 1);
    _layout.ButtonContinue->SetInteractable(_warehouse->GetSumClamped(*_orders) >= threshold);
}

void WineryContinueViewModel::UpdateButtonText() {
    if (_warehouse == nullptr || !_warehouse->IsInit()) {
        return;
    }
    const auto barrels = _warehouse->GetActualResource();
    if (_layout.BarrelImage) {
        _layout.BarrelImage->SetSprite(barrels.first->GetSprite());
    }
    if (_layout.BarrelCount) {
        // The stock is shown in full and the third is rounded down: 4 barrels against an order of
        // 10 read "4/3".
        _layout.BarrelCount->SetText(std::to_string(barrels.second) + "/" +
                                     std::to_string(_orders->CurrentOrder().Barrels / 3));
    }
}

}  // namespace screens::winery
