/*
 * Lesson steps that work on keyed objects from the highlighter registry. The camera step needs its
 * object to be registered already, while the finger and appearance steps subscribe and wait for
 * theirs. The finger step can go round more than once: it waits for a target, focuses it and
 * watches its life, and if the target goes before the click it releases the focus and waits again.
 * Its target, click, waiter and focus flag record where in that loop it stands.
 */
#include "game/tutorial/steps/FocusSteps.h"

#include <stdexcept>

namespace game::tutorial::steps {

void CameraFocusScenarioComponent::OnExecute() {
    if (!_containerHighlighterObjects.Contains(_key)) {
        throw std::runtime_error("Focusable object with key: " + _key + " not found");
    }
    _highlighter = &_containerHighlighterObjects.Get(_key);
    // The step completes from the presenter's callback, not when this call returns.
    _cameraPresenter.FocusTo(*_highlighter, [this] { Complete(); });
}

FingerFocusScenarioComponent::FingerFocusScenarioComponent(std::string key,
                                                           highlight::ContainerHighlighterObjects& highlighters,
                                                           highlight::HighlightPresenter& highlightPresenter,
                                                           highlight::CameraPresenter& cameraPresenter,
                                                           core::startup::ICoroutineRunner& coroutineRunner)
    : _funcKey([key = std::move(key)] { return key; }),
      _containerHighlighterObjects(highlighters),
      _highlightPresenter(highlightPresenter),
      _cameraPresenter(cameraPresenter),
      _coroutineRunner(coroutineRunner) {}

void FingerFocusScenarioComponent::OnExecute() { WaitForTarget(); }

void FingerFocusScenarioComponent::WaitForTarget() {
    // Asked for again on each wait, so after a lost target a computed key may lead to a different
    // object.
    const std::string key = _funcKey();
    if (_containerHighlighterObjects.Contains(key)) {
        FocusTo(_containerHighlighterObjects.Get(key));
        return;
    }
    // Kept for unsubscribing, because the function may return another key by then.
    _waitKey = key;
    _waiter = _containerHighlighterObjects.Subscribe(key, *this,
                                                     [this](highlight::IHighlighter& target) { FocusTo(target); });
}

void FingerFocusScenarioComponent::FocusTo(highlight::IHighlighter& highlighter) {
    // Ignores an object announced after completion or while another target is still held.
    if (IsCompleted() || _target != nullptr) {
        return;
    }
    _funcKey();
    if (_waiter) {
        _containerHighlighterObjects.Unsubscribe(_waitKey, _waiter);
        _waiter = {};
    }
    _target = &highlighter;
    _click = highlighter.AddClickListener(*this, [this] { Complete(); });
    _highlightPresenter.FocusTo(highlighter);
    // No callback is passed: this step ends on the target's click, not on the camera's arrival.
    _cameraPresenter.FocusTo(highlighter, nullptr);
    _cameraPresenter.DisableCamera();
    _focused = true;
    _coroutineRunner.StartCoroutine(*this, WatchTarget(highlighter.GetLife()));
}

// The life is taken by value, so the coroutine's own copy keeps the flag readable after the target
// is destroyed.
engine::Routine FingerFocusScenarioComponent::WatchTarget(std::shared_ptr<engine::Life> life) {
    // The awaiter is named first, and holds no shared pointer: g++ 12 frees a co_await's temporaries twice.
    const engine::Life* watched = life.get();
    auto gone = engine::Until([watched] { return !watched->alive; });
    co_await gone;
    if (IsCompleted()) {
        co_return;
    }
    // The click listener went with the target.
    _target = nullptr;
    _click = {};
    // Must come before the new wait. WaitForTarget may focus a replacement at once, and releasing
    // afterwards would take the highlight off it and enable the camera again.
    Release();
    WaitForTarget();
}

// The flag makes a second call do nothing, so the camera is enabled once for each focus.
void FingerFocusScenarioComponent::Release() {
    if (!_focused) {
        return;
    }
    _focused = false;
    _highlightPresenter.Unfocus();
    _cameraPresenter.EnableCamera();
}

// Gives back the highlight and the camera; the click listener stays until OnDispose.
void FingerFocusScenarioComponent::OnComplete() { Release(); }

void FingerFocusScenarioComponent::OnDispose() {
    if (_target != nullptr && _target->GetLife()->alive && _click) {
        _target->RemoveClickListener(_click);
    }
    _click = {};
    // Covers a step disposed while it is still waiting for its target.
    if (_waiter) {
        _containerHighlighterObjects.Unsubscribe(_waitKey, _waiter);
        _waiter = {};
    }
}

void WaitForFocusAppear::OnExecute() {
    _diagnostics.Log("Wait For Focus Apear: " + _key);
    // An object already registered completes the step without a subscription, so OnAdded runs only
    // after a real wait.
    if (_container.Contains(_key)) {
        Complete();
        return;
    }
    _waiter = _container.Subscribe(_key, *this, [this](highlight::IHighlighter& target) { OnAdded(target); });
}

void WaitForFocusAppear::OnAdded(highlight::IHighlighter& /*highlighter*/) {
    // Unsubscribes before completing, so whatever completion sets off finds this step no longer
    // listening.
    _container.Unsubscribe(_key, _waiter);
    _waiter = {};
    Complete();
}

}  // namespace game::tutorial::steps
