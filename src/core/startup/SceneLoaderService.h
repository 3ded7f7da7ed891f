#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/startup/ICoroutineRunner.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Scenes.h"

namespace core::startup {

/// Loads scenes into the running game, each added to those already loaded, and builds their containers.
class ISceneLoaderService {
public:
    virtual ~ISceneLoaderService() = default;
    /// Raised once a scene has loaded, before the caller's completion.
    virtual engine::Event<engine::Scene&>& OnLoadScene() = 0;
    virtual void LoadSceneAsync(const std::string& pathScene, std::function<void(float)> onProgressUpdate,
                                std::function<void()> onComplete) = 0;
    /// Destroys the scene's root objects, and with them its container; the scene stays loaded, empty. Neither
    /// callback is called.
    virtual void UnloadSceneAsync(engine::Scene& scene, std::function<void(float)> onProgressUpdate,
                                  std::function<void()> onComplete) = 0;
};

/// The loader over the engine's scenes: a routine polls the load once a frame and reports progress as a fraction
/// of the engine's 0..0.9 range.
class ContainerSceneLoaderService : public ISceneLoaderService, public engine::Owner {
public:
    ENGINE_INJECT(ContainerSceneLoaderService(engine::Scenes& scenes, ICoroutineRunner& runner))
        : _scenes(scenes), _runner(runner) {}

    engine::Event<engine::Scene&>& OnLoadScene() override { return _onLoadScene; }
    void LoadSceneAsync(const std::string& pathScene, std::function<void(float)> onProgressUpdate,
                        std::function<void()> onComplete) override;
    void UnloadSceneAsync(engine::Scene& scene, std::function<void(float)>, std::function<void()>) override {
        _scenes.Unload(scene);
    }

private:
    engine::Routine Load(std::string path, std::function<void(float)> onProgress, std::function<void()> onComplete);

    engine::Scenes& _scenes;
    ICoroutineRunner& _runner;
    engine::Event<engine::Scene&> _onLoadScene;
};

}  // namespace core::startup
