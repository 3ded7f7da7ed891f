#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "game/store/StoreConfig.h"

namespace game::store {

/// Puts the store's payments into its context: the catalogue set on the installer, the grant commands' factory,
/// the content unlock, and the payment kinds behind their one facade.
class IAPInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("storeConfig", _storeConfig); }
    void InstallBindings(engine::Container& container) override;

    static void BindPayments(engine::Container& container);

private:
    engine::AssetRef<StoreConfig> _storeConfig;
};

}  // namespace game::store
