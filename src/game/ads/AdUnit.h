#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/startup/ICoroutineRunner.h"
#include "engine/runtime/Event.h"
#include "game/ads/AdInfo.h"
#include "game/ads/AdTypes.h"

namespace game::ads {

/// What the mediation service says about the units of one advert format. Each unit kind has a source that turns
/// the service's callbacks into these; the first argument is always the service's unit identifier. A finished advert
/// may come without information.
class IAdUnitEvents : public engine::Owner {
public:
    virtual ~IAdUnitEvents() = default;

    engine::Event<const std::string&, const IAdInfo&> OnAdRevenuePaid;
    engine::Event<const std::string&, const IAdInfo&> OnAdLoaded;
    engine::Event<const std::string&, const IAdErrorInfo&> OnAdLoadFailed;
    engine::Event<const std::string&, const IAdInfo*> OnAdFinished;
    engine::Event<const std::string&, const IAdInfo&> OnAdClicked;
    engine::Event<const std::string&, const IAdInfo&> OnAdHidden;
    engine::Event<const std::string&, const IAdErrorInfo&, const IAdInfo&> OnAdDisplayFailed;
};

using AdShowCallback = std::function<void(const AdShowInfo&)>;

/// One advert unit as the ads service sees it: shown at a placement, loaded, asked whether it is ready.
class IAdUnit {
public:
    virtual ~IAdUnit() = default;
    /// The kind of advert the unit shows.
    virtual AdType Type() const = 0;
    virtual void Show(const IAdUnitPlace& from, AdShowCallback callback) = 0;
    virtual void Load() = 0;
    virtual bool IsReady() = 0;
    virtual const IAdUnitKey& Key() const = 0;
    /// The placement of the last show; none before the first.
    virtual const std::optional<AdUnitPlace>& UnitPlace() const = 0;
    virtual void SetUnitPlace(const IAdUnitPlace& place) = 0;
    virtual IAdUnitEvents& Events() = 0;
    virtual engine::Event<>& Loaded() = 0;
};

/// Loads again after a failed load, waiting twice as long after each failure in a row (1 s up to 64 s, in real
/// time). A pending wait is never cancelled: every failure waits on its own.
class RetryTimer : public engine::Owner {
public:
    static constexpr int MaxExponent = 6;

    RetryTimer(core::startup::ICoroutineRunner& runner, std::function<void()> callback)
        : _runner(runner), _callback(std::move(callback)) {}

    void NextAttempt();
    void Reset() { _retryAttempt = 0; }
    int Attempt() const { return _retryAttempt; }

private:
    engine::Routine WaitAndCall(double delay);

    core::startup::ICoroutineRunner& _runner;
    std::function<void()> _callback;
    int _retryAttempt = 0;
};

/// The unit logic that does not depend on the mediation service: it keeps itself loaded (again after every show,
/// after a failed load once its retry wait is over) and reports the end of a show to the callback of that show.
/// Only a show that really starts takes the caller's callback and placement, so a request made while no advert is
/// ready never takes over the report of the advert on screen.
class AdUnitLogic : public IAdUnit, public engine::Owner {
public:
    AdUnitLogic(AdUnitKey key, std::unique_ptr<IAdUnitEvents> events, core::startup::ICoroutineRunner& runner);

    void Show(const IAdUnitPlace& from, AdShowCallback callback) override;
    bool IsReady() override { return IsAdReady(); }
    const IAdUnitKey& Key() const override { return _key; }
    const std::optional<AdUnitPlace>& UnitPlace() const override { return _unitPlace; }
    void SetUnitPlace(const IAdUnitPlace& place) override { _unitPlace.emplace(place); }
    IAdUnitEvents& Events() override { return *_events; }
    engine::Event<>& Loaded() override { return _loaded; }

    /// Loads again, then reports.
    void Finish(bool success);
    const RetryTimer& Retry() const { return _retryTimer; }

protected:
    virtual bool IsAdReady() = 0;
    virtual void ShowAd() = 0;

private:
    void Report(bool success);
    void OnAdFinished(const std::string&, const IAdInfo*) { Finish(true); }
    void OnAdHidden(const std::string&, const IAdInfo&) { Finish(false); }
    void OnAdDisplayFailed(const std::string&, const IAdErrorInfo&, const IAdInfo&) { Finish(false); }
    void OnAdLoaded(const std::string&, const IAdInfo&);
    void OnAdLoadFailed(const std::string&, const IAdErrorInfo&) { _retryTimer.NextAttempt(); }

    AdShowCallback _callback;
    std::optional<AdShowInfoFactory> _adShowInfoFactory;
    RetryTimer _retryTimer;
    AdUnitKey _key;
    std::optional<AdUnitPlace> _unitPlace;
    std::unique_ptr<IAdUnitEvents> _events;
    engine::Event<> _loaded;
};

}  // namespace game::ads
