#pragma once

#include "engine/container/Container.h"
#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "screens/exchange/NotEnoughWindowFactory.h"
#include "screens/windows/CommonUIService.h"

namespace screens::exchange {

/// Puts the exchange window on the window service's layer 0, for whatever finds a shortfall to open it there.
class NotEnoughWindowRegistration : public engine::IInitializable {
public:
    ENGINE_INJECT(NotEnoughWindowRegistration(windows::CommonUIService& commonUIService,
                                              NotEnoughWindowFactory& window))
        : _commonUIService(commonUIService), _window(window) {}

    void Initialize() override { _commonUIService.InitShop(_window, 0, {}, {}); }

private:
    windows::CommonUIService& _commonUIService;
    NotEnoughWindowFactory& _window;
};

/// The interface scene's exchange window; it comes after the window service's installer.
class NotEnoughWindowInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override {
        container.Bind<NotEnoughWindowFactory>().NonLazy();
        container.Bind<NotEnoughWindowRegistration>().NonLazy();
    }
};

}  // namespace screens::exchange
