#pragma once

#include "core/input/IRaycastService.h"
#include "engine/container/Container.h"
#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "screens/vineyard/FieldsWindowFactory.h"
#include "screens/windows/CommonUIService.h"

namespace screens::vineyard {

/// Puts the fields window on the window service's layer 0 and opens it when the player taps the vineyard's
/// trigger in the world while it accepts taps.
class FieldsWindowOpener : public engine::Owner, public engine::IInitializable {
public:
    ENGINE_INJECT(FieldsWindowOpener(windows::CommonUIService& commonUIService, FieldsWindowFactory& window,
                                     core::input::IRaycastService& raycastService))
        : _commonUIService(commonUIService), _window(window), _raycastService(raycastService) {}

    void Initialize() override;

private:
    void OnRaycastHit(engine::SceneObject& hit);

    windows::CommonUIService& _commonUIService;
    FieldsWindowFactory& _window;
    core::input::IRaycastService& _raycastService;
};

/// The interface scene's fields window and its opener; it comes after the window service's installer.
class FieldsWindowInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace screens::vineyard
