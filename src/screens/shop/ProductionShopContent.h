#pragma once

#include <memory>

#include "core/layouts/ILayoutBuilderService.h"
#include "core/layouts/Layout.h"
#include "core/widgets/ShopLayout.h"
#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Owner.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneTemplate.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/tutorial/FTUEContainer.h"
#include "screens/shop/ProductionItemLayout.h"

namespace screens::shop {

/// The production tab of the shop: the parent of one row a production building.
class ProductionShopContent : public core::layouts::Layout, public core::widgets::ITabContent {
public:
    void Show() override { SetSceneObjectActive(true); }
    void Hide() override { SetSceneObjectActive(false); }
};

/// The row template of the production tab, as the content's installer hands it over.
struct ProductionItemTemplate {
    const engine::SceneTemplate& source;
};

/// Fills the production tab once, in the order of the buildings' sort numbers, and adds a row at the end for a
/// building registered later.
class ProductionShopContentPresenter : public engine::IInitializable, public engine::Owner {
public:
    ENGINE_INJECT(ProductionShopContentPresenter(ProductionShopContent& root,
                                                 game::production::ProductionModelsContainer& models,
                                                 core::layouts::ILayoutBuilderService& layoutBuilder,
                                                 const ProductionItemTemplate& itemTemplate,
                                                 game::tutorial::FTUEContainer* ftueContainer))
        : _root(root),
          _models(models),
          _layoutBuilder(layoutBuilder),
          _itemTemplate(itemTemplate),
          _ftueContainer(ftueContainer) {}

    void Initialize() override;
    ProductionItemLayout& CreateItemLayout(const std::shared_ptr<game::production::ProductionModel>& model);

private:
    ProductionShopContent& _root;
    game::production::ProductionModelsContainer& _models;
    core::layouts::ILayoutBuilderService& _layoutBuilder;
    ProductionItemTemplate _itemTemplate;
    game::tutorial::FTUEContainer* _ftueContainer;
};

/// Gives the production tab its own context: the content, its row template and the presenter that fills it.
class ProductionShopContentInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<ProductionShopContent> _layout;
    engine::AssetRef<const engine::SceneTemplate> _template;
};

}  // namespace screens::shop
