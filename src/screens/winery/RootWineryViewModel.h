#pragma once

#include <memory>

#include "core/conditions/SequenceLogic.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "game/ads/CommandAds.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/orders/OrderCustomers.h"
#include "game/winery/WineryModel.h"
#include "screens/winery/WineryCarousel.h"
#include "screens/winery/WineryPanels.h"

namespace screens::winery {

/// Runs the party window over the whole cycle: the view of each status, the stage timer's price of a skip, the
/// advert and gem skips, the refresh advert, and Take. Advert rewards are checked against the party as it stands
/// when they arrive: a skip applies only to the stage it was asked for while that stage still runs, and new offers
/// replace only offers still waiting for a pick.
class RootWineryViewModel : public engine::Owner {
public:
    static constexpr double SkipSeconds = 300;
    static constexpr double GemsThreshold = 100;
    static constexpr const char* SkipPlacement = "winehouse_skip";
    static constexpr const char* RefreshPlacement = "winehouse_ref";

    ENGINE_INJECT(RootWineryViewModel(
        WineryOrderWindow& window, game::winery::WineryModel& model, game::ads::CommandAdsFactory& ads,
        game::conditions::UnitLogicFactory& unitLogicFactory, game::wallet::PlayerResourcesModel& wallet,
        const game::orders::WineryOrderSkipConfig& skipConfig, const game::orders::WineCharacterConfigSo& guests));
    ~RootWineryViewModel();

    void StartWineryCycle();
    void StartNewWineryCycle();
    void OnUpdateTime(const game::winery::StageTimerData& data);
    double GetCostSkip() const;
    void OnSkip();
    void OnSkipWithAds();
    void OnRefresh();
    void OnComplete();
    void OnChangePartyStatus(game::winery::PartyStatus status);

private:
    WineryOrderWindow& _window;
    game::winery::WineryModel& _model;
    WineryControlDeskViewModel _controlDesk;
    WineryInProgressViewModel _inProgress;
    WineryContinueViewModel _continue;
    game::ads::CommandAdsFactory& _ads;
    game::wallet::PlayerResourcesModel& _wallet;
    const game::orders::WineryOrderSkipConfig& _skipConfig;
    core::conditions::SequenceLogic _gemsSkip;
    std::shared_ptr<game::conditions::CheckingForResource> _gemsChecker;
    std::unique_ptr<engine::Owner> _cycle;
    int _cycleNumber = 0;
    double _leftTimeCooldown = 0;
};

/// Binds the party window it stands on and its root view model, built at once.
class WineryViewModelInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_window", _window); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<WineryOrderWindow> _window;
};

}  // namespace screens::winery
