#pragma once

#include "core/formatting/BoundFormat.h"
#include "core/layouts/ILayoutBuilderService.h"
#include "engine/container/Container.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Owner.h"
#include "engine/scene/Component.h"
#include "game/lootboxes/LootboxService.h"
#include "screens/lootbox/LootboxLayout.h"
#include "screens/lootbox/LootboxRoundLayouts.h"

namespace screens::lootbox {

/// The three round templates of the chest window.
struct LootboxRoundTemplates {
    const engine::SceneTemplate& simpleReward;
    const engine::SceneTemplate& managerReward;
    const engine::SceneTemplate& summaryReward;
};

/// What closes the chest window; the window factory supplies it.
class ILootboxCloser {
public:
    virtual ~ILootboxCloser() = default;
    virtual void CloseLootbox() = 0;
};

/// Runs one opening in the window: takes the rolled rewards when the chest is announced, starts round 1 when the
/// chest has opened, moves to the next round at each tap, and ends in the summary with Accept. Lives exactly as
/// long as the window's layout.
class LootboxUiService : public engine::Owner {
public:
    static constexpr int MaxRound = 3;

    ENGINE_INJECT(LootboxUiService(game::lootboxes::LootboxService& lootboxService, LootboxLayout& layout,
                                   const LootboxRoundTemplates& templates,
                                   core::layouts::ILayoutBuilderService& builder, engine::Container& container));

    void SetCloser(ILootboxCloser* closer) { _closer = closer; }
    /// Whether the chest was announced to this window, so that it holds rewards.
    bool HasRewards() const { return _hasRewards; }
    int CurrentRound() const { return _currentRound; }
    const game::lootboxes::LootboxRewards& Rewards() const { return _lootboxReward; }

    void OnShowChest(game::lootboxes::TypeLootbox type);
    void OnCompleteOpenChest();
    void OnTabClick();
    void CreateRound();
    void CreateSummaryRound();
    void CloseLootbox();

private:
    void SubscribeEvents();
    void UnSubscribeEvents();
    void RemoveCurrentRound();
    void OnLayoutDestroy();

    game::lootboxes::LootboxService& _lootboxService;
    LootboxLayout& _layout;
    LootboxRoundTemplates _templates;
    core::layouts::ILayoutBuilderService& _builder;
    const core::formatting::DoubleExtensions* _format;
    ILootboxCloser* _closer = nullptr;
    core::layouts::ILayout* _roundLayout = nullptr;
    int _currentRound = 0;
    bool _hasRewards = false;
    bool _subscribed = false;
    game::lootboxes::LootboxRewards _lootboxReward;
    engine::Owner _roundListeners;
};

/// On the chest window's template: binds the layout, the round templates and the window's service.
class LootboxUiInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<LootboxLayout> _layout;
    engine::AssetRef<const engine::SceneTemplate> _simpleRewardLayout;
    engine::AssetRef<const engine::SceneTemplate> _managerRewardLayout;
    engine::AssetRef<const engine::SceneTemplate> _summaryRewardLayout;
};

}  // namespace screens::lootbox
