#pragma once

#include <string>

#include "core/formatting/DoubleExtensions.h"
#include "core/layouts/ILayoutBuilderService.h"
#include "core/layouts/Layout.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/managers/ManagerConfig.h"
#include "game/managers/ManagerModel.h"
#include "screens/managers/ManagerCardLayouts.h"

namespace screens::lootbox {

/// A round of manager cards: each is the shop's manager card, drawn as a chest's card (its level and card progress,
/// with the cards won and how many in place of the bonus), popping in under the container.
class LootboxManagerRewardLayout : public core::layouts::Layout {
public:
    static constexpr float Punch = 1.1F;
    static constexpr float PunchDuration = 0.25F;

    /// Nothing for a round without a manager.
    void CreateNewManagerItemLayout(core::layouts::ILayoutBuilderService& builder, game::managers::IManagerModel* model,
                                    const game::managers::ManagerConfig* config, int count);
    void Describe(engine::Fields& f) override;

protected:
    screens::managers::ManagerCardItemLayout* AddCard(core::layouts::ILayoutBuilderService& builder,
                                                      game::managers::IManagerModel* model,
                                                      const game::managers::ManagerConfig* config, int count);

private:
    engine::Ref<core::layouts::Layout> _containers;
    engine::AssetRef<const engine::SceneTemplate> _managerCardItemTemplate;
};

/// The resource round: the resource's big picture popping in, its line (icon and amount) and its name.
class LootboxSimpleRewardLayout : public core::layouts::Layout {
public:
    void SetResource(const std::string& sprite, const std::string& text);
    void SetBigIcon(const std::string& sprite);
    void SetNameCoins(const std::string& name);

    void Describe(engine::Fields& f) override;
    void Start() override;

private:
    engine::Ref<engine::ui::Image> _bigIcon;
    engine::Ref<engine::ui::Image> _resourceIcon;
    engine::Ref<engine::ui::Text> _resourceText;
    engine::Ref<engine::ui::Text> _nameCoins;
};

/// Everything a chest gave at once: its manager cards, equal ones merged, and the resource.
class LootboxSummaryRewardLayout : public LootboxManagerRewardLayout {
public:
    /// The same card as a round's, without popping in.
    void CreateNewManagerItemLayout(core::layouts::ILayoutBuilderService& builder, game::managers::IManagerModel* model,
                                    const game::managers::ManagerConfig* config, int count) {
        AddCard(builder, model, config, count);
    }
    void InitializeManagerRound3(const core::resources::ResourceConfig& resource, double amount,
                                 const core::formatting::DoubleExtensions& format);

    void Describe(engine::Fields& f) override;

private:
    engine::Ref<engine::ui::Image> _bigIconRound3;
    engine::Ref<engine::ui::Image> _resourceIconRound3;
    engine::Ref<engine::ui::Text> _resourceTextRound3;
};

}  // namespace screens::lootbox
