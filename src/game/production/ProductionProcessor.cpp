/*
 * Drives a cycle from start request to announced end, holding at most one current timer. Starts go
 * straight to `Begin` unless an end is being told; then they only set a flag, which the loop in
 * `OnTimerComplete` turns into the next cycle. Listeners may start, stop or destroy the processor
 * from inside its events, hence the checks after each raise.
 */
#include "game/production/ProductionProcessor.h"

namespace game::production {

ProductionProcessor::ProductionProcessor(const ProductionConfig& config,
                                         core::clock::TimeTweenerFactory& tweenerFactory)
    : _config(config), _tweenerFactory(tweenerFactory) {}

void ProductionProcessor::StartProcessing() {
    if (_exiting > 0 || _draining) {
        _startRequested = true;
        return;
    }
    Begin();
}

void ProductionProcessor::StopProcessing() {
    // A stop during an end also cancels a start requested earlier in that same end.
    _startRequested = false;
    if (_tweener) {
        std::unique_ptr<core::clock::TimeTweener> stopped = std::move(_tweener);
        stopped->Kill(false);
    }
}

void ProductionProcessor::Begin() {
    // Without a speed function the cycle has no length.
    const double duration = _functionProductionSpeed ? _functionProductionSpeed() : 0.0;
    if (_tweener) {
        std::unique_ptr<core::clock::TimeTweener> previous = std::move(_tweener);
        previous->Kill(false);
    }
    // Assigned before it runs: a timer that has nothing left to run ends inside `Run`.
    _tweener = _tweenerFactory.CreateFromNow(static_cast<float>(duration));
    core::clock::TimeTweener& timer = *_tweener;
    timer.OnUpdate.Subscribe(*this,
                             [this](const core::clock::TimeTweener::TimeTweenerData& data) { _onUpdate.Raise(data); });
    timer.OnComplete.Subscribe(*this, &ProductionProcessor::OnTimerComplete);
    _onStart.Raise(static_cast<float>(duration));
    // A listener to the start may have stopped or replaced this timer, which destroys it; only the
    // timer that is still current is run.
    if (_tweener.get() == &timer) {
        timer.Run();
    }
}

void ProductionProcessor::OnTimerComplete() {
    if (!_tweener) {
        return;
    }
    // With the timer moved out, `IsProcessing` is already false while listeners hear the end.
    _ending = std::move(_tweener);
    _ending->OnUpdate.Unsubscribe(*this);
    _ending->OnComplete.Unsubscribe(*this);
    // A listener may destroy the processor; this separate copy can still be asked afterwards,
    // before any member is touched.
    const std::shared_ptr<engine::Life> life = GetLife();
    ++_exiting;
    _onExitCycle.Raise();
    if (!life->alive) {
        return;
    }
    --_exiting;
    if (_draining) {
        return;  // an outer end is already starting the next cycles one after another
    }
    _draining = true;
    // If a cycle of no length ends inside `Begin`, the nested call returns early and leaves its
    // request here, so a hundred such cycles take a hundred turns of the loop, not a hundred
    // nested calls.
    while (_startRequested && life->alive) {
        _startRequested = false;
        Begin();
    }
    if (life->alive) {
        _draining = false;
    }
}

}  // namespace game::production
