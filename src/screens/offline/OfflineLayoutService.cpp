/*
 * Fills the offline-income window and decides, once at construction, which action each button
 * carries. The constructor reads the revenue, prices and wallet, then attaches one handler to each
 * button present. The handlers that collect meet in Collect, after an advert or a charge where one
 * is due; it credits the revenue, closes the window and tells the offline service. The installer
 * binds the layout and this service.
 */
#include "screens/offline/OfflineLayoutService.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/scene/ScenePath.h"
#include "screens/offline/OfflineWindowFactory.h"
#include "screens/windows/CommonUIService.h"

namespace screens::offline {

namespace {

// Clamps before the cast, because converting a double beyond the range of int is undefined:
// 3000000000 seconds gives 2147483647.
int WholeSeconds(double seconds) { return static_cast<int>(std::clamp<double>(seconds, INT32_MIN, INT32_MAX)); }

}  // namespace

OfflineLayoutService::OfflineLayoutService(windows::CommonUIServiceContainer& windowService,
                                           OfflineLayout& offlineLayout,
                                           game::wallet::PlayerResourcesModel& playerResourcesModel,
                                           game::ads::CommandAdsFactory& commandAdsFactory,
                                           game::offline::OfflineDiContainer& offlineDiContainer,
                                           OfflineWindowFactory& window)
    : _windowService(windowService),
      _offlineLayout(offlineLayout),
      _playerResourcesModel(playerResourcesModel),
      _commandAdsFactory(commandAdsFactory),
      _offlineTimeLimitService(offlineDiContainer.GetOfflineTimeLimitService()),
      _offlineService(offlineDiContainer.GetOfflineService()),
      _window(window) {
    _offlineLayout.SetOfflineTime(_offlineService.OfflineTimeInSeconds());
    _offlineLayout.SetRevenueValue(_offlineService.GetOfflineRevenue());

    if (core::widgets::ButtonWithResource* hard = _offlineLayout.ContinueHardBtn()) {
        const core::resources::IResourceConfig* increase = _offlineService.IncreaseResource();
        if (increase != nullptr) {
            _offlineLayout.SetIncreaseRevenueResource(*increase, _offlineService.IncreaseResourceValue());
        }
        // The wallet as it stands now fixes the button's role: at a price of 50, holding 50
        // collects and holding 49 leads to the store. Without an increase resource the button
        // leads to the store too.
        if (increase != nullptr &&
            _offlineService.IncreaseResourceValue() <= _playerResourcesModel.GetSlotData(*increase).Value()) {
            hard->SetInteractable(true);
            hard->AddOnClickListener(*this, [this] { CollectByIncreaseResource(); });
        } else {
            // Grey with a pink price, yet it answers: a wallet short of the price is sent to the store.
            hard->GetInteractableElements().SetDisable();
            hard->AddOnClickListener(*this, [this] { OpenStore(); });
        }
    }

    if (core::widgets::ButtonWithResource* ads = _offlineLayout.ContinueAdsBtn()) {
        const core::resources::IResourceConfig* skip = _offlineService.SkipResource();
        // A missing skip resource counts as zero held. The null test below is still needed, since
        // zero held would satisfy a price of zero.
        const double total = skip != nullptr ? _playerResourcesModel.GetSlotData(*skip).Value() : 0;
        if (skip != nullptr && total >= _offlineService.SkipAdsResourceValue()) {
            _offlineLayout.SetSkipResource(*skip, _offlineService.SkipAdsResourceValue(), total);
            ads->AddOnClickListener(*this, [this] { CollectBySkipResource(); });
        } else {
            // The price label is not written on this path, so the button keeps the one it came
            // with.
            ads->AddOnClickListener(*this, [this] { CollectByAdvert(); });
        }
    }

    if (core::widgets::ButtonLayout* plain = _offlineLayout.ContinueBtn()) {
        plain->AddOnClickListener(*this, [this] { Collect(1); });
    }

    const int limit = WholeSeconds(_offlineTimeLimitService.GetOfflineTimeLimitSeconds());
    // Whole division drops a part hour: 9000 seconds is shown as 2.
    _offlineLayout.SetOfflineLimitInHours(limit / 3600);
    const int away = WholeSeconds(_offlineService.OfflineTimeInSeconds());
    // The second bar gets the smaller of absence and limit: 10000 seconds away under a limit of
    // 7200 gives 7200, while 3000 away gives 3000.
    _offlineLayout.InitProgressTime(away, std::min(away, limit), _offlineTimeLimitService.GetMaxOfflineTimeSeconds());
}

void OfflineLayoutService::CollectByAdvert() {
    const game::ads::AdUnitPlace place(AdvertPlacement);
    // The advert may end after the window has gone, so the callback carries a weak handle to this
    // object's life and tests it before using any member.
    std::weak_ptr<engine::Life> life = GetLife();
    _commandAdsFactory.ShowReward(place)->Execute([this, life](bool success) {
        const auto alive = life.lock();
        // A lapsed handle, a cleared alive flag or an unsuccessful advert ends the callback with
        // nothing collected.
        if (alive && alive->alive && success) {
            Collect(2);
        }
    });
}

void OfflineLayoutService::CollectBySkipResource() {
    const core::resources::IResourceConfig* skip = _offlineService.SkipResource();
    // The order of the tests matters: Paid is asked before Substract, so a tap after the payment
    // does not charge the wallet for revenue that can no longer be collected. A refused charge
    // leaves the window open.
    if (skip == nullptr || _offlineService.Paid() ||
        !_playerResourcesModel.Substract(*skip, _offlineService.SkipAdsResourceValue(),
                                         game::offline::OfflineService::Source, "tickets-skip")) {
        return;
    }
    Collect(3);
}

void OfflineLayoutService::CollectByIncreaseResource() {
    const core::resources::IResourceConfig* increase = _offlineService.IncreaseResource();
    // Substract has the last word here, since the balance may have changed after the constructor
    // compared it with the price.
    if (increase == nullptr || _offlineService.Paid() ||
        !_playerResourcesModel.Substract(*increase, _offlineService.IncreaseResourceValue(),
                                         game::offline::OfflineService::Source, "x3-income")) {
        return;
    }
    Collect(3);
}

void OfflineLayoutService::Collect(double multiplier) {
    // A refused payment returns before the close, so the window stays as it was.
    if (!_offlineService.AddRevenue(multiplier)) {
        return;
    }
    // Closing destroys the layout, and this service with it: nothing may follow.
    game::offline::OfflineService& service = _offlineService;
    _window.Close();
    // Called through the local reference, because the member belongs to an object that Close has
    // destroyed.
    service.CloseOfflineWindow();
}

void OfflineLayoutService::OpenStore() {
    // With no window service in the container, the tap does nothing.
    if (windows::CommonUIService* service = _windowService.GetItem().Get()) {
        service->OpenWindowFor(windows::MainButton::Store);
    }
}

void OfflineLayoutInstaller::InstallBindings(engine::Container& container) {
    // Checked first because the binding below dereferences the layout; the scene path in the error
    // tells which object lacks it.
    if (!_layout) {
        throw engine::InjectionError("OfflineLayoutInstaller on " + engine::ScenePath(Object()) + " needs its layout");
    }
    container.Bind<OfflineLayout>().FromInstance(*_layout);
    container.Bind<OfflineLayoutService>().NonLazy();
}

}  // namespace screens::offline
