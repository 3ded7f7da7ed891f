/*
 * Shows one button per banner state and turns a tap in the take state into a Free chest. The view
 * raises events for clicks, enabling and destruction; the logic object listens to them and to the
 * counter, and chooses the state again from the count after a click, an enabling or a counter
 * change. The installer supplies the view to both.
 */
#include "screens/marketing/VipClubBanner.h"

#include "engine/scene/ScenePath.h"

namespace screens::marketing {

// A state is an index into the buttons, so TakeState 1 and EmptyState 2 need a list of at least
// three. Outside the list the result is null, and SetState then leaves every button hidden.
core::widgets::ButtonLayout* VipBannerView::Button(int state) const {
    if (state < 0 || state >= static_cast<int>(_buttons.size())) {
        return nullptr;
    }
    return _buttons[static_cast<std::size_t>(state)].Get();
}

void VipBannerView::SetState(int state) {
    _currentState = state;
    for (const auto& button : _buttons) {
        if (button) {
            button->SetSceneObjectActive(false);
        }
    }
    if (core::widgets::ButtonLayout* shown = Button(state)) {
        shown->SetSceneObjectActive(true);
    }
}

void VipBannerView::Start() {
    if (!_listening) {
        _listening = true;
        for (const auto& button : _buttons) {
            if (button) {
                // The state is read when the tap comes, not when the listener is added, so one
                // handler serves all states.
                button->AddOnClickListener(*this, [this] { Clicked.Raise(_currentState); });
            }
        }
    }
    Enabled.Raise();
}

void VipBannerView::OnDestroy() {
    for (const auto& button : _buttons) {
        if (core::widgets::ButtonLayout* alive = button.Get()) {
            alive->RemoveAllListeners();
        }
    }
    Destroyed.Raise();
}

void VipClubBanner::Initialize() {
    _subscribed = true;
    _lootboxesAmount.Updated().Subscribe(*this, [this] { UpdateViewState(); });
    _view.Destroyed.Subscribe(*this, [this] { Destroy(); });
    _view.Enabled.Subscribe(*this, [this] { UpdateViewState(); });
    _view.Clicked.Subscribe(*this, [this](int state) { HandleClick(state); });
    UpdateViewState();
}

void VipClubBanner::Destroy() {
    // Both the view's Destroyed event and the destructor lead here; after the first call the flag
    // keeps later ones from touching the view or the counter.
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    _lootboxesAmount.Updated().Unsubscribe(*this);
    _view.Destroyed.Unsubscribe(*this);
    _view.Enabled.Unsubscribe(*this);
    _view.Clicked.Unsubscribe(*this);
}

void VipClubBanner::UpdateViewState() {
    _view.SetState(HasLootbox() ? VipBannerView::TakeState : VipBannerView::EmptyState);
}

void VipClubBanner::HandleClick(int state) {
    // The count is read again: a tap in the take state with nothing left opens nothing.
    if (state == VipBannerView::TakeState && HasLootbox()) {
        // The count drops before the chest opens: 1 is already set to 0 when ShowChestOfType is
        // called.
        _lootboxesAmount.SetValue(_lootboxesAmount.GetValue() - 1);
        _lootboxService.ShowChestOfType(game::lootboxes::TypeLootbox::Free);
    }
    UpdateViewState();
}

void VipClubBannerInstaller::InstallBindings(engine::Container& container) {
    if (!_view) {
        throw engine::InjectionError("VipClubBannerInstaller on " + engine::ScenePath(Object()) + " needs its view");
    }
    container.Bind<VipBannerView>().FromInstance(*_view);
    container.Bind<VipClubBanner>().NonLazy();
}

}  // namespace screens::marketing
