/*
 * Fills the containers for startup: one installer sets engine options and binds the scene
 * services, the other binds the interface factories.
 */
#include "core/startup/SceneInstallers.h"

#include "core/layouts/LayoutFactory.h"

#include "engine/platform/IScreen.h"
#include "engine/runtime/Engine.h"

namespace core::startup {

void BootstrapInstaller::InstallBindings(engine::Container& container) {
    auto& application = container.Resolve<engine::ApplicationEvents>();
    application.targetFrameRate = TargetFrameRate;
    container.Resolve<engine::Diagnostics>().SetLogEnabled(false);
    // The screen is optional: where none is bound, the keep-awake request is skipped and the
    // bindings below still happen.
    if (auto* screen = container.TryResolve<engine::IScreen>()) {
        screen->SetKeepAwake(true);
    }
    container.Bind<SceneActivateService>().NonLazy();
    container.Bind<SceneLoader>().NonLazy();
}

void UIFactoriesInstaller::InstallBindings(engine::Container& container) {
    container.Bind<ICreator, CreatorInDiContainer>().NonLazy();
    container.Bind<layouts::LayoutFactory>().NonLazy();
}

}  // namespace core::startup
