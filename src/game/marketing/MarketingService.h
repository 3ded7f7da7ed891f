#pragma once

#include <memory>

#include "core/clock/ITimeService.h"
#include "core/clock/TimeTweener.h"
#include "engine/container/Inject.h"
#include "game/ads/CommandAds.h"
#include "game/lootboxes/LootboxService.h"
#include "game/marketing/MarketingModel.h"
#include "game/store/PurchaseCommandFactory.h"

namespace game::marketing {

/// What the campaign shows: its remaining time against the most it can reach, the points lit, whether the chest
/// can be taken, and either the points or the chest's countdown.
class IMarketingView {
public:
    virtual ~IMarketingView() = default;
    virtual void SetProgress(double left, double max) = 0;
    virtual void SetPoints(int count) = 0;
    virtual void SetLootboxInteractable(bool interactable) = 0;
    virtual void ShowPointsContainer() = 0;
    virtual void ShowLootboxAvailable() = 0;
    virtual void SetLootboxCountdown(double left) = 0;
};

/// The advertising campaign, running from start-up whether or not its window was ever opened. Each advert watched
/// at "income_x2" adds `StepTime` to the remaining time, up to `MaxTime`, and doubles the income while time remains;
/// outside the chest's cooldown it also lights a point. With every point lit one Premium chest can be taken, which
/// starts the cooldown; its end puts out the points. Both timers run on the wall clock from the saved record, so
/// they go on while the game is closed; a record whose starts lie ahead of the clock (the clock was set back) is
/// taken as starting now, so that nothing lasts longer than its own length. The campaign's end takes the doubled
/// income back unless it was bought in the store.
class MarketingService : public engine::IInitializable, public engine::Owner {
public:
    static constexpr const char* Placement = "income_x2";

    ENGINE_INJECT(MarketingService(MarketingModel& marketingModel, core::clock::TimeTweenerFactory& timeTweenerFactory,
                                   core::clock::ITimeService& clock, ads::CommandAdsFactory& commandAdsFactory,
                                   lootboxes::LootboxService& lootboxService,
                                   store::PurchaseCommandFactory& purchaseCommandFactory));

    void Initialize() override;

    /// The view follows the campaign from now on and is drawn at once; null lets go of it.
    void SetView(IMarketingView* view);
    /// Plays the advert; only a watched (or skipped) advert extends the campaign.
    void ShowAds();
    /// Takes the chest; refused unless every point is lit and no cooldown is pending. True when taken.
    bool GetLootbox();

    double LeftTime() const;
    bool CooldownPending() const;
    bool CanTakeLootbox() const;
    MarketingModel& Model() { return _marketingModel; }

private:
    void IncreaseDuration();
    void SetIncomeProduct();
    void CompleteProgress();
    void UpdatePoint();
    void StartCampaignTimer(std::unique_ptr<core::clock::TimeTweener> timer);
    void StartLootboxTimer(std::unique_ptr<core::clock::TimeTweener> timer);
    void Redraw();
    /// The start, or now when the start lies ahead of the clock.
    std::shared_ptr<core::clock::Time> NoLaterThanNow(const std::shared_ptr<core::clock::Time>& start);

    MarketingModel& _marketingModel;
    core::clock::TimeTweenerFactory& _timeTweenerFactory;
    core::clock::ITimeService& _clock;
    ads::CommandAdsFactory& _commandAdsFactory;
    lootboxes::LootboxService& _lootboxService;
    store::PurchaseCommandFactory& _purchaseCommandFactory;
    std::unique_ptr<core::clock::TimeTweener> _timeTweenerMarketing;
    std::unique_ptr<core::clock::TimeTweener> _timeTweenerLootbox;
    IMarketingView* _view = nullptr;
};

/// Puts the campaign into its context from the configuration set on it: the configuration, the record's model
/// and the campaign, built at start.
class MarketingInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_marketingConfig", _marketingConfig); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::AssetRef<MarketingConfig> _marketingConfig;
};

}  // namespace game::marketing
