#include "app/Game.h"

#include "app/GameProbe.h"
#include "app/ServiceInstaller.h"
#include "core/RegisterTypes.h"
#include "core/formatting/Culture.h"
#include "core/startup/SceneInstallers.h"
#include "core/startup/SignalDeclarationsInstaller.h"
#include "engine/EngineTypes.h"
#include "engine/container/Container.h"
#include "engine/scene/Scenes.h"
#include "game/RegisterTypes.h"
#include "game/tutorial/FtueSetting.h"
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
    static constexpr const char* ProjectScenePath = "Scenes/Project";

    Impl(const GameOptions& options, engine::PlatformSeams seams)
        : engine(EngineOptionsOf(options), std::move(seams)), content(BuildContent(engine.Services())) {
        engine::EngineServices& services = Services();
        project = std::make_unique<engine::Container>(
            nullptr, engine::ContainerOptions{.name = "project",
                                              .scene = &services.scenes.ProjectScene(),
                                              .injectPhase = [this](engine::Container& c) {
                                                  Services().scenes.ActivateProject(content.roots, c);
                                              }});
        services.scenes.SetProjectContainer(project.get());

        EngineInstaller engineInstaller(services);
        core::startup::SignalDeclarationsInstaller signals;
        ServiceInstaller serviceInstaller(core::clock::TimeSettings{options.timeUrl}, options.saveDir,
                                          core::formatting::DecimalSeparatorOf(options.locale),
                                          core::formatting::MinusSignOf(options.locale));
        core::startup::BootstrapInstaller bootstrap;
        project->Install(engineInstaller);
        project->Install(signals);
        project->Install(serviceInstaller);
        lessons.built = options.lessons;
        project->Bind<game::tutorial::TutorialLessons>().FromInstance(lessons);
        for (engine::IInstaller* installer : content.installers) {  // touch input, camera, tap routing
            project->Install(*installer);
        }
        project->Install(bootstrap);
        project->Start();
        probe = std::make_unique<GameProbe>(*project);
    }

    ~Impl() {
        // Scenes go first: their containers are children of the project-wide one, and their objects use its services.
        probe.reset();
        Services().scenes.Shutdown();
        project.reset();
    }

    /// The engine's type names, then the project-wide scene's objects, built but not yet awake.
    static engine::Scenes::ProjectContent BuildContent(engine::EngineServices& services) {
        engine::RegisterEngineTypes(services.types);
        core::RegisterTypes(services.types);
        game::RegisterTypes(services.types);
        screens::RegisterTypes(services.types);
        return services.scenes.BuildIntoProject(ProjectScenePath);
    }

    engine::EngineServices& Services() { return engine.Services(); }

    engine::Engine engine;
    engine::Scenes::ProjectContent content;
    std::unique_ptr<engine::Container> project;
    std::unique_ptr<GameProbe> probe;
    game::tutorial::TutorialLessons lessons;
};

Game::Game(GameOptions options, engine::PlatformSeams seams)
    : _impl(std::make_unique<Impl>(options, std::move(seams))) {}

Game::~Game() = default;

engine::Engine& Game::GetEngine() { return _impl->engine; }

engine::Container& Game::ProjectContainer() { return *_impl->project; }

IPlayProbe* Game::Probe() { return _impl->probe.get(); }

void Game::Step(double realDelta) { _impl->engine.Step(realDelta); }

}  // namespace app
