/*
 * Connects agents placed in a scene to the tutorial while their containers are set up. One
 * installer builds a sleep-lesson service from its scene fields; the other publishes its agent in
 * FTUEContainer, where OrderLoaderSleepStep picks it up.
 */
#include "game/tutorial/sleep/FtueSleepInstallers.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/tutorial/sleep/FtueSleepTransportService.h"

namespace game::tutorial::sleep {

void FtueSleepTransportInstaller::Describe(engine::Fields& f) {
    f("_keySleepData", _keySleepData);
    f("_targetNumShowScenario", _targetNumShowScenario);
    f("_focusObject", _focusObject);
}

void FtueSleepTransportInstaller::InstallBindings(engine::Container& container) {
    // Checked at install time so that the error names the scene object; the factory below
    // dereferences the focus target without another test.
    if (_keySleepData.empty() || !_focusObject) {
        throw engine::InjectionError("FtueSleepTransportInstaller on " + engine::ScenePath(Object()) +
                                     " needs a sleep key and the agent's focus target");
    }
    // The service works by subscribing in its constructor. Built lazily, it would miss the agent's
    // sleep until something resolved it.
    container.Bind<FtueSleepTransportService>()
        .FromMethod([this](engine::Container& c) {
            return std::make_unique<FtueSleepTransportService>(
                c.Resolve<FTUEContainer>(), c.Resolve<transport::TransportAgentService>(), _keySleepData,
                _targetNumShowScenario, c.Resolve<core::storage::IDataStorageService>(), *_focusObject,
                c.Resolve<conditions::UnitLogicFactory>());
        })
        .NonLazy();
}

void FtueSleepOrderAgentInstaller::InstallBindings(engine::Container& container) {
    // A plain pointer with no ownership; a later install overwrites an earlier one.
    container.Resolve<FTUEContainer>().OrderTransportAgentService =
        &container.Resolve<transport::TransportAgentService>();
}

}  // namespace game::tutorial::sleep
