#pragma once

#include "engine/container/Container.h"
#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "game/ads/CommandAds.h"
#include "game/offline/OfflineBootstraper.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "screens/offline/OfflineLayout.h"
#include "screens/windows/CommonUIServiceContainer.h"

namespace screens::offline {

class OfflineWindowFactory;

/// Sets an offline layout up as it is built and gives its buttons their ways to collect: x1; x2 after the advert
/// at "afk_x2", or x3 for the skip resource when the wallet holds enough of it; x3 for the increase resource, or the
/// store when the wallet lacks it. Every way pays through the offline service, which pays once a launch, then
/// closes the window and lets the start-up go on. A failed or refused advert leaves the window open and unpaid.
class OfflineLayoutService : public engine::Owner {
public:
    static constexpr const char* AdvertPlacement = "afk_x2";

    ENGINE_INJECT(OfflineLayoutService(windows::CommonUIServiceContainer& windowService, OfflineLayout& offlineLayout,
                                       game::wallet::PlayerResourcesModel& playerResourcesModel,
                                       game::ads::CommandAdsFactory& commandAdsFactory,
                                       game::offline::OfflineDiContainer& offlineDiContainer,
                                       OfflineWindowFactory& window));

private:
    void CollectByAdvert();
    void CollectBySkipResource();
    void CollectByIncreaseResource();
    void Collect(double multiplier);
    void OpenStore();

    windows::CommonUIServiceContainer& _windowService;
    OfflineLayout& _offlineLayout;
    game::wallet::PlayerResourcesModel& _playerResourcesModel;
    game::ads::CommandAdsFactory& _commandAdsFactory;
    game::offline::OfflineTimeLimitService& _offlineTimeLimitService;
    game::offline::OfflineService& _offlineService;
    OfflineWindowFactory& _window;
};

/// On the offline window's template: binds its layout and the service that sets it up, built with the layout.
class OfflineLayoutInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_layout", _layout); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<OfflineLayout> _layout;
};

}  // namespace screens::offline
