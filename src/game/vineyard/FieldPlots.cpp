/*
 * Gives each plot its index and keeps its lockers and warehouse in step with the number of opened
 * plots. FieldPlotsInstaller binds the registry of indices, which has to be there before a plot's
 * own InstallBindings looks itself up. From then on the plot follows the grassland service's
 * events.
 */
#include "game/vineyard/FieldPlots.h"

#include "engine/container/ObjectContext.h"
#include "engine/runtime/Diagnostics.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace game::vineyard {

void FieldProductionInstaller::Describe(engine::Fields& f) {
    f("_fields", _fields);
    f("_warehouse", _warehouse);
    f("_lockerOne", _lockerOne);
    f("_lockerTwo", _lockerTwo);
}

void FieldProductionInstaller::InstallBindings(engine::Container& container) {
    _grasslandModel = &container.Resolve<FieldGrasslandModel>();
    _grasslandService = &container.Resolve<FieldGrasslandService>();
    _diagnostics = &container.Resolve<engine::Diagnostics>();
    _index = container.Resolve<ContainerProductionFieldsInstaller>().GetItem(this);
    SetLock(true);
    // Indices start at 0, so with 2 plots open, plots 0 and 1 open here and plot 2 stays locked.
    if (_index < _grasslandModel->GetOpenedFields()) {
        OpenWarehouse();
    }
    _grasslandService->OpenedWarehouse.Subscribe(*this, [this](int count) {
        // The event reaches every subscribed plot, so those already open pass this test again and
        // rely on OpenWarehouse being repeatable.
        if (_index < count) {
            OpenWarehouse();
        }
    });
    _grasslandService->OnRefresh.Subscribe(*this, [this] {
        // Plot 0 stays unlocked because a reset leaves one plot open. The lockers alone change
        // here; a warehouse context that has run is left as it is.
        if (_index >= 1 && _index <= 3) {
            SetLock(true);
        }
    });
}

void FieldProductionInstaller::SetLock(bool locked) {
    for (const auto& locker : {_lockerOne, _lockerTwo}) {
        if (locker) {
            locker->SetActive(locked);
        }
    }
}

void FieldProductionInstaller::OpenWarehouse() {
    if (!_warehouse) {
        _diagnostics->Error("Null w: " + engine::ScenePath(Object()));
        throw std::logic_error("the plot " + engine::ScenePath(Object()) + " has no warehouse");
    }
    auto* context = _warehouse->Object().GetComponent<engine::ObjectContext>();
    if (!context) {
        _diagnostics->Error("Null c: " + engine::ScenePath(Object()));
        throw std::logic_error("the warehouse of " + engine::ScenePath(Object()) + " has no context");
    }
    // The context is run once. A plot that is reopened after a reset keeps the warehouse it had.
    if (!context->HasRun()) {
        context->Run();
    }
    // Comes last, so a plot whose warehouse is missing or fails to run keeps its lockers.
    SetLock(false);
}

glm::vec3 FieldProductionInstaller::DropPoint() const {
    return _warehouse ? _warehouse->DropPoint() : GetTransform().Position();
}

void FieldPlotsInstaller::Describe(engine::Fields& f) { f("_fields", _fields); }

void FieldPlotsInstaller::InstallBindings(engine::Container& container) {
    auto registry = std::make_unique<ContainerProductionFieldsInstaller>();
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        // An empty entry is skipped but still uses up its index: with entry 1 empty, the others
        // stay 0 and 2, in line with their fields in the vineyard's list.
        if (_fields[i]) {
            registry->AddItem(_fields[i].Get(), static_cast<int>(i));
        }
    }
    container.Bind<ContainerProductionFieldsInstaller>().FromOwned(std::move(registry)).NonLazy();
}

}  // namespace game::vineyard
