#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneTemplate.h"
#include "screens/building/DownTabContainerService.h"

namespace screens::building {

/// Sits on the building panel's template beside its context: gives the panel's own scope the panel, its two row
/// templates and the service that fills it, built at once, so that the service lives exactly as long as the panel.
class DownTabContainerInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::AssetRef<const engine::SceneTemplate> _upgradeLayout;
    engine::AssetRef<const engine::SceneTemplate> _upgradeWithProgressLayout;
    UpgradeRowTemplates _templates;
};

}  // namespace screens::building
