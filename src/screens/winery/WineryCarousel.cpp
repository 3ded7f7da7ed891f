/*
 * Presents a party's offers as a row of guest icons beside a page with the selected offer's
 * details. The control desk builds one adapter for each side, joins them through the carousel and
 * writes the chosen position back to the orders. The adapters refer to one party's orders, so
 * Initialize replaces both for each new party. While an offer is shown, its page also listens to
 * the warehouse and refreshes the stock figures.
 */
#include "screens/winery/WineryCarousel.h"

namespace screens::winery {

std::unique_ptr<WineryControlViewHolder> WineryControlAdapter::OnCreateViewHolder() {
    auto holder = std::make_unique<WineryControlViewHolder>(_layout);
    // The layout is not owned by this adapter and may keep the listener after the adapter is
    // replaced, so the click checks the captured life before it uses this.
    _layout.AddButtonClickIcon([this, life = GetLife()](int index) {
        if (life->alive) {
            ForceSetPosition(index);
        }
    });
    return holder;
}

void WineryControlAdapter::OnInitViewHolder(WineryControlViewHolder& holder, int position) {
    const auto& characters = _guests.Characters();
    // The position must be that of an existing offer, as it is used here unchecked. The icon slot
    // and the guest are separate indexes: an offer at position 2 with IndexIcon 5 puts guest 5's
    // icon in slot 2. If either is out of range, the slot keeps its sprite.
    const int index = _orders.Orders[static_cast<std::size_t>(position)].CharacterInfo.IndexIcon;
    if (index >= 0 && index < static_cast<int>(characters.size()) &&
        position < static_cast<int>(holder.Layout.IconCount())) {
        holder.Layout.SetSprite(characters[static_cast<std::size_t>(index)].Icon(), position);
    }
    RefreshInteractable(holder);
}

void WineryControlAdapter::OnUpdateViewHolder(WineryControlViewHolder& holder, int) { RefreshInteractable(holder); }

void WineryControlAdapter::RefreshInteractable(WineryControlViewHolder& holder) {
    const int icons = static_cast<int>(holder.Layout.IconCount());
    // Stops at the shorter of the two lists: with 3 icons and 5 offers, only the first 3 offers
    // are read.
    for (int i = 0; i < icons && i < static_cast<int>(_orders.Orders.size()); ++i) {
        holder.Layout.SetEnabledIconByIndex(!_orders.Orders[static_cast<std::size_t>(i)].IsRejected, i);
    }
}

// Gives one flag per offer, in the same order, with true for a rejected one. Three offers with the
// second rejected give false, true, false.
std::optional<std::vector<bool>> WineryControlAdapter::GetBlockedSelector() {
    std::vector<bool> blocked;
    for (const auto& offer : _orders.Orders) {
        blocked.push_back(offer.IsRejected);
    }
    return blocked;
}

void WineryContentViewHolder::SetOrder(const game::winery::WineryPartyData& offer, game::winery::WineryModel& model) {
    const auto& characters = _guests.Characters();
    const auto& phrases = _guests.Phrases();
    const int body = offer.CharacterInfo.IndexIcon;
    const int phrase = offer.CharacterInfo.IndexPhrase;
    // An index outside its list yields an empty string, so a bad guest or phrase doesn't stop the
    // rest of the offer from being shown.
    Layout.SetCharacter(
        body >= 0 && body < static_cast<int>(characters.size()) ? characters[static_cast<std::size_t>(body)].Body()
                                                                : std::string(),
        phrase >= 0 && phrase < static_cast<int>(phrases.size()) ? phrases[static_cast<std::size_t>(phrase)].Value()
                                                                 : std::string());
    Layout.SetNameEvent(offer.Name);
    Layout.SetMessageEvent(offer.Message);
    Layout.SetTime(offer.LengthInMins);
    Layout.SetReward(offer.RewardSoft, offer.RewardHard);

    _stock = std::make_unique<engine::Owner>();  // the previous offer's stock listener ends here
    _warehouse = &model.WarehouseService();
    // Kept as a pointer for later stock updates, so the offer must stay in place until another
    // SetOrder or the end of this holder.
    _offer = &offer;
    _warehouse->OnUpdate.Subscribe(*_stock, [this] { UpdateStock(); });
    // A warehouse that isn't ready yet is not read; the listener above fills in the figures at its
    // next update.
    if (_warehouse->IsInit()) {
        UpdateStock();
    }
}

// Pairs what the warehouse holds with what the offer needs. It relies on SetOrder having set both
// pointers.
void WineryContentViewHolder::UpdateStock() {
    const auto barrels = _warehouse->GetActualResource();
    Layout.SetBarrel(barrels.first->GetSprite(), barrels.second, _offer->Barrels);
    Layout.SetCheese(_warehouse->GetCheeseResource().second, _offer->Cheese);
    Layout.SetGlasses(_warehouse->GetWineResource().second, _offer->Glasses);
}

void WineryContentAdapter::OnInitViewHolder(WineryContentViewHolder&) {
    // A fresh owner drops the listeners of an earlier call, so repeated initialisation doesn't
    // make one press raise the signal twice.
    _buttons = std::make_unique<engine::Owner>();
    if (_layout.RejectButton) {
        _layout.RejectButton->AddOnClickListener(*_buttons, [this] { OnReject.Raise(); });
    }
    if (_layout.AcceptButton) {
        _layout.AcceptButton->AddOnClickListener(*_buttons, [this] { OnAccept.Raise(); });
    }
}

void WineryContentAdapter::OnUpdateViewHolder(WineryContentViewHolder& holder, int position) {
    CurrentPosition = position;
    if (position >= 0 && position < static_cast<int>(_orders.Orders.size())) {
        holder.SetOrder(_orders.Orders[static_cast<std::size_t>(position)], _model);
    }
}

void WineryContentAdapter::OnDispose() {
    // After any number of cycles one press of Accept accepts once, and one press of Reject asks once.
    _buttons.reset();
    OnAccept.Clear();
    OnReject.Clear();
}

WineryControlDeskViewModel::WineryControlDeskViewModel(game::winery::WineryModel& model,
                                                       orders::carousel::CharacterSwitcherLayout& switcher,
                                                       WineryOrderInfoLayout& page,
                                                       const game::orders::CharacterConfigSO& guests)
    : _model(model), _switcher(switcher), _page(page), _guests(guests) {
    // Attached once, in the constructor, because the page stays the same across parties while the
    // adapters change.
    if (_page.RefreshButton) {
        _page.RefreshButton->AddOnClickListener(*this, [this] { Refresh(); });
    }
}

WineryControlDeskViewModel::~WineryControlDeskViewModel() { DisposeAdapters(); }

void WineryControlDeskViewModel::DisposeAdapters() {
    // The carousel was given references to both adapters, so it lets go of them before they are
    // destroyed.
    _carousel.Dispose();
    _contentAdapter.reset();
    _controlAdapter.reset();
}

void WineryControlDeskViewModel::Initialize(game::winery::WineryPartyOrders& orders) {
    DisposeAdapters();
    _controlAdapter = std::make_unique<WineryControlAdapter>(_switcher, orders, _guests);
    _contentAdapter = std::make_unique<WineryContentAdapter>(_page, orders, _model, _guests);
    // These signals belong to the new adapter, so the subscriptions must be made again for every
    // party.
    _contentAdapter->OnAccept.Subscribe(*this, [this] { OnClickAccept(); });
    _contentAdapter->OnReject.Subscribe(*this, [this] { Refresh(); });
    _carousel.SetControlAdapter(*_controlAdapter);
    _carousel.SetContentAdapter(*_contentAdapter);
    _carousel.SetPosition(orders.SelectedOrderIndex);
    _contentAdapter->NotifyDataUpdate();
    // Subscribed after the first SetPosition, so that call can't write a position back to the
    // orders. The listener holds the orders by reference and is owned by the control adapter, so
    // it ends when the adapter is replaced; the orders must live until then.
    _controlAdapter->OnUpdatePosition().Subscribe(*_controlAdapter,
                                                  [&orders](int position) { orders.SetPosition(position); });
    _controlAdapter->ForceSetPosition(orders.SelectedOrderIndex);
    _carousel.SetPosition(orders.SelectedOrderIndex);
}

}  // namespace screens::winery
