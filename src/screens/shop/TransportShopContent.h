#pragma once

#include <memory>

#include "core/layouts/Layout.h"
#include "core/widgets/ShopLayout.h"
#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Diagnostics.h"
#include "engine/scene/Ref.h"
#include "game/transport/TransportSystemModel.h"
#include "screens/shop/TransportItemLayoutFactory.h"

namespace screens::shop {

/// The transport tab of the shop: the parent of the trucks' and the loaders' rows.
class TransportShopContent : public core::layouts::Layout, public core::widgets::ITabContent {
public:
    void Show() override { SetSceneObjectActive(true); }
    void Hide() override { SetSceneObjectActive(false); }
};

/// Fills the transport tab once: every truck, then every loader, in the order the systems were made. Systems made
/// later are not shown.
class TransportShopContentPresenter : public engine::IInitializable {
public:
    ENGINE_INJECT(TransportShopContentPresenter(TransportItemLayoutFactory& factory,
                                                game::transport::TransportSystemModelsContainer& models,
                                                TransportShopContent& root, engine::Diagnostics* diagnostics))
        : _factory(factory), _models(models), _root(root), _diagnostics(diagnostics) {}

    void Initialize() override;

private:
    TransportItemLayoutFactory& _factory;
    game::transport::TransportSystemModelsContainer& _models;
    TransportShopContent& _root;
    engine::Diagnostics* _diagnostics;
};

/// Gives the transport tab its own context: the row factory with its four templates, the content and the presenter.
class TransportShopContentInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<TransportShopContent> _layout;
    engine::AssetRef<const engine::SceneTemplate> _truckInfoLayoutTemplate;
    engine::AssetRef<const engine::SceneTemplate> _truckUpgradeLayoutTemplate;
    engine::AssetRef<const engine::SceneTemplate> _headerLayoutTemplate;
    engine::AssetRef<const engine::SceneTemplate> _loaderUpgradeLayout;
};

}  // namespace screens::shop
