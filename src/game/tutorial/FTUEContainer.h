#pragma once

#include <memory>

#include "engine/container/Container.h"
#include "game/tutorial/FtueEvents.h"

namespace game::transport {
class TransportAgentService;
}

namespace game::tutorial {

class ForceInserterScenario;
class Scenario;
class ScenarioFactory;

/// The tutorial's own scope, a child of the project-wide container that lives for the whole game. Scenarios, focus
/// targets, the rating prompt and the sleep tutorials reach the tutorial's services through it. It holds the one
/// events object of the tutorial from its construction.
class FTUEContainer : public engine::Container {
public:
    FTUEContainer(engine::Container* parent, engine::ContainerOptions options)
        : engine::Container(parent, std::move(options)) {}

    FtueEvents& GetFtueEvents() { return _ftueEvents; }

    /// The order loader's agent, which the sleep tutorial puts to sleep; set by that agent's installer.
    transport::TransportAgentService* OrderTransportAgentService = nullptr;

    /// Both resolved anew on every call.
    ScenarioFactory& GetScenarioFactory();
    ForceInserterScenario& GetForceInserterScenario();

private:
    FtueEvents _ftueEvents;
};

/// Puts a scenario at the head of the tutorial's main queue, so that it runs next, after the one that runs now.
class ForceInserterScenario {
public:
    ENGINE_INJECT(ForceInserterScenario(FTUEContainer& ftueContainer)) : _ftueContainer(ftueContainer) {}

    void InsertToFirst(std::shared_ptr<Scenario> scenario);

private:
    FTUEContainer& _ftueContainer;
};

/// What the tutorial's scope binds when it is made: a creator over itself, the forced inserter, the main queue of
/// scenarios with the factory they are made by, and the registry of focus targets.
class FTUEInstaller : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace game::tutorial
