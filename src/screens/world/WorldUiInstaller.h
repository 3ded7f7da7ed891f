#pragma once

#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/world/WorldUi.h"
#include "screens/world/WorldUiLayout.h"

namespace screens::world {

/// Puts a building place's floating interface into the place's own context, beside its production, with the
/// service that shows it, built at once.
class WorldUiInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<WorldUi> _worldUi;
    engine::Ref<WorldUiLayout> _worldUiLayout;
};

}  // namespace screens::world
