#pragma once

#include <memory>

#include "game/orders/OrderCustomers.h"
#include "game/winery/WineryModel.h"
#include "screens/orders/carousel/Adapters.h"
#include "screens/orders/carousel/ControlDeskSwitchableViewModel.h"
#include "screens/orders/carousel/ViewHolders.h"
#include "screens/winery/WineryLayouts.h"

namespace screens::winery {

/// The customer icon row of the offers, with its arrows.
class WineryControlViewHolder : public orders::carousel::ControlViewHolder {
public:
    explicit WineryControlViewHolder(orders::carousel::CharacterSwitcherLayout& layout)
        : ControlViewHolder(layout), Layout(layout) {}

    orders::carousel::CharacterSwitcherLayout& Layout;

protected:
    void OnDispose() override {}
};

/// The icon row's side of the carousel: one customer icon per offer; a tap on an icon picks its offer.
class WineryControlAdapter : public orders::carousel::ControlAdapter<WineryControlViewHolder> {
public:
    WineryControlAdapter(orders::carousel::CharacterSwitcherLayout& layout, game::winery::WineryPartyOrders& orders,
                         const game::orders::CharacterConfigSO& guests)
        : _layout(layout), _orders(orders), _guests(guests) {}

protected:
    std::unique_ptr<WineryControlViewHolder> OnCreateViewHolder() override;
    void OnInitViewHolder(WineryControlViewHolder& holder, int position) override;
    void OnUpdateViewHolder(WineryControlViewHolder& holder, int position) override;
    std::optional<std::vector<bool>> GetBlockedSelector() override;
    int GetItemCount() override { return static_cast<int>(_orders.Orders.size()); }
    void OnDispose() override {}

private:
    void RefreshInteractable(WineryControlViewHolder& holder);

    orders::carousel::CharacterSwitcherLayout& _layout;
    game::winery::WineryPartyOrders& _orders;
    const game::orders::CharacterConfigSO& _guests;
};

/// The offer page's holder; it follows the bar's stock for the offer it shows.
class WineryContentViewHolder : public orders::carousel::ContentViewHolder {
public:
    WineryContentViewHolder(WineryOrderInfoLayout& layout, const game::orders::CharacterConfigSO& guests)
        : Layout(layout), _guests(guests) {}

    void SetOrder(const game::winery::WineryPartyData& offer, game::winery::WineryModel& model);

    WineryOrderInfoLayout& Layout;

protected:
    void OnDispose() override { _stock.reset(); }

private:
    void UpdateStock();

    const game::orders::CharacterConfigSO& _guests;
    game::winery::WineryWarehouseService* _warehouse = nullptr;
    const game::winery::WineryPartyData* _offer = nullptr;
    std::unique_ptr<engine::Owner> _stock;
};

/// The offer page's side of the carousel: shows the offer at the position picked, and turns the page's Accept and
/// Reject into the adapter's own events, which end with the adapter.
class WineryContentAdapter : public orders::carousel::ContentAdapter<WineryContentViewHolder> {
public:
    WineryContentAdapter(WineryOrderInfoLayout& layout, game::winery::WineryPartyOrders& orders,
                         game::winery::WineryModel& model, const game::orders::CharacterConfigSO& guests)
        : _layout(layout), _orders(orders), _model(model), _guests(guests) {}

    int CurrentPosition = 0;
    engine::Event<> OnAccept;
    engine::Event<> OnReject;

protected:
    std::unique_ptr<WineryContentViewHolder> OnCreateViewHolder() override {
        return std::make_unique<WineryContentViewHolder>(_layout, _guests);
    }
    void OnInitViewHolder(WineryContentViewHolder& holder) override;
    void OnUpdateViewHolder(WineryContentViewHolder& holder, int position) override;
    int GetItemCount() override { return static_cast<int>(_orders.Orders.size()); }
    void OnDispose() override;

private:
    WineryOrderInfoLayout& _layout;
    game::winery::WineryPartyOrders& _orders;
    game::winery::WineryModel& _model;
    const game::orders::CharacterConfigSO& _guests;
    std::unique_ptr<engine::Owner> _buttons;
};

/// The offers carousel of the party window: set up anew at every cycle over that cycle's offers, with the saved
/// selection shown and every new selection saved at once. Accept runs the selected offer; Reject and Refresh both
/// ask for new offers.
class WineryControlDeskViewModel : public engine::Owner {
public:
    WineryControlDeskViewModel(game::winery::WineryModel& model, orders::carousel::CharacterSwitcherLayout& switcher,
                               WineryOrderInfoLayout& page, const game::orders::CharacterConfigSO& guests);
    ~WineryControlDeskViewModel();

    void Initialize(game::winery::WineryPartyOrders& orders);
    void Refresh() { OnRefresh.Raise(); }
    void OnClickAccept() { _model.RunParty(); }

    engine::Event<> OnRefresh;

private:
    void DisposeAdapters();

    game::winery::WineryModel& _model;
    orders::carousel::CharacterSwitcherLayout& _switcher;
    WineryOrderInfoLayout& _page;
    const game::orders::CharacterConfigSO& _guests;
    orders::carousel::ControlDeskSwitchableViewModel _carousel;
    std::unique_ptr<WineryControlAdapter> _controlAdapter;
    std::unique_ptr<WineryContentAdapter> _contentAdapter;
};

}  // namespace screens::winery
