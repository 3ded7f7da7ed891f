/*
 * Sets up a child container for income on return and runs its start step.
 * OfflineDiContainerInstaller has to run before OfflineServiceInstaller, which resolves the child
 * from the same container in order to fill it.
 */
#include "game/offline/OfflineBootstraper.h"

#include "core/startup/ICreator.h"
#include "engine/scene/ScenePath.h"

namespace game::offline {

void OfflineBootstraper::Run() {
    // Subscribed before Initialize, which after a short absence raises this event at once; in the
    // other order the step would miss it and not complete.
    _service.OnCloseOfflineWindow.Subscribe(*this, [this] { Complete(); });
    _service.Initialize();
}

void OfflineBootstraper::Complete() {
    // The close event can be raised again later, so letting go of it keeps one Run from completing
    // twice.
    _service.OnCloseOfflineWindow.Unsubscribe(*this);
    _onComplete.Raise();
}

void OfflineDiContainerInstaller::InstallBindings(engine::Container& container) {
    auto& offline = container.CreateChild<OfflineDiContainer>(
        engine::ContainerOptions{.name = "offline", .ignoreEager = true, .scene = container.GetScene()});
    offline.Bind<core::startup::ICreator, core::startup::CreatorInDiContainer>();
    container.Bind<OfflineDiContainer>().FromInstance(offline);
}

void OfflineServiceInstaller::InstallBindings(engine::Container& container) {
    if (!_config) {
        throw engine::InjectionError("OfflineServiceInstaller on " + engine::ScenePath(Object()) +
                                     " needs its configuration");
    }
    BindServices(container.Resolve<OfflineDiContainer>(), *_config);
}

void OfflineServiceInstaller::BindServices(engine::Container& offline, OfflineServiceConfig& config) {
    offline.Bind<OfflineServiceConfig>().FromInstance(config);
    offline.Bind<OfflineTimeLimitService>().NonLazy();
    offline.Bind<OfflineService>().NonLazy();
    offline.Bind<core::startup::IBootstraper, OfflineBootstraper>().NonLazy();
}

}  // namespace game::offline
