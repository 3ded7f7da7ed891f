#pragma once

#include "core/widgets/RootLayouts.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace screens::windows {

/// The interface scene's services: its canvas roots and click blocker as the scene has them, the layout builder
/// that windows build with, and the window service, built while the scene installs so that it is in its registry
/// before anything asks. The layout factory and the scene's creator must be bound before, by the factories
/// installer.
class UIServicesInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<core::widgets::MainRootLayout> _mainRoot;
    engine::Ref<core::widgets::CommonRootLayout> _commonRoot;
    engine::Ref<core::widgets::PopupRootLayout> _popupRoot;
    engine::Ref<core::widgets::BlockClickLayout> _blockClickLayout;
    engine::Ref<core::widgets::LootboxRootLayout> _lootboxRootLayout;
};

}  // namespace screens::windows
