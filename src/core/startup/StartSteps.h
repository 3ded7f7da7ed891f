#pragma once

#include <deque>
#include <vector>

#include "engine/container/Container.h"
#include "engine/runtime/Event.h"

namespace core::startup {

/// One start step of a feature: `Run` starts it, `OnComplete` says it is done (inside `Run` or later).
class IBootstraper {
public:
    virtual ~IBootstraper() = default;
    virtual void Run() = 0;
    virtual engine::Event<>& OnComplete() = 0;
};

/// Whether every scene of the start-up has been built; loaded for good once `LoadComplete` runs.
class CheckLoadingAllSceneService {
public:
    bool IsLoaded() const { return _isLoaded; }
    void LoadComplete() {
        _isLoaded = true;
        OnLoadedScenes.Raise();
    }
    engine::Event<> OnLoadedScenes;

private:
    bool _isLoaded = false;
};

/// Built in the scene loaded last: marks all scenes loaded.
class FinalSceneService {
public:
    ENGINE_INJECT(FinalSceneService(CheckLoadingAllSceneService& check)) { check.LoadComplete(); }
};

/// The child containers whose start steps run, in this order, once the scenes are loaded. Each binds one
/// `IBootstraper`. Features add their container as they are installed.
struct StartStepContainers {
    std::vector<engine::Container*> containers;
};

/// Runs the start steps strictly one after another, each when the one before it has completed. A step that
/// completes inside its own `Run` starts the next at once, nested in that call.
class QueueInitializerService : public engine::Owner {
public:
    ENGINE_INJECT(QueueInitializerService(CheckLoadingAllSceneService& check, StartStepContainers& steps));

    bool Finished() const { return _finished; }

private:
    void FillAndRun();
    void RunNext();

    CheckLoadingAllSceneService& _check;
    StartStepContainers& _steps;
    std::deque<engine::Container*> _queue;
    IBootstraper* _currentBootstraper = nullptr;
    bool _finished = false;
};

}  // namespace core::startup
