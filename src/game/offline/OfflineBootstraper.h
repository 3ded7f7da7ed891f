#pragma once

#include "core/startup/StartSteps.h"
#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "game/offline/OfflineService.h"

namespace game::offline {

/// The start step of income on return: done at once after a short absence, otherwise when the window has been
/// collected from, so that what follows (the tutorial) waits for it.
class OfflineBootstraper : public core::startup::IBootstraper, public engine::Owner {
public:
    ENGINE_INJECT(OfflineBootstraper(OfflineService& service)) : _service(service) {}

    void Run() override;
    engine::Event<>& OnComplete() override { return _onComplete; }

private:
    void Complete();

    OfflineService& _service;
    engine::Event<> _onComplete;
};

/// The scope of income on return, a child of the project's; the start-step queue asks it for its step.
class OfflineDiContainer : public engine::Container {
public:
    using engine::Container::Container;

    OfflineService& GetOfflineService() { return Resolve<OfflineService>(); }
    OfflineTimeLimitService& GetOfflineTimeLimitService() { return Resolve<OfflineTimeLimitService>(); }
};

/// Makes the offline scope as a child of the container it installs into, with its own creator, and binds it there.
class OfflineDiContainerInstaller : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

/// Fills the offline scope from the configuration set on it: the configuration, the limit, the service and the
/// start step.
class OfflineServiceInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("config", _config); }
    void InstallBindings(engine::Container& container) override;

    /// The bindings of a filled offline scope, over a configuration.
    static void BindServices(engine::Container& offline, OfflineServiceConfig& config);

private:
    engine::AssetRef<OfflineServiceConfig> _config;
};

}  // namespace game::offline
