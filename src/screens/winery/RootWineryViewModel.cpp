/*
 * Drives the party window from one party to the next. Each cycle hands the model's current
 * progress and orders to the control desk and the two panels, then follows status and timer events
 * to choose the view and price the skip. Those two subscriptions belong to a per-cycle owner, so
 * replacing it detaches them from the old party. Button taps act on the model at once or through a
 * rewarded advert, and Take or a granted refresh begins the next cycle.
 */
#include "screens/winery/RootWineryViewModel.h"

#include <stdexcept>

#include "engine/runtime/Cast.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace screens::winery {

using game::winery::PartyStatus;

namespace {

// Used in the constructor's initializer list, so a window without a required panel fails before
// any listener is attached. The buttons are optional by contrast, and each is tested before use.
template <class T>
T& Required(const engine::Ref<T>& ref, const char* what) {
    if (!ref) {
        throw std::invalid_argument(std::string("the party window has no ") + what);
    }
    return *ref;
}

}  // namespace

RootWineryViewModel::RootWineryViewModel(WineryOrderWindow& window, game::winery::WineryModel& model,
                                         game::ads::CommandAdsFactory& ads,
                                         game::conditions::UnitLogicFactory& unitLogicFactory,
                                         game::wallet::PlayerResourcesModel& wallet,
                                         const game::orders::WineryOrderSkipConfig& skipConfig,
                                         const game::orders::WineCharacterConfigSo& guests)
    : _window(window),
      _model(model),
      _controlDesk(model, Required(window.characterSwitcher, "customer row"),
                   Required(window.OrderInfoLayout, "offer page"), guests),
      _inProgress(Required(window.WineryProgressLayout, "stage panel")),
      _continue(Required(window.WineryContinueLayout, "Continue panel")),
      _ads(ads),
      _wallet(wallet),
      _skipConfig(skipConfig) {
    _controlDesk.OnRefresh.Subscribe(*this, &RootWineryViewModel::OnRefresh);
    if (window.CompleteButton) {
        window.CompleteButton->AddOnClickListener(*this, [this] { OnComplete(); });
    }
    if (window.SkipPartButton) {
        window.SkipPartButton->AddOnClickListener(*this, [this] { OnSkipWithAds(); });
    }
    if (window.SkipFullButton) {
        window.SkipFullButton->AddOnClickListener(*this, [this] { OnSkip(); });
    }
    _gemsChecker = unitLogicFactory.CreateCheckerResource("resources/hard", GemsThreshold);
    _gemsSkip.Add(_gemsChecker);
    // Subscribed before Check runs, so a change of availability that it announces already reaches
    // the window.
    _gemsSkip.OnChangeAvailable.Subscribe(*this,
                                          [this](bool available) { _window.SetInteractableSkipForGems(available); });
    _gemsSkip.Check(true);
    StartWineryCycle();
}

RootWineryViewModel::~RootWineryViewModel() { _gemsSkip.Dispose(); }

void RootWineryViewModel::StartWineryCycle() {
    // Lets an advert callback tell whether the party it was asked for is still the current one.
    ++_cycleNumber;
    _cycle = std::make_unique<engine::Owner>();  // the old progress's timer and status are no longer heard
    game::winery::PartyProgress& progress = _model.GetPartyProgress();
    progress.UpdateTimer().OnUpdate.Subscribe(*_cycle,
                                              [this](const game::winery::StageTimerData& d) { OnUpdateTime(d); });
    game::winery::WineryPartyOrders& orders = _model.PartyOrders();
    _controlDesk.Initialize(orders);
    _inProgress.Initialize(progress, _model.WarehouseService(), orders);
    _continue.Initialize(progress, _model.WarehouseService(), orders);
    progress.OnChangeStatus.Subscribe(*_cycle, [this](PartyStatus status) { OnChangePartyStatus(status); });
    // Applied by hand once the subscription is in place, so the window gets its view without
    // waiting for a change of status.
    OnChangePartyStatus(progress.GetStatus());
}

void RootWineryViewModel::StartNewWineryCycle() {
    // The old cycle's listeners go first, so none of them runs while the model replaces its
    // orders.
    _cycle.reset();
    _model.CreateNewPartyOrders();
    StartWineryCycle();
}

