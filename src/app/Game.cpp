#include "app/Game.h"

#include "app/ServiceInstaller.h"
#include "core/RegisterTypes.h"
#include "core/startup/SceneInstallers.h"
#include "core/startup/SignalDeclarationsInstaller.h"
#include "engine/EngineTypes.h"
#include "engine/container/Container.h"
#include "engine/scene/Scenes.h"
#include "screens/RegisterTypes.h"

namespace app {

namespace {

engine::EngineOptions EngineOptionsOf(const GameOptions& options) {
    engine::EngineOptions engine;
    engine.assets = options.assets;
    engine.seed = options.seed;
    engine.audible = options.audible;
    return engine;
}

}  // namespace

/// One launch: the engine, then the project-wide container over the project scene. The project context installs
/// the engine's services, then every project-wide service in the order of start-up, then the bootstrap, whose
/// scene loader loads the rest of the game over the next frames.
struct Game::Impl {
    Impl(const GameOptions& options, engine::PlatformSeams seams)
        : engine(EngineOptionsOf(options), std::move(seams)),
          project(nullptr, engine::ContainerOptions{.name = "project", .scene = &Services().scenes.ProjectScene()}) {
        engine::TypeRegistry& types = Services().types;
        engine::RegisterEngineTypes(types);
        core::RegisterTypes(types);
        screens::RegisterTypes(types);

        Services().scenes.SetProjectContainer(&project);
        EngineInstaller engineInstaller(Services());
        ServiceInstaller serviceInstaller(core::clock::TimeSettings{options.timeUrl});
        core::startup::SignalDeclarationsInstaller signals;
        core::startup::BootstrapInstaller bootstrap;
        project.Install(engineInstaller);
        project.Install(signals);
        project.Install(serviceInstaller);
        project.Install(bootstrap);
        project.Start();
    }

    ~Impl() {
        // Scenes go first: their containers are children of the project-wide one, and their objects use its services.
        Services().scenes.Shutdown();
    }

    engine::EngineServices& Services() { return engine.Services(); }

    engine::Engine engine;
    engine::Container project;
};

Game::Game(GameOptions options, engine::PlatformSeams seams)
    : _impl(std::make_unique<Impl>(options, std::move(seams))) {}

Game::~Game() = default;

engine::Engine& Game::GetEngine() { return _impl->engine; }

engine::Container& Game::ProjectContainer() { return _impl->project; }

void Game::Step(double realDelta) { _impl->engine.Step(realDelta); }

}  // namespace app
