/*
 * Plays a built-in advert behind the mediation interface, with coroutines supplying the waits a
 * network would cause. A unit goes from loading to ready, showing it spends that readiness, and
 * the playing coroutine then reports revenue, a reward if one is earned, and the hiding. Readiness
 * is kept by unit identifier, while the overlay is shared, so an advert on screen makes every unit
 * report not ready. Loads succeed only after the delayed start has completed, so the service has
 * to be initialized first.
 */
#include "game/ads/house/HouseMediationSdk.h"

#include <cmath>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/Scenes.h"

namespace game::ads::house {

// The overlay lives in the project scene, not in this object, so it has to be removed explicitly.
HouseMediationSdk::~HouseMediationSdk() { CloseOverlay(); }

void HouseMediationSdk::InitializeSdk() {
    // The starting flag covers the delay before `_initialized` is set; without it a second call in
    // that time would raise `OnSdkInitialized` twice.
    if (_initialized || _starting) {
        return;
    }
    _starting = true;
    _runner.StartCoroutine(*this, StartAfterDelay());
}

engine::Routine HouseMediationSdk::StartAfterDelay() {
    auto wait = engine::RealSeconds(StartDelay);
    co_await wait;
    // Both flags are settled before the event, so a listener that asks `IsInitialized` sees a
    // started service.
    _initialized = true;
    _starting = false;
    OnSdkInitialized.Raise();
}

void HouseMediationSdk::ShowMediationDebugger() {
    if (!_services.diagnostics.LogEnabled()) {
        return;
    }
    for (const auto& [unit, state] : _units) {
        _services.diagnostics.Log("house advert unit " + unit + (state.ready ? ": ready" : ": not ready"));
    }
}

engine::AdvertMode HouseMediationSdk::Mode() const {
    return _services.platform.adverts ? _services.platform.adverts->Mode() : engine::AdvertMode::Reward;
}

mediation::MediationFormatCallbacks& HouseMediationSdk::CallbacksOf(Format format) {
    return format == Format::Rewarded ? Rewarded : Interstitial;
}

AdInfo HouseMediationSdk::InfoOf(Format format, const std::string& unit) const {
    AdInfo info;
    info.adUnitIdentifier = unit;
    info.adFormat = format == Format::Rewarded ? "REWARDED" : "INTER";
    info.networkName = NetworkName;
    info.creativeIdentifier = "house-advert";
    info.revenue = 0;
    info.revenuePrecision = "exact";
    return info;
}

void HouseMediationSdk::Load(Format format, const std::string& unit) {
    UnitState& state = _units[unit];
    // A request for a unit that is loading or ready is dropped without a callback of its own: two
    // quick requests give one result.
    if (state.loading || state.ready) {
        return;
    }
    state.loading = true;
    _runner.StartCoroutine(*this, LoadAfterDelay(format, unit));
}

// The identifier is taken by value because the coroutine goes on after the caller's string may be
// gone.
engine::Routine HouseMediationSdk::LoadAfterDelay(Format format, std::string unit) {
    auto wait = engine::RealSeconds(LoadDelay);
    co_await wait;
    UnitState& state = _units[unit];
    // Cleared before either callback, so a listener told of a failure can request the unit again
    // at once.
    state.loading = false;
    // The start state and the mode are read after the wait, so a load requested before the service
    // has started can still succeed if the start completes in time.
    if (!_initialized || Mode() == engine::AdvertMode::Unready) {
        AdErrorInfo error;
        error.message = _initialized ? "no house advert to show" : "the advert service has not started";
        error.mediatedNetworkErrorCode = 204;
        CallbacksOf(format).OnAdLoadFailed.Raise(unit, error);
        co_return;
    }
    state.ready = true;
    CallbacksOf(format).OnAdLoaded.Raise(unit, InfoOf(format, unit));
}

bool HouseMediationSdk::IsReady(Format, const std::string& unit) {
    const auto found = _units.find(unit);
    // Uses `find` so that asking about an unknown unit does not add it to the map. The format
    // plays no part.
    return found != _units.end() && found->second.ready && !_overlay && Mode() != engine::AdvertMode::Unready;
}

void HouseMediationSdk::Show(Format format, const std::string& unit) {
    const engine::AdvertMode mode = Mode();
    // A unit refused because another advert is on screen keeps its readiness; one refused by the
    // Fail mode below has already lost it and must be loaded again.
    if (!IsReady(format, unit)) {
        _runner.StartCoroutine(*this, FailToDisplay(format, unit));
        return;
    }
    _units[unit].ready = false;
    if (mode == engine::AdvertMode::Fail) {
        _runner.StartCoroutine(*this, FailToDisplay(format, unit));
        return;
    }
    _runner.StartCoroutine(*this, Play(format, unit, mode));
}

engine::Routine HouseMediationSdk::FailToDisplay(Format format, std::string unit) {
    // The frame's wait keeps the failure from being raised while the caller is still inside its
    // show call.
    co_await engine::NextFrame();
    AdErrorInfo error;
    error.message = "the house advert could not be displayed";
    error.mediatedNetworkErrorCode = -1;
    CallbacksOf(format).OnAdDisplayFailed.Raise(unit, error, InfoOf(format, unit));
}

HouseAdvertLayout& HouseMediationSdk::OpenOverlay() {
    const auto* source = _services.assets.Load<engine::SceneTemplate>(TemplatePath);
    if (!source) {
        throw std::runtime_error(std::string("no house advert template at ") + TemplatePath);
    }
    engine::SceneObject& root = _services.scenes.ProjectScene().Instantiate(*source, nullptr, _container);
    _overlay = &root;
    auto* layout = root.GetComponentInChildren<HouseAdvertLayout>(true);
    if (!layout || !layout->CloseButton()) {
        // The instance is removed before the throw, so an advert without a close button does not
        // stay over the game.
        root.Destroy();
        throw std::runtime_error(std::string("the house advert template has no layout with a close button: ") +
                                 TemplatePath);
    }
    return *layout;
}

void HouseMediationSdk::CloseOverlay() {
    if (engine::SceneObject* overlay = _overlay.Get()) {
        overlay->Destroy();
    }
    _overlay = nullptr;
}

HouseAdvertLayout* HouseMediationSdk::Shown() const {
    engine::SceneObject* overlay = _overlay.Get();
    return overlay ? overlay->GetComponentInChildren<HouseAdvertLayout>(true) : nullptr;
}

engine::Routine HouseMediationSdk::Play(Format format, std::string unit, engine::AdvertMode mode) {
    const AdInfo info = InfoOf(format, unit);
    const bool rewarded = format == Format::Rewarded;
    const bool driven = _services.platform.adverts != nullptr;
    engine::Ref<HouseAdvertLayout> layout = &OpenOverlay();
    _closeRequested = false;
    layout->CloseButton()->AddListener(*this, [this] { _closeRequested = true; });
    layout->SetCountdown(CountdownSeconds, rewarded);
    CallbacksOf(format).OnAdRevenuePaid.Raise(unit, info);

    const double start = _services.time.RealNow();
    bool finished = false;
    double finishedAt = 0;
    while (layout) {
        co_await engine::NextFrame();
        const double elapsed = _services.time.RealNow() - start;
        // Tested before the countdown, so a close seen in the frame where the time runs out still
        // hides the advert without a reward.
        if (_closeRequested || (driven && mode == engine::AdvertMode::Close && elapsed >= DrivenCloseDelay)) {
            break;
        }
        if (finished) {
            // A driven advert whose countdown ends at 5.02 s closes from 6.02 s on. Without a
            // driver only the close button ends the wait.
            if (driven && elapsed - finishedAt >= DrivenCloseDelay) {
                break;
            }
            continue;
        }
        // Rounding up keeps each number on screen for its full second: 0.3 s gives ceil(4.7) = 5,
        // 4.9 s gives 1, and 5 s gives 0, which ends the countdown.
        const int left = static_cast<int>(std::ceil(CountdownSeconds - elapsed));
        if (left > 0) {
            layout->SetCountdown(left, rewarded);
            continue;
        }
        // Set once and tested above, so the reward cannot be raised again in later frames.
        finished = true;
        finishedAt = elapsed;
        layout->ShowFinished(rewarded);
        if (rewarded) {
            CallbacksOf(format).OnAdReceivedReward.Raise(unit, info);
        }
    }
    // The overlay goes before the event, because `IsReady` refuses every unit while it is set and
    // a listener may want to show the next advert.
    CloseOverlay();
    CallbacksOf(format).OnAdHidden.Raise(unit, info);
}

}  // namespace game::ads::house
