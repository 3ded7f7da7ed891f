/*
 * Translates the mediation service's callbacks into the events of the generic unit logic, with one
 * translator and one unit class for each format. A unit creates its translator and hands it to
 * `AdUnitLogic`, which owns it from then on. Callbacks arrive for every unit of a format, and the
 * translators pass the identifier along without filtering. The formats differ mainly in what
 * counts as finished: the revenue report for an interstitial, the earned reward for a rewarded
 * advert, and nothing for a banner.
 */
#include "game/ads/mediation/MaxSdkUnits.h"

namespace game::ads::mediation {

MaxSdkInterEvents::MaxSdkInterEvents(IMediationSdk& sdk) {
    MediationFormatCallbacks& sdkEvents = sdk.Interstitial;
    sdkEvents.OnAdLoaded.Subscribe(*this, [this](const std::string& id, const AdInfo& info) { OnAdLoaded(id, info); });
    sdkEvents.OnAdLoadFailed.Subscribe(
        *this, [this](const std::string& id, const AdErrorInfo& error) { OnAdLoadFailed(id, error); });
    sdkEvents.OnAdClicked.Subscribe(*this,
                                    [this](const std::string& id, const AdInfo& info) { OnAdClicked(id, info); });
    sdkEvents.OnAdHidden.Subscribe(*this, [this](const std::string& id, const AdInfo& info) { OnAdHidden(id, info); });
    sdkEvents.OnAdDisplayFailed.Subscribe(*this, [this](const std::string& id, const AdErrorInfo& error,
                                                        const AdInfo& info) { OnAdDisplayFailed(id, error, info); });
    // An interstitial earns no reward, so its revenue report also serves as its finish, with the
    // revenue passed on first. The house advert reports revenue on display, so there the finish
    // comes before the player closes it.
    sdkEvents.OnAdRevenuePaid.Subscribe(*this, [this](const std::string& id, const AdInfo& info) {
        OnAdRevenuePaid(id, info);
        OnAdFinished(id, &info);
    });
}

MaxSdkRewardedEvents::MaxSdkRewardedEvents(IMediationSdk& sdk) {
    MediationFormatCallbacks& sdkEvents = sdk.Rewarded;
    sdkEvents.OnAdRevenuePaid.Subscribe(
        *this, [this](const std::string& id, const AdInfo& info) { OnAdRevenuePaid(id, info); });
    sdkEvents.OnAdLoaded.Subscribe(*this, [this](const std::string& id, const AdInfo& info) { OnAdLoaded(id, info); });
    sdkEvents.OnAdLoadFailed.Subscribe(
        *this, [this](const std::string& id, const AdErrorInfo& error) { OnAdLoadFailed(id, error); });
    // An advert closed before the reward is earned is hidden without having finished. The info is
    // dropped and null passed instead, so whatever handles the finish must accept null here,
    // unlike for an interstitial.
    sdkEvents.OnAdReceivedReward.Subscribe(*this,
                                           [this](const std::string& id, const AdInfo&) { OnAdFinished(id, nullptr); });
    sdkEvents.OnAdClicked.Subscribe(*this,
                                    [this](const std::string& id, const AdInfo& info) { OnAdClicked(id, info); });
    sdkEvents.OnAdHidden.Subscribe(*this, [this](const std::string& id, const AdInfo& info) { OnAdHidden(id, info); });
    sdkEvents.OnAdDisplayFailed.Subscribe(*this, [this](const std::string& id, const AdErrorInfo& error,
                                                        const AdInfo& info) { OnAdDisplayFailed(id, error, info); });
}

MaxSdkBannerEvents::MaxSdkBannerEvents(IMediationSdk& sdk) {
    MediationFormatCallbacks& sdkEvents = sdk.Banner;
    sdkEvents.OnAdRevenuePaid.Subscribe(
        *this, [this](const std::string& id, const AdInfo& info) { OnAdRevenuePaid(id, info); });
    sdkEvents.OnAdLoaded.Subscribe(*this, [this](const std::string& id, const AdInfo& info) { OnAdLoaded(id, info); });
    sdkEvents.OnAdLoadFailed.Subscribe(
        *this, [this](const std::string& id, const AdErrorInfo& error) { OnAdLoadFailed(id, error); });
    sdkEvents.OnAdClicked.Subscribe(*this,
                                    [this](const std::string& id, const AdInfo& info) { OnAdClicked(id, info); });
    // A banner that collapses is reported as hidden. `OnAdHidden` and `OnAdDisplayFailed` of the
    // service are not listened to for banners.
    sdkEvents.OnAdCollapsed.Subscribe(*this,
                                      [this](const std::string& id, const AdInfo& info) { OnAdHidden(id, info); });
}

MaxSdkInterAd::MaxSdkInterAd(AdUnitKey key, core::startup::ICoroutineRunner& runner, IMediationSdk& sdk)
    : AdUnitLogic(key, std::make_unique<MaxSdkInterEvents>(sdk), runner), _sdk(sdk), _key(key) {}

MaxSdkRewardedAd::MaxSdkRewardedAd(AdUnitKey key, core::startup::ICoroutineRunner& runner, IMediationSdk& sdk)
    : AdUnitLogic(key, std::make_unique<MaxSdkRewardedEvents>(sdk), runner), _sdk(sdk), _key(key) {}

MaxSdkBannerAd::MaxSdkBannerAd(AdUnitKey key, core::startup::ICoroutineRunner& runner, IMediationSdk& sdk)
    : AdUnitLogic(key, std::make_unique<MaxSdkBannerEvents>(sdk), runner), _sdk(sdk), _key(key) {
    // The banner is created only once the service has started: at once if it already has,
    // otherwise when the event arrives.
    if (_sdk.IsInitialized()) {
        Init();
    } else {
        _sdk.OnSdkInitialized.Subscribe(*this, &MaxSdkBannerAd::Init);
    }
}

void MaxSdkBannerAd::Init() {
    // Dropping the subscription keeps a repeated start event from creating the banner again. When
    // the constructor calls this directly, nothing was subscribed.
    _sdk.OnSdkInitialized.Unsubscribe(*this, &MaxSdkBannerAd::Init);
    // Creation comes first because the next two calls refer to the banner by its identifier.
    // Nothing here shows it; that takes a separate `ShowBanner`.
    _sdk.CreateBanner(_key.StringValue(), BannerPosition::BottomCenter);
    _sdk.SetBannerExtraParameter(_key.StringValue(), "adaptive_banner", "true");
    _sdk.StartBannerAutoRefresh(_key.StringValue());
}

}  // namespace game::ads::mediation