void RootWineryViewModel::OnChangePartyStatus(PartyStatus status) {
    switch (status) {
        case PartyStatus::SelectNew:
            _window.SetNewOrdersView();
            return;
        case PartyStatus::WaitContinue:
            _window.SetContinueView();
            return;
        case PartyStatus::InWaitForProgress:
            _window.SetWaitForProgressView();
            return;
        case PartyStatus::InProgress:
            _window.SetInProgressView();
            return;
        case PartyStatus::Completed:
            _window.SetCompleteView();
            return;
    }
    // Each case above returns, so this is reached only by a status without a view; a new
    // PartyStatus value needs its own case.
    throw std::out_of_range("no view for party status " + std::to_string(static_cast<int>(status)));
}

void RootWineryViewModel::OnUpdateTime(const game::winery::StageTimerData& data) {
    // Stored before GetCostSkip is called, because the price is worked out from this field. The
    // same price then goes to the window and to the gem checker, which keeps the label and the
    // button's state in step.
    _leftTimeCooldown = data.LeftTime;
    const double price = GetCostSkip();
    _window.SetCostForSkip(price);
    _gemsChecker->SetNewValue(price);
}

// The one source of the price for both the label and the payment. It uses the time left at the
// last timer update, or zero before the first one.
double RootWineryViewModel::GetCostSkip() const {
    return _skipConfig.GetValue(engine::SaturatingCast<int>(_leftTimeCooldown));
}

void RootWineryViewModel::OnSkip() {
    // The stage ends only once its price is paid: a tap that the button let through with too few gems skips nothing.
    if (_wallet.Substract("resources/hard", GetCostSkip(), "winery-service", "hard-skip")) {
        _model.GetPartyProgress().SkipStage();
    }
}

void RootWineryViewModel::OnSkipWithAds() {
    // Cycle and stage are noted before the advert starts, and both are needed. If the skip was
    // asked for in cycle 3 at stage 1 and the reward arrives in cycle 4, also at stage 1, the
    // stage matches but the cycle doesn't, and nothing is skipped.
    const int cycle = _cycleNumber;
    const int stage = _model.GetPartyProgress().GetIndexStage();
    std::weak_ptr<engine::Life> life = GetLife();
    _ads.ShowReward(game::ads::AdUnitPlace(SkipPlacement))->Execute([this, life, cycle, stage](bool success) {
        // The advert may finish after this object is gone, so its life is tested before the
        // callback touches any member. A failed advert leaves by the same return.
        const auto alive = life.lock();
        if (!alive || !alive->alive || !success) {
            return;
        }
        game::winery::PartyProgress& progress = _model.GetPartyProgress();
        if (cycle != _cycleNumber || progress.GetIndexStage() != stage ||
            progress.GetStatus() != PartyStatus::InProgress) {
            return;  // the stage asked for has ended meanwhile: the next one keeps its full time
        }
        progress.SkipTimeInStage(SkipSeconds);
    });
}

void RootWineryViewModel::OnRefresh() {
    // Held weakly for the same reason as in OnSkipWithAds: a pending advert neither keeps this
    // object alive nor calls into it after its end.
    std::weak_ptr<engine::Life> life = GetLife();
    _ads.ShowReward(game::ads::AdUnitPlace(RefreshPlacement))->Execute([this, life](bool success) {
        const auto alive = life.lock();
        if (!alive || !alive->alive || !success) {
            return;
        }
        if (_model.GetPartyProgress().GetStatus() != PartyStatus::SelectNew) {
            return;  // an offer was accepted meanwhile; it is not thrown away
        }
        StartNewWineryCycle();
    });
}

// The reward and the resources are settled against the party that has just finished, so both calls
// must come before StartNewWineryCycle, which replaces its orders.
void RootWineryViewModel::OnComplete() {
    _model.TakeReward();
    _model.WarehouseService().TakeResources(_model.PartyOrders());
    StartNewWineryCycle();
}

void WineryViewModelInstaller::InstallBindings(engine::Container& container) {
    if (!_window) {
        throw engine::InjectionError("WineryViewModelInstaller on " + engine::ScenePath(Object()) +
                                     " needs its window");
    }
    // The view model takes the window as a constructor argument, so the window has to be bound for
    // it to be built.
    container.Bind<WineryOrderWindow>().FromInstance(*_window);
    container.Bind<RootWineryViewModel>().NonLazy();
}

}  // namespace screens::winery
