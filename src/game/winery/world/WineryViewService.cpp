/*
 * Passes changes in the winery's model and availability on to its view. The constructor shows the
 * current state and then relies on events: stage and accepted party come from the present
 * PartyProgress, the building from availability and prestige. Each ProgressRefreshed makes the
 * service follow the model's progress anew.
 */
#include "game/winery/world/WineryViewService.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace game::winery::world {

WineryViewService::WineryViewService(WineryModel& model, WineryView& view, WineryAvailableService& available,
                                     prestige::PrestigeModel& prestige)
    : _model(model), _view(view), _available(available), _prestige(prestige) {
    // The events report only later changes, so the stage already reached is pushed by hand.
    _view.ChangeIndexStage(_model.GetPartyProgress().GetIndexStage());
    _model.ProgressRefreshed.Subscribe(*this, &WineryViewService::OnRefreshOrdersData);
    FollowProgress();
    // Subscribed before the first call, because that call may find the winery available and
    // unsubscribe at once.
    _available.OnChangeAvailable.Subscribe(*this, &WineryViewService::SetAvailableWinery);
    SetAvailableWinery(_available.IsAvailable());
}

void WineryViewService::OnRefreshOrdersData() { FollowProgress(); }

void WineryViewService::FollowProgress() {
    _progressListeners = std::make_unique<engine::Owner>();  // the previous cycle's listeners end here
    PartyProgress& progress = _model.GetPartyProgress();
    progress.AcceptedParty.Subscribe(*_progressListeners,
                                     [this](const WineryPartyData& offer) { _view.SetupParty(offer); });
    progress.OnChangeIndexStage.Subscribe(*_progressListeners, [this](int index) { _view.ChangeIndexStage(index); });
}

void WineryViewService::SetAvailableWinery(bool available) {
    // Opening is one-way: once set, a later report of unavailability cannot bring back the
    // prestige building.
    if (_opened) {
        return;
    }
    if (available) {
        _opened = true;
        _available.OnChangeAvailable.Unsubscribe(*this, &WineryViewService::SetAvailableWinery);
        _view.SetCompleteBuildingState();
        return;
    }
    _view.SetBuildingState(_prestige.GetLevel());
}

void WineryViewInstaller::InstallBindings(engine::Container& container) {
    // Fails here with the component's scene path, before a null view could be dereferenced for the
    // binding.
    if (!_winery) {
        throw engine::InjectionError("WineryViewInstaller on " + engine::ScenePath(Object()) + " needs the bar's view");
    }
    container.Bind<WineryView>().FromInstance(*_winery);
    // The service acts only through its subscriptions, so it has to be built without waiting for
    // someone to ask for it.
    container.Bind<WineryViewService>().NonLazy();
}

}  // namespace game::winery::world
