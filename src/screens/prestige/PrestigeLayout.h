#pragma once

#include <memory>
#include <vector>

#include "core/layouts/ILayoutBuilderService.h"
#include "core/layouts/Layout.h"
#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/runtime/Tweens.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/prestige/PrestigeModel.h"
#include "screens/prestige/PrestigeLevelLayouts.h"

namespace screens::prestige {

/// The prestige window's scrolling list of level cards. It tells when it is shown, and glides the list to a card.
class PrestigeLayout : public core::layouts::Layout {
public:
    static constexpr float SnapDuration = 0.25F;

    core::layouts::Layout* CardContainer() const { return _cardContainer.Get(); }
    /// Glides the list, from the coming layout pass on, so that `target` stands at the top of the view, or as near as
    /// the list's end allows; dragging waits until it is there.
    void SnapTo(engine::ui::RectTransform& target);

    void Describe(engine::Fields& f) override;
    void OnEnable() override { OnLayoutOpen.Raise(); }

    engine::Event<> OnLayoutOpen;

private:
    void Glide(engine::ui::RectTransform& target);

    engine::Ref<core::layouts::Layout> _cardContainer;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::ui::RectTransform> _content;
    engine::TweenHandle _snap;
    engine::TweenHandle _unlock;
};

/// Builds the cards once, with the window: the starting level's card and one card a later level (card i shows level
/// i + 1). It repaints their states whenever the prestige record changes, and on each showing glides to the card to
/// buy, or to the last card at the last level.
class PrestigeLayoutService : public engine::Owner, public engine::IInitializable {
public:
    struct CardTemplate {
        const engine::SceneTemplate& source;
    };

    ENGINE_INJECT(PrestigeLayoutService(PrestigeLayout& layout, const CardTemplate& cardTemplate,
                                        PrestigeBaseLevelLayout& baseCard,
                                        core::layouts::ILayoutBuilderService& builder,
                                        game::prestige::PrestigeModel& prestigeModel,
                                        const game::prestige::PrestigeMainConfig& mainConfig));

    void Initialize() override;
    const std::vector<PrestigeLevelLayout*>& Cards() const { return _cards; }

private:
    void UpdateCards(int level);
    void OnLayoutOpen();

    PrestigeLayout& _layout;
    CardTemplate _cardTemplate;
    PrestigeBaseLevelLayout& _baseCard;
    core::layouts::ILayoutBuilderService& _builder;
    game::prestige::PrestigeModel& _prestigeModel;
    const game::prestige::PrestigeMainConfig& _mainConfig;
    std::vector<PrestigeLevelLayout*> _cards;
};

/// Binds the prestige window's layout, its card template and starting card, and the service that fills it.
class PrestigeLayoutInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<PrestigeLayout> _layout;
    engine::AssetRef<const engine::SceneTemplate> _cardTemplate;
    engine::Ref<PrestigeBaseLevelLayout> _baseCard;
};

}  // namespace screens::prestige
