/*
 * Fills a stock point's container scope with its configuration, its warehouses, its view and its
 * services. Both installers take the same path: InstallBindings picks the configuration through
 * ConfigOf, checks the view through ViewOf and passes both to BindStockPoint, which does the
 * binding. They part in two places: WarehouseInstaller remembers its scope before binding and asks
 * for services per request, while WineryWarehouseInstaller remembers nothing and asks for one of
 * each.
 */
#include "game/production/WarehouseInstallers.h"

#include <exception>

#include "engine/runtime/Diagnostics.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/production/ProductionConfig.h"
#include "game/production/ProductionInstaller.h"
#include "game/production/ProductionViewServices.h"
#include "game/warehouses/WarehouseFactories.h"
#include "game/warehouses/WarehouseService.h"

namespace game::production {

namespace {

// Lifetime of the two services in a scope: with PerRequest two askers hold two separate objects,
// with One they share the same object.
enum class Services { PerRequest, One };

/// The configuration a stock point stands for. A failure names the installer's object before it goes on.
const warehouses::WarehouseConfig& ConfigOf(engine::Container& container, const engine::Component& installer,
                                            bool underProduction,
                                            const engine::AssetRef<warehouses::WarehouseConfigSO>& named) {
    try {
        // The production wins over the asset: a stock point under a production ignores its named
        // configuration even when one is set, and needs a ProductionConfig that this container can
        // resolve.
        if (underProduction) {
            return container.Resolve<const ProductionConfig>().WarehouseInternalConfig();
        }
        if (!named) {
            throw engine::InjectionError("names no warehouse configuration");
        }
        return named->Config();
    } catch (const std::exception& error) {
        // Diagnostics are optional here; without them both messages are skipped and the failure
        // still goes on.
        if (auto* diagnostics = container.TryResolve<engine::Diagnostics>()) {
            diagnostics->Error(error.what());
            diagnostics->Error(installer.Object().Name());
        }
        // A bare throw passes on the same exception object, so callers can still catch it by its
        // original type.
        throw;
    }
}

void BindStockPoint(engine::Container& container, const warehouses::WarehouseConfig& config, WarehouseView& view,
                    Services services) {
    using namespace warehouses;
    // Configurations are read only; the container hands out what it binds as it is, to readers alone.
    container.Bind<WarehouseConfig>().FromInstance(config).NonLazy();
    container.Bind<Warehouse>().FromFactory<WarehouseFactory>().NonLazy();
    container.Bind<ReserveWarehouse>().FromFactory<ReserveWarehouseFactory>().NonLazy();
    container.Bind<BookingWarehouse>().FromFactory<BookingWarehouseFactory>().NonLazy();
    // One view answers under two types, so whoever asks for the triggers gets the places of the
    // same row that shows the stock.
    container.Bind<WarehouseView, IWarehouseTriggers>().FromInstance(view).NonLazy();
    if (services == Services::PerRequest) {
        container.Bind<IWarehouseService, WarehouseService>().AsTransient().NonLazy();
        container.Bind<WarehouseViewService>().AsTransient().NonLazy();
    } else {
        container.Bind<IWarehouseService, WarehouseService>().NonLazy();
        container.Bind<WarehouseViewService>().NonLazy();
    }
}

bool UnderProduction(const engine::SceneObject& object) {
    return object.GetComponentInParent<ProductionInstaller>() != nullptr;
}

WarehouseView& ViewOf(const engine::Ref<WarehouseView>& view, const engine::Component& installer) {
    // Runs while the arguments of BindStockPoint are evaluated, so an unset view stops the install
    // before the first binding is made.
    if (!view) {
        throw engine::InjectionError(engine::ScenePath(installer.Object()) + " needs its warehouse view");
    }
    return *view;
}

}  // namespace

void WarehouseInstaller::Describe(engine::Fields& f) {
    f("_warehouseView", _warehouseView);
    f("_warehouseConfig", _warehouseConfig);
}

bool WarehouseInstaller::IsHaveProductionInstaller() const { return UnderProduction(Object()); }

void WarehouseInstaller::InstallBindings(engine::Container& container) {
    const warehouses::WarehouseConfig& config =
        ConfigOf(container, *this, IsHaveProductionInstaller(), _warehouseConfig);
    // Comes after ConfigOf, so a configuration failure leaves before this scope is remembered.
    RememberScope(container);
    BindStockPoint(container, config, ViewOf(_warehouseView, *this), Services::PerRequest);
}

void WineryWarehouseInstaller::Describe(engine::Fields& f) {
    f("_warehouseView", _warehouseView);
    f("_warehouseConfig", _warehouseConfig);
}

bool WineryWarehouseInstaller::IsHaveProductionInstaller() const { return UnderProduction(Object()); }

void WineryWarehouseInstaller::InstallBindings(engine::Container& container) {
    const warehouses::WarehouseConfig& config =
        ConfigOf(container, *this, IsHaveProductionInstaller(), _warehouseConfig);
    BindStockPoint(container, config, ViewOf(_warehouseView, *this), Services::One);
}

}  // namespace game::production
