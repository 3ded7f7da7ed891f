/*
 * Fills the prestige window's cards from a level's config and keeps the buyable ones in step with
 * the level reached. A buyable card first gets its services in Inject, then its fixed content,
 * price checks and click handler in Initialize, and from then on only a new state through
 * UpdateData. StateOf turns the level reached into that state, and both kinds of card share
 * ShowProductions for their building lists. A click goes to the prestige service; the card does
 * not repaint itself afterwards but waits for the next UpdateData.
 */
#include "screens/prestige/PrestigeLevelLayouts.h"

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "game/prestige/PrestigeElementLayouts.h"
#include "game/wallet/ResourceIDs.h"

namespace screens::prestige {

// With level 3, the card of index 2 is Prev, that of index 3 Current and that of index 4 Next, so
// exactly one index is Current for a given level.
PrestigeLayoutLevelState StateOf(int level, int index) {
    if (level < index) {
        return PrestigeLayoutLevelState::Next;
    }
    return level == index ? PrestigeLayoutLevelState::Current : PrestigeLayoutLevelState::Prev;
}

void ShowProductions(core::layouts::ILayoutBuilderService& builder, core::layouts::Layout& container,
                     const game::prestige::PrestigeConfig& config) {
    const auto& groups = config.GetPrestigeProductionRewards();
    // Only the first group counts: if it has no template, nothing is shown, even when a later
    // group has one.
    if (groups.empty() || !groups.front().ProductionElementTemplate()) {
        return;
    }
    const auto& group = groups.front();
    for (const game::prestige::ProductionReward& reward : group.ProductionRewards()) {
        const game::production::IForPrestigeConfig* production = reward.ForPrestigeConfig();
        auto* element =
            builder.BuildLayout<game::prestige::ProductionElementLayout>(container, *group.ProductionElementTemplate());
        // The element is built before this check, so a reward without a production still takes up
        // a place in the container, with whatever its template holds.
        if (production && element) {
            element->SetData(production->GetName(), production->GetSprite());
        }
    }
}

void PrestigeBaseLevelLayout::Describe(engine::Fields& f) {
    f("_medal", _medal);
    f("_name", _name);
    f("_productionContainer", _productionContainer);
}

void PrestigeBaseLevelLayout::Inject(engine::Container& container) {
    _builder = &container.Resolve<core::layouts::ILayoutBuilderService>();
}

void PrestigeBaseLevelLayout::Initialize(const game::prestige::PrestigeConfig& config) {
    if (_medal) {
        _medal->SetSprite(config.MedalSprite());
    }
    if (_name) {
        _name->SetText(config.Name());
    }
    // Unlike the buyable card, this one checks the builder too, so without Inject it still shows
    // its medal and name and leaves out the buildings.
    if (_productionContainer && _builder) {
        ShowProductions(*_builder, *_productionContainer, config);
    }
}

void PrestigeLevelLayout::Describe(engine::Fields& f) {
    f("_medal", _medal);
    f("_name", _name);
    f("_productionContainer", _productionContainer);
    f("_rewardContainer", _rewardContainer);
    f("_buyButton", _buyButton);
    f("_nextLevelText", _nextLevelText);
    f("_normalBackground", _normalBackground);
    f("_ownedBackground", _ownedBackground);
}

void PrestigeLevelLayout::Inject(engine::Container& container) {
    _builder = &container.Resolve<core::layouts::ILayoutBuilderService>();
    _prestigeService = &container.Resolve<game::prestige::PrestigeService>();
    _prestigeModel = &container.Resolve<game::prestige::PrestigeModel>();
    _unitLogicFactory = &container.Resolve<game::conditions::UnitLogicFactory>();
    // Lootboxes are optional: without the service this pointer is null, and Buy still upgrades but
    // shows no chest.
    _lootboxService = container.TryResolve<game::lootboxes::LootboxService>();
    const auto* format = container.TryResolve<core::formatting::DoubleExtensions>();
    // A formatter from the container wins over the card's own, so _format is never null once
    // Inject has run. UpdateData relies on that.
    _format = format ? format : &_ownFormat;
}

void PrestigeLevelLayout::Initialize(const game::prestige::PrestigeConfig& config, PrestigeLayoutLevelState state,
                                     int prestigeLevel) {
    _level = prestigeLevel;
    // The words for a later level come from the scene's text. They must be read before the
    // UpdateData call at the end of this method, which writes over that text.
    if (_nextLevelText) {
        _laterText = _nextLevelText->Content();
    }
    if (_medal) {
        _medal->SetSprite(config.MedalSprite());
    }
    if (_name) {
        _name->SetText(config.Name());
    }
    if (_productionContainer && !config.GetPrestigeProductionRewards().empty()) {
        ShowProductions(*_builder, *_productionContainer, config);
    }
    const game::prestige::PrestigeResourceRewards& rewards = config.GetPrestigeResourceRewards();
    if (_rewardContainer) {
        // The multiplier and the chest each depend on their own template, so a level may show
        // both, one or neither.
        if (const engine::SceneTemplate* multiplier = rewards.MultiplierElementTemplate()) {
            if (auto* element =
                    _builder->BuildLayout<game::prestige::CoinsElementLayout>(*_rewardContainer, *multiplier)) {
                element->SetData(std::to_string(rewards.Multiplier()));
            }
        }
        if (const engine::SceneTemplate* lootbox = rewards.LootboxElementTemplate()) {
            _builder->BuildLayout(*_rewardContainer, *lootbox);
        }
    }
    if (_buyButton) {
        _buyButton->AddOnClickListener(*this, [this] { Buy(); });
        _affordable = std::make_shared<core::conditions::SequenceLogic>();
        // Both costs are read here, once, for this card's own level; the checkers are not rebuilt
        // when the state changes.
        _affordable->Add(_unitLogicFactory->CreateCheckerResource(game::wallet::ResourceIDs::Soft,
                                                                  _prestigeModel->GetUpgradeMoneyCost(_level)));
        _affordable->Add(_unitLogicFactory->CreateCheckerResource(game::wallet::ResourceIDs::Prestice_Coin,
                                                                  _prestigeModel->GetUpgradeWineCost(_level)));
        // The handler captures the button's plain pointer, so the button has to live as long as
        // this subscription.
        core::widgets::ButtonPrestigeLayout* button = _buyButton.Get();
        _affordable->OnChangeAvailable.Subscribe(*this,
                                                 [button](bool available) { button->SetInteractable(available); });
        // Runs after the subscription, so that a change raised by this first check already reaches
        // the button.
        _affordable->Check(true);
    }
    // Comes last because it needs _level, _laterText and _format in place.
    UpdateData(state);
}

// Repaints what depends on the state and may be called any number of times. Prev shows the owned
// background with "OWNED", Current the normal background with the buy button, and Next the normal
// background with the later-level words. The prices are written in each state, so the button
// already carries them when it is switched on.
void PrestigeLevelLayout::UpdateData(PrestigeLayoutLevelState state) {
    _state = state;
    if (_buyButton) {
        _buyButton->Object().SetActive(state == PrestigeLayoutLevelState::Current);
        _buyButton->SetTextCost(_format->FormatBigNum(_prestigeModel->GetUpgradeMoneyCost(_level), 1));
        _buyButton->SetWineCost(_format->FormatBigNum(_prestigeModel->GetUpgradeWineCost(_level), 1));
    }
    if (_nextLevelText) {
        _nextLevelText->Object().SetActive(state != PrestigeLayoutLevelState::Current);
        _nextLevelText->SetText(state == PrestigeLayoutLevelState::Prev ? std::string(OwnedText) : _laterText);
    }
    if (_normalBackground) {
        _normalBackground->SetActive(state != PrestigeLayoutLevelState::Prev);
    }
    if (_ownedBackground) {
        _ownedBackground->SetActive(state == PrestigeLayoutLevelState::Prev);
    }
}

// Upgrade is not told which level to buy. The click belongs to this card's level only because the
// button is active on the Current card alone.
void PrestigeLevelLayout::Buy() {
    // The chest is the purchase's reward: it opens only when a level was really bought.
    if (_prestigeService->Upgrade() && _lootboxService) {
        _lootboxService->ShowChestOfType(game::lootboxes::TypeLootbox::Premium);
    }
}

}  // namespace screens::prestige
