#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "game/prestige/PrestigeConfig.h"

namespace game::prestige {

/// Puts prestige into its context: the prestige ladder set on the installer, and the model that answers for the
/// level reached, built at once.
class PrestigeModelInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("mainConfig", _mainConfig); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::AssetRef<PrestigeMainConfig> _mainConfig;
};

}  // namespace game::prestige
