#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/startup/ICoroutineRunner.h"
#include "core/startup/SceneLoaderService.h"
#include "core/startup/ScenesConfig.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Time.h"

namespace core::startup {

/// One scene to load, with its events; remembers the scene it loaded.
class LoadSceneCommand : public engine::Owner {
public:
    LoadSceneCommand(ISceneLoaderService& service, engine::Scenes& scenes, std::string pathScene)
        : _service(service), _scenes(scenes), _pathScene(std::move(pathScene)) {}

    void Load();
    void Unload(std::function<void()> onComplete) { _service.UnloadSceneAsync(*_scene, {}, std::move(onComplete)); }

    const std::string& PathScene() const { return _pathScene; }
    engine::Scene* LoadedScene() const { return _scene; }

    engine::Event<> OnComplete;
    engine::Event<engine::Scene&> OnCompleteLoad;
    engine::Event<float> OnUpdateProgress;

private:
    ISceneLoaderService& _service;
    engine::Scenes& _scenes;
    std::string _pathScene;
    engine::Scene* _scene = nullptr;
};

/// Loads, one at a time, the loading-screen scene and then every scene of the start-up, reporting the overall
/// progress; makes the configured scene the active one; announces when all are loaded; and clears the loading
/// screen no sooner than the minimum time after loading began. All of it starts in the constructor.
class SceneLoader : public engine::Owner {
public:
    ENGINE_INJECT(SceneLoader(ISceneLoaderService& sceneLoaderService, ICoroutineRunner& runner,
                              IScenesConfig& scenesConfig, engine::Scenes& scenes, engine::Time& time));

    /// Overall progress (0..1) and the name of the scene being loaded.
    engine::Event<float, const std::string&> OnUpdate;
    engine::Event<> OnAllScenesLoaded;

private:
    struct CommandWithSceneName {
        std::unique_ptr<LoadSceneCommand> command;
        std::string nameScene;
    };

    engine::Routine Loading();
    void ActivateIfConfigured(engine::Scene& scene);

    ISceneLoaderService& _sceneLoaderService;
    IScenesConfig& _scenesConfig;
    engine::Scenes& _scenes;
    engine::Time& _time;
    std::vector<CommandWithSceneName> _commandLoadLoadingScreen;
    std::vector<CommandWithSceneName> _commandLoadAllScenes;
};

/// Makes the configured scene the active one when it loads.
class SceneActivateService : public engine::Owner {
public:
    ENGINE_INJECT(SceneActivateService(ISceneLoaderService& sceneLoaderService, IScenesConfig& scenesConfig,
                                       engine::Scenes& scenes));
};

}  // namespace core::startup
