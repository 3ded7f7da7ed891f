/*
 * Waits until the scenes are loaded, then chains the start steps: each step's completion event
 * calls RunNext, which resolves and runs the next container's step until the queue is empty.
 */
#include "core/startup/StartSteps.h"

namespace core::startup {

QueueInitializerService::QueueInitializerService(CheckLoadingAllSceneService& check, StartStepContainers& steps)
    : _check(check), _steps(steps) {
    if (_check.IsLoaded()) {
        FillAndRun();
        return;
    }
    _check.OnLoadedScenes.Subscribe(*this, [this] {
        _check.OnLoadedScenes.Unsubscribe(*this);
        FillAndRun();
    });
}

void QueueInitializerService::FillAndRun() {
    for (engine::Container* container : _steps.containers) {
        _queue.push_back(container);
    }
    RunNext();
}

void QueueInitializerService::RunNext() {
    // Unsubscribing first means that a finished step raising its event again cannot advance the
    // queue.
    if (_currentBootstraper) {
        _currentBootstraper->OnComplete().Unsubscribe(*this);
        _currentBootstraper = nullptr;
    }
    if (_queue.empty()) {
        _finished = true;
        return;
    }
    engine::Container* next = _queue.front();
    _queue.pop_front();
    _currentBootstraper = &next->Resolve<IBootstraper>();
    // Must come before Run, since a step may complete inside it.
    _currentBootstraper->OnComplete().Subscribe(*this, &QueueInitializerService::RunNext);
    _currentBootstraper->Run();
}

}  // namespace core::startup
