/*
 * Fills the project container with what every scene of the game shares. One installer exposes the
 * running engine's subsystems and platform services by type; the other binds the game's own
 * services, registries, wallet, adverts, analytics and tutorial scope. Several services are built
 * in sub-containers, so that their helpers stay out of the project's own bindings. Many bindings
 * are marked NonLazy and stand in a deliberate order, so moving one can change when its service
 * comes to life. The last part lists the scopes whose start steps run, in their running order.
 */
#include "app/ServiceInstaller.h"

#include "app/GameWindowList.h"
#include "app/PopupRootProvider.h"
#include "core/camera/CameraContainer.h"
#include "core/clock/TimeTweener.h"
#include "core/formatting/DoubleExtensions.h"
#include "core/input/RaycastConatainer.h"
#include "core/layouts/ObjectPool.h"
#include "core/startup/AssetProvider.h"
#include "core/startup/ICreator.h"
#include "core/startup/SceneLoader.h"
#include "core/startup/StartSteps.h"
#include "core/storage/DataStorageService.h"
#include "core/storage/FirstPlayChecker.h"
#include "core/storage/InfoDataStorageService.h"
#include "core/storage/JsonDataSaver.h"
#include "core/storage/SaverService.h"
#include "core/transactions/TransactionsExecutor.h"
#include "core/transactions/TransactionsService.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/platform/IHttp.h"
#include "engine/platform/IPreferences.h"
#include "engine/platform/IScreen.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsInstaller.h"
#include "game/analytics/AnalyticsBindings.h"
#include "game/analytics/AnalyticsBootstrap.h"
#include "game/analytics/sdk/JsonLinesSinks.h"
#include "game/boosters/BoosterContainers.h"
#include "game/effects/VFXService.h"
#include "game/managers/ManagersContainer.h"
#include "game/offline/OfflineBootstraper.h"
#include "game/orders/availability/OrderAvailableService.h"
#include "game/parameters/GlobalParameterIncrementersInstaller.h"
#include "game/parameters/GlobalParametersInstaller.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/production/buildings/UpgradeProductionModelService.h"
#include "game/production/buildings/UpgradeService.h"
#include "game/quests/AchievementTrackerFactory.h"
#include "game/quests/AchievementsChannel.h"
#include "game/quests/AchievementsContainer.h"
#include "game/quests/QuestSystemInstaller.h"
#include "game/quests/TrackerProvider.h"
#include "game/quests/WarehouseTrackerFactory.h"
#include "game/statistics/Statistics.h"
#include "game/store/HourlyIncomeCalculator.h"
#include "game/trading/TradingRateService.h"
#include "game/transport/TransferOrderContainer.h"
#include "game/transport/TransportSystemModel.h"
#include "game/transport/agents/SleepServices.h"
#include "game/transport/agents/TransportAgentContainers.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/vineyard/FieldsInstaller.h"
#include "game/wallet/ResourceConfigIcons.h"
#include "game/wallet/ResourcesService.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "game/warehouses/final/FinalWarehouseModel.h"
#include "game/world/GameObjectFactory.h"
#include "game/world/URL.h"
#include "screens/windows/CommonUIServiceContainer.h"

