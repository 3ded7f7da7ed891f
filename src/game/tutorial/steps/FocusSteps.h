#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/startup/ICoroutineRunner.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Routine.h"
#include "game/tutorial/ScenarioComponent.h"
#include "game/tutorial/highlight/ContainerHighlighterObjects.h"
#include "game/tutorial/highlight/HighlightPresenter.h"

namespace game::tutorial::steps {

/// Moves the camera to the object under a key (an interface object leaves it where it is) and moves on at once.
/// With no object under the key it raises an error and the lesson stops there.
class CameraFocusScenarioComponent : public ScenarioComponent {
public:
    ENGINE_INJECT(CameraFocusScenarioComponent(std::string key, highlight::ContainerHighlighterObjects& highlighters,
                                               highlight::CameraPresenter& cameraPresenter))
        : _key(std::move(key)), _containerHighlighterObjects(highlighters), _cameraPresenter(cameraPresenter) {}

protected:
    void OnExecute() override;
    void OnComplete() override {}
    void OnDispose() override {}

private:
    std::string _key;
    highlight::ContainerHighlighterObjects& _containerHighlighterObjects;
    highlight::CameraPresenter& _cameraPresenter;
    highlight::IHighlighter* _highlighter = nullptr;
};

/// Points the finger at the object under a key, waiting for one to register if none has, holds the camera still
/// and waits for the player's tap on it (a button keeps its own action; a world object counts a ray's hit). The
/// tap ends the pointing and frees the camera before the next step starts. A target that goes before it is tapped
/// ends the pointing too, and the step waits for the key again, so the screen is never left dark over nothing.
class FingerFocusScenarioComponent : public ScenarioComponent {
public:
    static constexpr const char* UndefinedKey = "undefined";

    ENGINE_INJECT(FingerFocusScenarioComponent(std::string key, highlight::ContainerHighlighterObjects& highlighters,
                                               highlight::HighlightPresenter& highlightPresenter,
                                               highlight::CameraPresenter& cameraPresenter,
                                               core::startup::ICoroutineRunner& coroutineRunner));

    /// The key is asked for when the step starts, and again when its target appears.
    void SetKeyFunction(std::function<std::string()> keyFunction) { _funcKey = std::move(keyFunction); }
    void FocusTo(highlight::IHighlighter& highlighter);

protected:
    void OnExecute() override;
    void OnComplete() override;
    void OnDispose() override;

private:
    void WaitForTarget();
    void Release();
    engine::Routine WatchTarget(std::shared_ptr<engine::Life> life);

    std::function<std::string()> _funcKey;
    highlight::ContainerHighlighterObjects& _containerHighlighterObjects;
    highlight::HighlightPresenter& _highlightPresenter;
    highlight::CameraPresenter& _cameraPresenter;
    core::startup::ICoroutineRunner& _coroutineRunner;
    std::string _waitKey;
    engine::Connection _waiter;
    highlight::IHighlighter* _target = nullptr;
    engine::Connection _click;
    bool _focused = false;
};

/// Waits until some object holds a key, then moves on; at once when one already does.
class WaitForFocusAppear : public ScenarioComponent {
public:
    ENGINE_INJECT(WaitForFocusAppear(std::string key, highlight::ContainerHighlighterObjects& container,
                                     engine::Diagnostics& diagnostics))
        : _key(std::move(key)), _container(container), _diagnostics(diagnostics) {}

    void OnAdded(highlight::IHighlighter& highlighter);

protected:
    void OnExecute() override;
    void OnComplete() override {}
    void OnDispose() override {}

private:
    std::string _key;
    highlight::ContainerHighlighterObjects& _container;
    engine::Diagnostics& _diagnostics;
    engine::Connection _waiter;
};

}  // namespace game::tutorial::steps
