#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "game/lootboxes/LootboxConfig.h"

namespace game::lootboxes {

/// Puts chests into its context: the four chests' configuration set on the installer and the service that deals
/// them, built at once.
class LootboxInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_lootboxContainerConfig", _config); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::AssetRef<LootboxContainerConfig> _config;
};

}  // namespace game::lootboxes