namespace app {

using namespace core;

// Binds the parts of one EngineServices object one by one, so that a service can ask for just the
// subsystem it uses, or for the whole set through the first binding. The parts belong to the
// engine, not to the container's bindings.
void EngineInstaller::InstallBindings(engine::Container& c) {
    engine::EngineServices& s = _services;
    c.Bind<engine::EngineServices>().FromInstance(s);
    c.Bind<engine::Diagnostics>().FromInstance(s.diagnostics);
    c.Bind<engine::Time>().FromInstance(s.time);
    c.Bind<engine::Random>().FromInstance(s.random);
    c.Bind<engine::Routines>().FromInstance(s.routines);
    c.Bind<engine::Tweens>().FromInstance(s.tweens);
    c.Bind<engine::TypeRegistry>().FromInstance(s.types);
    c.Bind<engine::Assets>().FromInstance(s.assets);
    c.Bind<engine::Scenes>().FromInstance(s.scenes);
    c.Bind<engine::Input>().FromInstance(s.input);
    c.Bind<engine::Physics>().FromInstance(s.physics);
    c.Bind<engine::Navigation>().FromInstance(s.navigation);
    c.Bind<engine::Animation>().FromInstance(s.animation);
    c.Bind<engine::Audio>().FromInstance(s.audio);
    c.Bind<engine::UiSystem>().FromInstance(s.ui);
    c.Bind<engine::ApplicationEvents>().FromInstance(s.application);
    // The wall clock, the preferences and the HTTP client are dereferenced with no test, so all
    // three pointers must be set before this installer runs. RunGame sets them before it starts
    // either loop.
    c.Bind<engine::IWallClock>().FromInstance(*s.platform.wallClock);
    c.Bind<engine::IPreferences>().FromInstance(*s.platform.preferences);
    c.Bind<engine::IHttp>().FromInstance(*s.platform.http);
    // The screen alone may be missing. Then IScreen has no binding at all, and whoever wants it
    // has to treat it as optional.
    if (s.platform.screen) {
        c.Bind<engine::IScreen>().FromInstance(*s.platform.screen);
    }
}

// Goes from the general to the particular: object creation, time and storage first, then the
// shared registries, then the game's features that work with them, and last the scopes that take
// part in the start. A new service belongs after the group it relies on.
void ServiceInstaller::InstallBindings(engine::Container& c) {
    c.Bind<startup::ICreator, startup::CreatorInDiContainer>().NonLazy();
    // Lives as a component on a scene object of its own, not as a plain object. It is bound under
    // both its own type and its interface, so either request is answered by the component.
    c.Bind<startup::CoroutineRunner, startup::ICoroutineRunner>()
        .FromNewComponentOnNewObject<startup::CoroutineRunner>("CoroutineRunner")
        .NonLazy();
    c.Bind<startup::AssetProvider>().NonLazy();
    c.Bind<layouts::ICreatorPoolObject, layouts::CreatorPoolObject>().NonLazy();
    c.Bind<layouts::IPoolService, layouts::PoolService>().NonLazy();
    // The world's object factory, whose objects see the project's services, and the store page's address.
    c.Bind<game::world::GameObjectFactory, game::world::IGameObjectFactory>()
        .To<game::world::GameObjectFactory>()
        .NonLazy();
    c.Bind<game::world::StorePageConfig>().FromAsset(game::world::StorePageConfig::Path);
    c.Bind<game::world::URL>().NonLazy();

    // Number texts in the device's culture, bound once for every view.
    c.Bind<formatting::DoubleExtensions>().FromValue(formatting::DoubleExtensions(_decimalSeparator, _minusSign));
    c.Bind<clock::TimeSettings>().FromValue(_timeSettings);
    // An empty save folder stays empty here. Appending to an empty path would give the relative
    // path "analytics", which lies in whatever folder the program was started from. With a save
    // folder of /data/save the sinks get /data/save/analytics.
    c.Bind<game::analytics::sdk::SinkSettings>().FromValue(
        game::analytics::sdk::SinkSettings{.folder = _saveDir.empty() ? _saveDir : _saveDir / "analytics"});
    c.Bind<clock::ITimeService, clock::TimeService>().NonLazy();
    c.Bind<clock::TimeTweenerFactory>().NonLazy();

    // Only ISaveService is offered to the project. The JSON saver is bound inside the
    // sub-container, so the save format is chosen on this one inner line and other services cannot
    // come to depend on it.
    c.Bind<storage::ISaveService>()
        .FromSubContainer([](engine::Container& sub) {
            sub.Bind<storage::IDataSaver, storage::JsonDataSaver>();
            sub.Bind<storage::ISaveService, storage::SaveService>();
        })
        .NonLazy();
    // Another component on an object of its own, reached as Lifecycle or through ILifecycle.
    c.Bind<storage::Lifecycle, storage::ILifecycle>()
        .FromNewComponentOnNewObject<storage::Lifecycle>("Lifecycle")
        .NonLazy();
    c.Bind<storage::ISaverService>()
        .FromSubContainer([](engine::Container& sub) { sub.Bind<storage::ISaverService, storage::SaverService>(); })
        .NonLazy();
    // The storage service and the description of its data share a sub-container. The project sees
    // only IDataStorageService; the description, read from an asset, is bound for the inside
    // alone.
    c.Bind<storage::IDataStorageService>()
        .FromSubContainer([](engine::Container& sub) {
            sub.Bind<storage::IDataStorageService, storage::DataStorageService>().NonLazy();
            sub.Bind<storage::InfoDataStorageService, storage::IDataInfo>().FromAsset("DataInfoReadonly");
        })
        .NonLazy();

    c.Bind<transactions::ITransactionsContainer, transactions::TransactionsContainer>().NonLazy();
    c.Bind<transactions::TransactionsExecutor>().NonLazy();
    c.Bind<transactions::ITransactionsService, transactions::TransactionsService>().NonLazy();

    // The scene list is an asset, bound under its own type and its interface ahead of the loader.
    c.Bind<startup::ScenesConfig, startup::IScenesConfig>().FromAsset(ScenesConfigPath);
    c.Bind<startup::ISceneLoaderService, startup::ContainerSceneLoaderService>().NonLazy();

    // Shared registries, in this order: the camera services, resource configurations, the raycast service,
    // warehouses and their services, production models, managers, the window service, the counters of play (restored
    // and saved by their caretaker).
    c.Bind<camera::CameraContainer>().NonLazy();
    c.Bind<game::wallet::ResourceConfigsContainer>().NonLazy();
    c.Bind<input::RaycastConatainer>().NonLazy();
    // One registry under two types: the full type for code that adds warehouses, the read-only one
    // for code that just looks them up. Entries are keyed by a pointer to the warehouse's
    // configuration and held by shared pointer, so a warehouse that someone still holds outlives
    // its entry.
    c.Bind<game::warehouses::ContainerWarehouses,
           core::registries::IReadOnlyContainer<const game::warehouses::WarehouseConfig*,
                                                std::shared_ptr<game::warehouses::Warehouse>>>()
        .To<game::warehouses::ContainerWarehouses>()
        .NonLazy();
    c.Bind<game::warehouses::ContainerWarehouseServices>().NonLazy();
    c.Bind<game::production::ProductionModelsContainer>().NonLazy();
    c.Bind<game::warehouses::final::ContainerFinalWarehouseModel>().NonLazy();
    c.Bind<game::transport::TransportSystemModelsContainer>().NonLazy();
    c.Bind<game::transport::ContainerOfTransferOrderContainer>().NonLazy();
    c.Bind<game::transport::ContainerOfContainerTransportAgentInContext>().NonLazy();
    c.Bind<game::transport::SleepableContainer>().NonLazy();
    c.Bind<game::managers::ManagersContainer>().NonLazy();
    c.Bind<game::boosters::BoostersContainer>().NonLazy();
    // Bound here for the whole project, though the window service itself arrives with the
    // interface scene. Until then GetItem().Get() yields null, which PopupRootProvider checks for;
    // other readers must do so too.
    c.Bind<screens::windows::CommonUIServiceContainer>().NonLazy();
    // The list is filled before it is handed over, so nobody sees it half built. A new window is
    // added in ListGameWindows and needs no change here. The returned unique pointer passes the
    // ownership on.
    c.Bind<screens::windows::GameWindows>()
        .FromMethod([](engine::Container&) {
            auto windows = std::make_unique<screens::windows::GameWindows>();
            ListGameWindows(*windows);
            return windows;
        })
        .NonLazy();
    // The counters and their caretaker share one sub-container, so the caretaker works on the very
    // counters that the project receives.
    c.Bind<game::quests::AchievementsContainer>()
        .FromSubContainer([](engine::Container& sub) {
            sub.Bind<game::quests::AchievementsContainer>().NonLazy();
            // The project has no binding for the caretaker, so no outside service can request it;
            // NonLazy is what brings it to life.
            sub.Bind<game::quests::AchievementsContainerCaretaker>().NonLazy();
        })
        .NonLazy();

    // Game-wide parameters, restored from their record before anyone reads them, and the free-item counters' timers.
    c.Install<game::parameters::GlobalParametersInstaller>();
    c.Install<game::parameters::GlobalParameterIncrementersInstaller>();

    c.Bind<storage::FirstPlayChecker>().NonLazy();

    // The one tracker provider over the quests' tracker factories, which quests and tutorial share (the tutorial's
    // scope gets the same provider, so both ask one cache).
    c.Bind<game::quests::ITrackerProvider>()
        .FromSubContainer(&game::quests::QuestSystemInstaller::BindTrackerProvider)
        .NonLazy();

    // The fields models, which the vineyard, the interface and the quests share; they write the counters of play.
    c.Bind<game::quests::IAchievementsChannel, game::quests::AchievementsChannel>().NonLazy();
    c.Install<game::vineyard::FieldsInstaller>();

    // The effects and their pools, from their configuration, which nothing else sees.
    c.Bind<game::effects::IVFXService>()
        .FromSubContainer([](engine::Container& sub) {
            sub.Bind<game::effects::VFXConfig>().FromAsset(game::effects::VFXService::ConfigPath);
            // Looks up the pop-up layer at each call instead of keeping it. This lets the effects
            // be bound now, before the interface scene exists, and keeps them from holding a layer
            // of a scene that is gone.
            sub.Bind<game::effects::IPopupRootProvider, PopupRootProvider>();
            sub.Bind<game::effects::IVFXService, game::effects::VFXService>().NonLazy();
        })
        .NonLazy();
    // Not marked NonLazy, unlike its neighbours, so it waits for someone to ask for it.
    c.Bind<game::transport::TransportSleepCheckerService>();

    // The wallet, under all its faces, and the first-play grant; bound before the advert skips that spend tickets.
    c.Bind<game::wallet::PlayerResourcesModel, game::quests::IRewardReceiver, game::analytics::IEarnResourceObservable,
           game::analytics::ISpendResourceObservable>()
        .To<game::wallet::PlayerResourcesModel>()
        .NonLazy();
    c.Bind<game::wallet::ResourcesService>().NonLazy();
    c.Bind<game::production::buildings::UpgradeService>().NonLazy();
    c.Bind<game::production::buildings::UpgradeProductionModelService>().NonLazy();
    c.Install<game::trading::TradingRateServiceInstaller>();

    // Advertising and the analytics entry.
    game::ads::AdsInstaller ads;
    c.Install(ads);

    // Income statistics, built on the first request.
    c.Install<game::statistics::StatisticsInstaller>();
    c.Bind<game::store::HourlyIncomeCalculator>().NonLazy();

    c.Bind<startup::CheckLoadingAllSceneService>().NonLazy();

    // The tutorial's scope; its start step is bound by the interface scene's tutorial installer.
    auto& ftue = c.CreateChild<game::tutorial::FTUEContainer>(
        engine::ContainerOptions{.name = "FTUEContainer", .ignoreEager = true, .scene = c.GetScene()});
    game::tutorial::FTUEInstaller ftueInstaller;
    // The child scope is made, given its bindings and only then started. Keep this order, since a
    // started scope is expected to have its bindings already.
    ftue.Install(ftueInstaller);
    ftue.Start();
    // Binds the scope itself in the project container. The bindings inside a child are not the
    // parent's own, so this is how project code reaches the tutorial; the list of start steps
    // below resolves it by this type.
    c.Bind<game::tutorial::FTUEContainer>().FromInstance(ftue).NonLazy();
    c.Install<game::analytics::AnalyticsInstaller>();
    // Income on return: its scope, filled by the project scene's installer that holds its configuration.
    c.Install<game::offline::OfflineDiContainerInstaller>();

    c.Bind<startup::StartStepContainers>()
        .FromMethod([](engine::Container& c) {
            // The list owns only its vector. The scopes in it are plain pointers to containers
            // that live elsewhere and must outlast the list.
            auto steps = std::make_unique<startup::StartStepContainers>();
            // In the order the steps run.
            steps->containers.push_back(&c.Resolve<game::offline::OfflineDiContainer>());
            // The tutorial's steps come after the offline income's and before the analytics'. A
            // new scope with start steps is added at the place where it should run, and it must be
            // resolvable from this container.
            steps->containers.push_back(&c.Resolve<game::tutorial::FTUEContainer>());
            steps->containers.push_back(&c.Resolve<game::analytics::AnalyticsContainer>());
            return steps;
        })
        .NonLazy();

    // Managers: the pictures that the interface's rows of prices show beside their amounts.
    c.Bind<core::widgets::IResourceIcons>().To<game::wallet::ResourceConfigIcons>();

    // Orders: whether they exist yet, which the orders button, the orders window and the bootstraps follow.
    c.Bind<game::orders::availability::OrderAvailableService>().NonLazy();
}

}  // namespace app
