/*
 * Runs the start-up loads as one coroutine over a queue of commands, the loading screen first.
 * Each command passes its scene path to the loader service and turns the service's callbacks into
 * events, from which the coroutine works out the overall fraction. Activation runs beside this,
 * driven by the service's own event for a loaded scene. The commands stay in their vectors because
 * the loading screen's one is needed again to unload its scene.
 */
#include "core/startup/SceneLoader.h"

#include <algorithm>
#include <deque>

namespace core::startup {

void LoadSceneCommand::Load() {
    _service.LoadSceneAsync(
        _pathScene, [this](float value) { OnUpdateProgress.Raise(value); },
        [this] {
            std::vector<engine::Scene*> loaded = _scenes.Loaded();
            // The newest entry of the loaded list is taken as this command's scene, and it is set
            // before the events so that their listeners can read it.
            _scene = loaded.empty() ? nullptr : loaded.back();
            OnComplete.Raise();
            if (_scene) {
                OnCompleteLoad.Raise(*_scene);
            }
        });
}

SceneLoader::SceneLoader(ISceneLoaderService& sceneLoaderService, ICoroutineRunner& runner, IScenesConfig& scenesConfig,
                         engine::Scenes& scenes, engine::Time& time)
    : _sceneLoaderService(sceneLoaderService), _scenesConfig(scenesConfig), _scenes(scenes), _time(time) {
    const SceneDescription& loadingScreen = _scenesConfig.LoadingScreenScene();
    _commandLoadLoadingScreen.push_back(
        {std::make_unique<LoadSceneCommand>(_sceneLoaderService, _scenes, loadingScreen.sceneReference),
         loadingScreen.nameScene});
    for (const SceneDescription& description : _scenesConfig.QueueScenes()) {
        _commandLoadAllScenes.push_back(
            {std::make_unique<LoadSceneCommand>(_sceneLoaderService, _scenes, description.sceneReference),
             description.nameScene});
    }
    runner.StartCoroutine(*this, Loading());
    _sceneLoaderService.OnLoadScene().Subscribe(*this, &SceneLoader::ActivateIfConfigured);
}

void SceneLoader::ActivateIfConfigured(engine::Scene& scene) {
    if (scene.Path() == _scenesConfig.ActiveScene().sceneReference) {
        _scenes.SetActive(scene);
    }
}

engine::Routine SceneLoader::Loading() {
    std::deque<CommandWithSceneName*> queue;
    for (auto& entry : _commandLoadLoadingScreen) {
        queue.push_back(&entry);
    }
    for (auto& entry : _commandLoadAllScenes) {
        queue.push_back(&entry);
    }
    const auto total = static_cast<float>(queue.size());
    float done = 0;
    const double start = _time.Now();
    while (!queue.empty()) {
        CommandWithSceneName& next = *queue.front();
        queue.pop_front();
        float last = 0;
        bool loaded = false;
        // Subscribed before Load so that no callback is missed. With four scenes, the first
        // finished at 1 and the second at 0.5, OnUpdate carries (1 + 0.5) / 4 = 0.375.
        next.command->OnUpdateProgress.Subscribe(*this, [&, name = next.nameScene](float value) {
            last = value;
            OnUpdate.Raise((done + value) / total, name);
        });
        next.command->OnComplete.Subscribe(*this, [&] {
            done += last;
            loaded = true;
        });
        next.command->Load();
        auto waitLoaded = engine::Until([&loaded] { return loaded; });
        co_await waitLoaded;
        // The callbacks refer to this pass's local variables, so they must be gone before those
        // are.
        next.command->OnUpdateProgress.Unsubscribe(*this);
        next.command->OnComplete.Unsubscribe(*this);
    }
    const double finished = _time.Now();
    OnAllScenesLoaded.Raise();
    // Loading time counts towards the minimum: with 2.5 seconds configured, 1 second of loading
    // leaves 1.5 to wait, and 4 seconds leave 0.
    auto waitLogo = engine::Seconds(std::max(_scenesConfig.MinLogoDuration() - (finished - start), 0.0));
    co_await waitLogo;
    // Unload dereferences the command's scene, so null has to be ruled out first.
    if (!_commandLoadLoadingScreen.empty() && _commandLoadLoadingScreen.front().command->LoadedScene()) {
        _commandLoadLoadingScreen.front().command->Unload([] {});
    }
}

// The subscription captures the config and the scenes by reference, so both must outlive it.
SceneActivateService::SceneActivateService(ISceneLoaderService& sceneLoaderService, IScenesConfig& scenesConfig,
                                           engine::Scenes& scenes) {
    sceneLoaderService.OnLoadScene().Subscribe(*this, [&scenesConfig, &scenes](engine::Scene& scene) {
        if (scene.Path() == scenesConfig.ActiveScene().sceneReference) {
            scenes.SetActive(scene);
        }
    });
}

}  // namespace core::startup
