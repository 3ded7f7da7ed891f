/*
 * Keeps an advert unit loaded and carries the result of a show back to the caller. Events from the
 * mediation source drive it: a failed load goes to the retry timer, whose wait ends in another
 * `Load`, and the end of a show goes through `Finish` to `Report`. `Show` must have stored the
 * callback and report data first, or `Report` does nothing.
 */
#include "game/ads/AdUnit.h"

#include <algorithm>
#include <cmath>

namespace game::ads {

void RetryTimer::NextAttempt() {
    // The first three failures in a row wait 1, 2 and 4 s; from the seventh on the exponent stays
    // at 6, giving 64 s.
    const double delay = std::pow(2.0, std::min(MaxExponent, _retryAttempt));
    ++_retryAttempt;
    _runner.StartCoroutine(*this, WaitAndCall(delay));
}

engine::Routine RetryTimer::WaitAndCall(double delay) {
    auto wait = engine::RealSeconds(delay);
    co_await wait;
    _callback();
}

AdUnitLogic::AdUnitLogic(AdUnitKey key, std::unique_ptr<IAdUnitEvents> events, core::startup::ICoroutineRunner& runner)
    : _retryTimer(runner, [this] { Load(); }), _key(std::move(key)), _events(std::move(events)) {
    _events->OnAdLoaded.Subscribe(*this, &AdUnitLogic::OnAdLoaded);
    _events->OnAdLoadFailed.Subscribe(*this, &AdUnitLogic::OnAdLoadFailed);
    _events->OnAdHidden.Subscribe(*this, &AdUnitLogic::OnAdHidden);
    _events->OnAdDisplayFailed.Subscribe(*this, &AdUnitLogic::OnAdDisplayFailed);
    _events->OnAdFinished.Subscribe(*this, &AdUnitLogic::OnAdFinished);
}

void AdUnitLogic::Show(const IAdUnitPlace& from, AdShowCallback callback) {
    if (!IsAdReady()) {
        return;
    }
    _unitPlace.emplace(from);
    // The report has its own copy of the placement, so a later `SetUnitPlace` does not alter it.
    _adShowInfoFactory.emplace(_key, AdUnitPlace(from));
    _callback = std::move(callback);
    ShowAd();
}

void AdUnitLogic::Finish(bool success) {
    Load();
    Report(success);
}

void AdUnitLogic::Report(bool success) {
    if (!_adShowInfoFactory || !_callback) {
        return;
    }
    const AdShowInfo info = _adShowInfoFactory->Create(success);
    AdShowCallback callback = _callback;  // the callback may start the next show, which replaces the stored one
    callback(info);
}

void AdUnitLogic::OnAdLoaded(const std::string&, const IAdInfo&) {
    // Reset comes before the raise, so listeners see attempt 0 and the next failure waits 1 s
    // again.
    _retryTimer.Reset();
    _loaded.Raise();
}

}  // namespace game::ads
