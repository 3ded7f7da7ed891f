#pragma once

#include <map>

#include "core/layouts/ILayoutBuilderService.h"
#include "core/layouts/Layout.h"
#include "core/widgets/ShopLayout.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/ui/Text.h"
#include "game/managers/ManagersContainer.h"

namespace screens::managers {

/// A titled group of cards in the managers shop: one building section's managers.
class ManagerSectionLayout : public core::layouts::Layout {
public:
    void SetHeader(std::string text) {
        if (_header) {
            _header->SetText(std::move(text));
        }
    }
    core::layouts::Layout* ItemContainer() const { return _itemContainer.Get(); }

    void Describe(engine::Fields& f) override {
        f("_header", _header);
        f("_itemContainer", _itemContainer);
    }

private:
    engine::Ref<engine::ui::Text> _header;
    engine::Ref<core::layouts::Layout> _itemContainer;
};

/// A tab of the managers shop: a card for every manager of the sections the tab lists, in the managers' sort
/// order, grouped under a title per section ("PRESS MANAGERS"); sections come in the order of their first manager.
/// It is filled once, when it first starts, with the managers known by then.
class ManagerShopContent : public core::layouts::Layout, public core::widgets::ITabContent {
public:
    static constexpr const char* SectionTitleSuffix = " MANAGERS";

    void Show() override { SetSceneObjectActive(true); }
    void Hide() override { SetSceneObjectActive(false); }

    void Construct(core::layouts::ILayoutBuilderService& layoutBuilder, game::managers::ManagersContainer& managers);
    /// Builds the sections and cards; a second call does nothing.
    void Fill();

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void Start() override { Fill(); }

private:
    ManagerSectionLayout& SectionOf(game::managers::SectionType type);

    engine::AssetRef<const engine::SceneTemplate> _cardTemplate;
    engine::AssetRef<const engine::SceneTemplate> _sectionTemplate;
    int drawTypes = 0;
    core::layouts::ILayoutBuilderService* _layoutBuilder = nullptr;
    game::managers::ManagersContainer* _managers = nullptr;
    std::map<game::managers::SectionType, engine::Ref<ManagerSectionLayout>> _sections;
    bool _filled = false;
};

}  // namespace screens::managers
