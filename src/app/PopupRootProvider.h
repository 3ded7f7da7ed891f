#pragma once

#include "engine/container/Inject.h"
#include "game/effects/IVFXService.h"
#include "screens/windows/CommonUIService.h"
#include "screens/windows/CommonUIServiceContainer.h"

namespace app {

/// Hands the effects the window service's pop-up layer, once the interface scene has brought the window service;
/// nothing before that or after the scene is gone.
class PopupRootProvider : public game::effects::IPopupRootProvider {
public:
    ENGINE_INJECT(PopupRootProvider(screens::windows::CommonUIServiceContainer& services)) : _services(services) {}

    core::layouts::ILayout* PopupRoot() const override {
        screens::windows::CommonUIService* service = _services.GetItem().Get();
        return service ? &service->PopupRootLayout() : nullptr;
    }

private:
    screens::windows::CommonUIServiceContainer& _services;
};

}  // namespace app
