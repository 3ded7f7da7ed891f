/*
 * Binds the order system in three installers: the shared services, the generator with its pricing
 * and stock sources, and the bootstraps with the winery's start step. Where a binding needs
 * another service, a method resolves it on creation, not during installation. The winery step
 * lives in a child container, which is itself bound in the parent so that it can be injected and
 * registered.
 */
#include "game/orders/OrderInstallers.h"

#include "core/startup/StartSteps.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/orders/DeliveryServices.h"
#include "game/orders/OrderBootstraps.h"
#include "game/orders/OrderGenerator.h"
#include "game/orders/OrderQueue.h"
#include "game/orders/ResourcePricing.h"
#include "game/winery/WineryAvailableService.h"

namespace game::orders {

namespace {

/// Puts the winery bootstrap's container first among the start steps.
struct WineryStartStepRegistration {
    // The constructor does the whole job and the object keeps nothing. Inserting at the front puts
    // the winery ahead of the containers already in the list.
    ENGINE_INJECT(WineryStartStepRegistration(core::startup::StartStepContainers& steps, WineryDiContainer& winery)) {
        steps.containers.insert(steps.containers.begin(), &winery);
    }
};

}  // namespace

void OrdersSystemInstaller::Bind(engine::Container& c) {
    c.Bind<OrderContainer>().NonLazy();
    c.Bind<OrderQueue>().NonLazy();
    c.Bind<OrderTransitionService>().NonLazy();
    c.Bind<OrderRunner>().NonLazy();
    c.Bind<IOrderDeliveryService, OrderDeliveryService>().NonLazy();
    c.Bind<ExecutionTransportDeliveryService>().NonLazy();
    c.Bind<ExecutionWineryDeliveryService>().NonLazy();
    c.Bind<ILootboxOpener, LootboxServiceOpener>();
    c.Bind<IWineryStock, WineryWarehouseStock>();
}

void OrdersSystemInstaller::InstallBindings(engine::Container& container) { Bind(container); }

void OrdersGeneratorInstaller::InstallBindings(engine::Container& c) {
    // Checked before the first Bind, so a missing asset fails with the scene path of the installer
    // instead of later on a dereference.
    if (!_characterConfig) {
        throw engine::InjectionError("OrdersGeneratorInstaller on " + engine::ScenePath(Object()) +
                                     " needs its customers");
    }
    c.Bind<CharacterConfigSO>().FromInstance(*_characterConfig);
    c.Bind<WineryAvailabilitySlot>()
        .FromMethod([](engine::Container& container) {
            // The service is resolved when the slot is created, so it need not be bound yet while
            // this installer runs.
            auto slot = std::make_unique<WineryAvailabilitySlot>();
            slot->SetItem(&container.Resolve<winery::WineryAvailableService>());
            return slot;
        })
        .NonLazy();
    DeliveredResources::NodeLists lists;
    for (const auto& list : _finalWarehouseRoutes) {
        lists.push_back(list.Get());
    }
    // The lambda outlives this call, so it captures copies of the lists and the folder name rather
    // than references or `this`.
    c.Bind<IDeliveredResources>().FromMethod([lists, folder = _productionsFolder](engine::Container& container) {
        return std::make_unique<DeliveredResources>(
            lists, container.Resolve<engine::Assets>().LoadAll<production::ProductionConfig>(folder),
            container.Resolve<core::storage::IDataStorageService>());
    });
    c.Bind<UnlockedResources>().NonLazy();
    c.Bind<CostResourceCalculator>().NonLazy();
    c.Bind<WarehouseParamsCalculator>().NonLazy();
    c.Bind<OrderGenerator>().NonLazy();
}

void OrdersBootstrapInstaller::InstallBindings(engine::Container& c) {
    if (!_orderSkipConfig) {
        throw engine::InjectionError("OrdersBootstrapInstaller on " + engine::ScenePath(Object()) +
                                     " needs its skip prices");
    }
    c.Bind<OrderSkipConfig>().FromInstance(*_orderSkipConfig);
    c.Bind<OrderSaves>().NonLazy();
    c.Bind<ManualOrderBootstrap>().NonLazy();
    c.Bind<AutoOrderBootstrap>().NonLazy();
    c.Bind<IWineryParty, WineryModelParty>();
    c.Bind<WineryOrderBootstrap>().NonLazy();
    // The start step is bound in the child, not in `c`, so `c` gains no IBootstraper binding from
    // it.
    auto& winery = c.CreateChild<WineryDiContainer>(
        engine::ContainerOptions{.name = "winery-orders", .ignoreEager = true, .scene = c.GetScene()});
    winery.Bind<core::startup::IBootstraper, WineryOrderStartStep>();
    // WineryStartStepRegistration takes the child as a constructor argument and finds it through
    // this binding. It is NonLazy because no other code can name that type, so nothing would ask
    // for it.
    c.Bind<WineryDiContainer>().FromInstance(winery);
    c.Bind<WineryStartStepRegistration>().NonLazy();
}

}  // namespace game::orders
