/*
 * Binds the tutorial scope's services and resolves them on demand, so callers need just the
 * container.
 */
#include "game/tutorial/FTUEContainer.h"

#include "core/startup/ICreator.h"
#include "game/tutorial/ScenarioFactory.h"
#include "game/tutorial/ScenarioLibrary.h"
#include "game/tutorial/highlight/ContainerHighlighterObjects.h"

namespace game::tutorial {

ScenarioFactory& FTUEContainer::GetScenarioFactory() { return Resolve<ScenarioFactory>(); }

ForceInserterScenario& FTUEContainer::GetForceInserterScenario() { return Resolve<ForceInserterScenario>(); }

void ForceInserterScenario::InsertToFirst(std::shared_ptr<Scenario> scenario) {
    // The library is looked up at the call, not in the constructor, so the inserter can be built
    // without it. The scenario must be moved in, as the queue shares its ownership.
    _ftueContainer.Resolve<ScenarioLibrary>().InsertToFirst(std::move(scenario));
}

void FTUEInstaller::InstallBindings(engine::Container& container) {
    container.Bind<core::startup::ICreator, core::startup::CreatorInDiContainer>();
    container.Bind<ForceInserterScenario>();
    container.Bind<ScenarioLibrary>();
    container.Bind<ScenarioFactory>();
    container.Bind<highlight::ContainerHighlighterObjects>();
}

}  // namespace game::tutorial
