/*
 * Runs two timers over one saved record, one for the campaign's remaining time and one for the
 * chest's cooldown. Initialize rebuilds both from the record; a watched advert replaces the
 * campaign timer and a taken chest replaces the cooldown timer, each saving its new start before
 * the timer runs. Whether the chest can be taken is judged from the record, not from the timers.
 * Redraw brings the attached view, if there is one, in line with both.
 */
#include "game/marketing/MarketingService.h"

#include <algorithm>

#include "engine/container/Container.h"
#include "engine/scene/ScenePath.h"
#include "game/store/PurchaseCommands.h"

namespace game::marketing {

MarketingService::MarketingService(MarketingModel& marketingModel, core::clock::TimeTweenerFactory& timeTweenerFactory,
                                   core::clock::ITimeService& clock, ads::CommandAdsFactory& commandAdsFactory,
                                   lootboxes::LootboxService& lootboxService,
                                   store::PurchaseCommandFactory& purchaseCommandFactory)
    : _marketingModel(marketingModel),
      _timeTweenerFactory(timeTweenerFactory),
      _clock(clock),
      _commandAdsFactory(commandAdsFactory),
      _lootboxService(lootboxService),
      _purchaseCommandFactory(purchaseCommandFactory) {}

// Returns the very pointer it was given when the start stands, so Initialize can tell by comparing
// pointers whether the record needs saving. A start that cannot be read also becomes now.
std::shared_ptr<core::clock::Time> MarketingService::NoLaterThanNow(const std::shared_ptr<core::clock::Time>& start) {
    const core::clock::DateTime now = _clock.Now();
    const std::optional<core::clock::DateTime> read = start->Read();
    if (!read || read->SecondsSince(now) > 0) {
        return std::make_shared<core::clock::Time>(now);
    }
    return start;
}

void MarketingService::Initialize() {
    auto data = _marketingModel.GetData();
    // A stored length beyond the most the campaign can reach (an edited record) counts as that most.
    const float duration = std::clamp(data->Duration, 0.0F, _marketingModel.GetMaxTime());
    if (data->StartTime->IsNull()) {
        StartCampaignTimer(_timeTweenerFactory.CreateFromNow(duration));
    } else {
        auto start = NoLaterThanNow(data->StartTime);
        // Saved only when something was corrected: with a MaxTime of 7200, a stored length of 9000
        // becomes 7200 here and in the record.
        if (start != data->StartTime || duration != data->Duration) {
            _marketingModel.SetTime(*start, duration);
        }
        StartCampaignTimer(_timeTweenerFactory.Create(start, duration));
    }
    if (data->LootboxTime->IsNull()) {
        // With no cooldown pending a timer of zero length stands in, and UpdatePoint ignores its
        // completion.
        StartLootboxTimer(_timeTweenerFactory.CreateFromNow(0));
    } else {
        auto start = NoLaterThanNow(data->LootboxTime);
        if (start != data->LootboxTime) {
            _marketingModel.SetLootboxTime(*start);
        }
        StartLootboxTimer(_timeTweenerFactory.Create(start, _marketingModel.GetLootboxCooldown()));
    }
    // Both timers exist and are subscribed before either runs, so a completion raised from within
    // Run would still reach its handler.
    _timeTweenerMarketing->Run();
    _timeTweenerLootbox->Run();
    Redraw();
}

void MarketingService::SetView(IMarketingView* view) {
    _view = view;
    Redraw();
}

double MarketingService::LeftTime() const {
    if (!_timeTweenerMarketing || _timeTweenerMarketing->IsCompleted()) {
        return 0;
    }
    // A length of 3600 with 1000 gone leaves 2600; a timer past its length gives 0, not a negative
    // time.
    return std::max(0.0, _timeTweenerMarketing->Duration() - _timeTweenerMarketing->GetOfflineTime());
}

bool MarketingService::CooldownPending() const { return !_marketingModel.GetData()->LootboxTime->IsNull(); }

bool MarketingService::CanTakeLootbox() const {
    return !CooldownPending() &&
           _marketingModel.GetData()->ActivePointsCount >= _marketingModel.GetLootboxPointsCount();
}

void MarketingService::Redraw() {
    if (_view == nullptr) {
        return;
    }
    _view->SetProgress(LeftTime(), _marketingModel.GetMaxTime());
    _view->SetPoints(_marketingModel.GetData()->ActivePointsCount);
    _view->SetLootboxInteractable(CanTakeLootbox());
    if (CooldownPending()) {
        _view->ShowLootboxAvailable();
        const double left =
            _timeTweenerLootbox ? _marketingModel.GetLootboxCooldown() - _timeTweenerLootbox->GetOfflineTime() : 0;
        // The time can run out before UpdatePoint has cleared the record, so the countdown is held
        // at zero.
        _view->SetLootboxCountdown(std::max(0.0, left));
    } else {
        _view->ShowPointsContainer();
    }
}

void MarketingService::ShowAds() {
    const ads::AdUnitPlace place(Placement);
    // The advert may end after this service is gone, so the callback holds its life weakly and
    // checks it before touching any member.
    std::weak_ptr<engine::Life> life = GetLife();
    _commandAdsFactory.ShowReward(place)->Execute([this, life](bool success) {
        const auto alive = life.lock();
        if (!alive || !alive->alive || !success) {
            return;
        }
        IncreaseDuration();
        SetIncomeProduct();
    });
}

void MarketingService::StartCampaignTimer(std::unique_ptr<core::clock::TimeTweener> timer) {
    _timeTweenerMarketing = std::move(timer);
    _timeTweenerMarketing->OnUpdate.Subscribe(*this, [this](const auto&) { Redraw(); });
    _timeTweenerMarketing->OnComplete.Subscribe(*this, [this] { CompleteProgress(); });
}

void MarketingService::IncreaseDuration() {
    // Read first, because it comes from the timer that is about to be killed and replaced.
    const double left = LeftTime();
    if (_timeTweenerMarketing) {
        _timeTweenerMarketing->Kill(false);
    }
    // With a StepTime of 1800 and a MaxTime of 7200, 1000 left gives 2800, while 6000 left gives
    // 7200 and not 7800.
    const float length =
        std::min(_marketingModel.GetStepTime() + static_cast<float>(left), _marketingModel.GetMaxTime());
    StartCampaignTimer(_timeTweenerFactory.CreateFromNow(length));
    _marketingModel.SetTime(*_timeTweenerMarketing->StartTime(), length);
    const int points = _marketingModel.GetCurrentPoint();
    // An advert watched during the cooldown adds time but no point: UpdatePoint sets the count to
    // zero when the cooldown ends, so the point would be lost.
    if (!CooldownPending() && points < _marketingModel.GetLootboxPointsCount()) {
        _marketingModel.SetPoint(std::min(points + 1, _marketingModel.GetLootboxPointsCount()));
    }
    _timeTweenerMarketing->Run();
    Redraw();
}

void MarketingService::SetIncomeProduct() {
    _purchaseCommandFactory.Create<store::IncomeMultiplicationPurchaseCommand>()->Execute();
}

// The record keeps its start and length, so a later launch builds its timer from them again.
void MarketingService::CompleteProgress() {
    _purchaseCommandFactory.Create<store::IncomeMultiplicationPurchaseCommand>()->Undo();
    Redraw();
}

void MarketingService::StartLootboxTimer(std::unique_ptr<core::clock::TimeTweener> timer) {
    _timeTweenerLootbox = std::move(timer);
    _timeTweenerLootbox->OnUpdate.Subscribe(*this, [this](const auto& data) {
        if (_view != nullptr) {
            _view->SetLootboxCountdown(data.LeftTime);
        }
    });
    _timeTweenerLootbox->OnComplete.Subscribe(*this, [this] { UpdatePoint(); });
}

bool MarketingService::GetLootbox() {
    if (!CanTakeLootbox()) {
        return false;
    }
    if (_timeTweenerLootbox) {
        _timeTweenerLootbox->Kill(false);
    }
    StartLootboxTimer(_timeTweenerFactory.CreateFromNow(_marketingModel.GetLootboxCooldown()));
    _marketingModel.SetLootboxTime(*_timeTweenerLootbox->StartTime());
    _timeTweenerLootbox->Run();
    Redraw();
    // By now the cooldown is saved, so a second call made while the chest is showing is refused.
    // The points stay in the record until UpdatePoint clears them.
    _lootboxService.ShowChestOfType(lootboxes::TypeLootbox::Premium);
    return true;
}

void MarketingService::UpdatePoint() {
    if (!CooldownPending()) {
        return;  // the timer of no length of a start without a pending cooldown
    }
    _marketingModel.ResetLootboxTime();
    Redraw();
}

void MarketingInstaller::InstallBindings(engine::Container& container) {
    if (!_marketingConfig) {
        throw engine::InjectionError("MarketingInstaller on " + engine::ScenePath(Object()) +
                                     " needs its configuration");
    }
    container.Bind<MarketingConfig>().FromInstance(*_marketingConfig);
    container.Bind<MarketingModel>().NonLazy();
    container.Bind<MarketingService>().NonLazy();
}

}  // namespace game::marketing
