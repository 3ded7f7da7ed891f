#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "game/prestige/PrestigeConfig.h"

namespace game::prestige {

/// Puts prestige into its context, each built at once: the prestige ladder set on the installer, the model that
/// answers for the level reached, the reset, the building unlocks and the service that buys levels.
class PrestigeModelInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("mainConfig", _mainConfig); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::AssetRef<PrestigeMainConfig> _mainConfig;
};

}  // namespace game::prestige
