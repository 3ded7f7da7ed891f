#pragma once

#include <memory>

#include "game/winery/WineryModel.h"
#include "screens/winery/WineryLayouts.h"

namespace screens::winery {

/// The running-stage panel: the stage number, the time left, the share of the party's time passed (outer bar) and
/// the share of the goods in the bar (inner bar).
class WineryInProgressViewModel : public engine::Owner {
public:
    explicit WineryInProgressViewModel(WineryProgressLayout& layout) : _layout(layout) {}

    void Initialize(game::winery::PartyProgress& progress, game::winery::WineryWarehouseService& warehouse,
                    game::winery::WineryPartyOrders& orders);
    void OnChangeIndexStage(int index);
    void UpdateInnerProgress();
    void OnUpdateTimer(const game::winery::StageTimerData& data);

private:
    WineryProgressLayout& _layout;
    game::winery::PartyProgress* _progress = nullptr;
    game::winery::WineryWarehouseService* _warehouse = nullptr;
    game::winery::WineryPartyOrders* _orders = nullptr;
    std::unique_ptr<engine::Owner> _cycle;
};

/// The Continue panel: Continue may be pressed once the bar holds a third of the party's goods for each stage up to
/// the next, counting each kind only up to its need; it shows the bar's barrels against a third of the barrels.
class WineryContinueViewModel : public engine::Owner {
public:
    explicit WineryContinueViewModel(WineryContinueLayout& layout) : _layout(layout) {}

    void Initialize(game::winery::PartyProgress& progress, game::winery::WineryWarehouseService& warehouse,
                    game::winery::WineryPartyOrders& orders);
    void OnContinueClick();
    void UpdateInteract();
    void UpdateButtonText();

private:
    WineryContinueLayout& _layout;
    game::winery::PartyProgress* _progress = nullptr;
    game::winery::WineryWarehouseService* _warehouse = nullptr;
    game::winery::WineryPartyOrders* _orders = nullptr;
    std::unique_ptr<engine::Owner> _cycle;
};

}  // namespace screens::winery
