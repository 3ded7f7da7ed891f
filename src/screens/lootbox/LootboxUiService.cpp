/*
 * Steps the chest window through its rounds and installs the objects that do it. An announced
 * chest stores its rewards, the end of the opening animation builds round 1, and each tap replaces
 * the current round with the next until the summary. The skip button jumps to the summary from
 * wherever the sequence stands. Round listeners have their own owner, so they can be dropped at
 * the summary while the service still listens for the layout's end. When the layout is destroyed,
 * the service detaches from both the chest service and the layout.
 */
#include "screens/lootbox/LootboxUiService.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace screens::lootbox {

LootboxUiService::LootboxUiService(game::lootboxes::LootboxService& lootboxService, LootboxLayout& layout,
                                   const LootboxRoundTemplates& templates,
                                   core::layouts::ILayoutBuilderService& builder, engine::Container& container)
    : _lootboxService(lootboxService),
      _layout(layout),
      _templates(templates),
      _builder(builder),
      _format(&core::formatting::BoundFormat(container)) {
    // The window factory fetches the service from the layout right after building it, to set the
    // closer.
    _layout.SetService(this);
    SubscribeEvents();
    _lootboxService.OnShowChest.Subscribe(*this, &LootboxUiService::OnShowChest);
    _layout.AddSkipListener(*this, [this] { CreateSummaryRound(); });
    _layout.AddAcceptListener(*this, [this] { CloseLootbox(); });
    _layout.OnStartDestroy.Subscribe(*this, &LootboxUiService::OnLayoutDestroy);
}

void LootboxUiService::SubscribeEvents() {
    // The flag keeps a repeated call from subscribing twice, which would make one tap advance two
    // rounds.
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    _lootboxService.OnCompleteOpentChest.Subscribe(_roundListeners, [this] { OnCompleteOpenChest(); });
    _layout.OnTabLayout.Subscribe(_roundListeners, [this] { OnTabClick(); });
}

// Stops only the taps and the opening's completion, which belong to _roundListeners. Subscriptions
// made with the service itself as owner stay.
void LootboxUiService::UnSubscribeEvents() {
    _subscribed = false;
    _lootboxService.OnCompleteOpentChest.Unsubscribe(_roundListeners);
    _layout.OnTabLayout.Unsubscribe(_roundListeners);
}

void LootboxUiService::OnShowChest(game::lootboxes::TypeLootbox type) {
    // The first announcement wins: a later one leaves the stored rewards as they are, even halfway
    // through the rounds.
    if (_hasRewards) {
        return;
    }
    _lootboxReward = _lootboxService.GetLootboxRewards(type);
    _hasRewards = true;
}

void LootboxUiService::OnCompleteOpenChest() { CreateRound(); }

void LootboxUiService::OnTabClick() {
    _lootboxService.SkipOpenAnimation();
    // If there is still no round layout after the skip, the tap has done its work. Otherwise it
    // also advances the sequence.
    if (!_roundLayout) {
        return;
    }
    RemoveCurrentRound();
    CreateRound();
}

void LootboxUiService::RemoveCurrentRound() {
    if (_roundLayout) {
        _roundLayout->Destroy();
        _roundLayout = nullptr;
    }
}

// Advances the counter first, so from 0 the first call builds round 1. Callers remove the previous
// round's layout beforehand, since _roundLayout is simply overwritten here.
void LootboxUiService::CreateRound() {
    ++_currentRound;
    // Without a first manager there are no single rounds: the counter goes from 0 to 1, then to 4,
    // which is past MaxRound and leads straight to the summary.
    if (_lootboxReward.Round1.Empty()) {
        _currentRound += MaxRound;
    }
    if (_currentRound > MaxRound) {
        CreateSummaryRound();
        return;
    }
    if (_currentRound <= 2) {
        const game::lootboxes::LootboxManagerRound& round =
            _currentRound == 1 ? _lootboxReward.Round1 : _lootboxReward.Round2;
        core::layouts::ILayout& layout = _layout.CreateRound(_builder, _templates.managerReward);
        _roundLayout = &layout;
        // CreateNewManagerItemLayout is not virtual, so the pointer's type decides which one runs.
        // Through this type it is the one that punches the card.
        if (auto* managers = dynamic_cast<LootboxManagerRewardLayout*>(&layout)) {
            managers->CreateNewManagerItemLayout(_builder, round.ManagerModel(), round.ManagerConfig(),
                                                 round.CountGenerate());
        }
        return;
    }
    core::layouts::ILayout& layout = _layout.CreateRound(_builder, _templates.simpleReward);
    _roundLayout = &layout;
    const core::resources::ResourceConfig* resource = _lootboxReward.Round3.ResourceConfig();
    // Without a resource config the round keeps whatever its template shows.
    if (auto* simple = dynamic_cast<LootboxSimpleRewardLayout*>(&layout); simple && resource) {
        simple->SetResource(resource->GetSprite(), _format->FormatBigNum(_lootboxReward.Round3.CountGenerate(), 1));
        simple->SetBigIcon(resource->GetWarehouseSprite());
        simple->SetNameCoins(resource->GetName());
    }
}

// Reached after the last round, from an empty first round, or from the skip button at any moment,
// so it cannot assume which round is on screen.
void LootboxUiService::CreateSummaryRound() {
    // Comes first so that taps no longer advance, and so that an opening completed after a skip
    // does not put round 1 over the summary.
    UnSubscribeEvents();
    RemoveCurrentRound();
    // A skip can arrive with the counter at 0 to 3; setting it to 4 gives the same end state on
    // every path.
    _currentRound = MaxRound + 1;
    core::layouts::ILayout& layout = _layout.CreateRound(_builder, _templates.summaryReward);
    _roundLayout = &layout;
    if (auto* summary = dynamic_cast<LootboxSummaryRewardLayout*>(&layout)) {
        const auto& first = _lootboxReward.Round1;
        const auto& second = _lootboxReward.Round2;
        // Equal managers are recognized by their config. With counts 3 and 2, one card shows 5;
        // with different configs there are two cards showing 3 and 2. An empty round adds nothing,
        // because AddCard rejects a null model or config.
        const bool same = !first.Empty() && first.ManagerConfig() == second.ManagerConfig();
        summary->CreateNewManagerItemLayout(_builder, first.ManagerModel(), first.ManagerConfig(),
                                            first.CountGenerate() + (same ? second.CountGenerate() : 0));
        if (!same) {
            summary->CreateNewManagerItemLayout(_builder, second.ManagerModel(), second.ManagerConfig(),
                                                second.CountGenerate());
        }
        if (const core::resources::ResourceConfig* resource = _lootboxReward.Round3.ResourceConfig()) {
            summary->InitializeManagerRound3(*resource, _lootboxReward.Round3.CountGenerate(), *_format);
        }
    }
    // Set even if the layout is of another type, so the window can still be accepted.
    _layout.SetAcceptButton();
}

void LootboxUiService::CloseLootbox() {
    // Closing destroys the layout, whose end unsubscribes this service: what follows uses only the chest service.
    game::lootboxes::LootboxService& chests = _lootboxService;
    // Without a closer the window stays, but the chest is still hidden below.
    if (_closer) {
        _closer->CloseLootbox();
    }
    chests.HideChest();
}

// Runs when the layout begins to be destroyed, whether by Accept or by the factory hiding or
// replacing the window, so the chest is hidden on those paths too.
void LootboxUiService::OnLayoutDestroy() {
    UnSubscribeEvents();
    _lootboxService.HideChest();
    _lootboxService.OnShowChest.Unsubscribe(*this);
    _layout.OnStartDestroy.Unsubscribe(*this);
    // Keeps the layout from handing out this service during the rest of its destruction.
    _layout.SetService(nullptr);
    _closer = nullptr;
}

void LootboxUiInstaller::Describe(engine::Fields& f) {
    f("_layout", _layout);
    f("_simpleRewardLayout", _simpleRewardLayout);
    f("_managerRewardLayout", _managerRewardLayout);
    f("_summaryRewardLayout", _summaryRewardLayout);
}

void LootboxUiInstaller::InstallBindings(engine::Container& container) {
    // Must precede the bindings, which dereference all four. LootboxRoundTemplates holds
    // references, so an unset template could not be represented in it.
    if (!_layout || !_simpleRewardLayout || !_managerRewardLayout || !_summaryRewardLayout) {
        throw engine::InjectionError("LootboxUiInstaller on " + engine::ScenePath(Object()) +
                                     " needs its layout and its three round templates");
    }
    container.Bind<LootboxLayout>().FromInstance(*_layout);
    container.Bind<LootboxRoundTemplates>().FromValue(
        LootboxRoundTemplates{*_simpleRewardLayout, *_managerRewardLayout, *_summaryRewardLayout});
    // Created without waiting for a request, since its constructor does the subscribing and the
    // layout has no service until then.
    container.Bind<LootboxUiService>().NonLazy();
}

}  // namespace screens::lootbox
