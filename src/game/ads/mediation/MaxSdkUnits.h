#pragma once

#include "game/ads/AdUnit.h"
#include "game/ads/mediation/IMediationSdk.h"

namespace game::ads::mediation {

/// Interstitial callbacks as unit events. An interstitial counts as finished when its revenue is reported.
class MaxSdkInterEvents : public IAdUnitEvents {
public:
    explicit MaxSdkInterEvents(IMediationSdk& sdk);
};

/// Rewarded callbacks as unit events. A rewarded advert counts as finished when its reward is granted.
class MaxSdkRewardedEvents : public IAdUnitEvents {
public:
    explicit MaxSdkRewardedEvents(IMediationSdk& sdk);
};

/// Banner callbacks as unit events; a banner never finishes and never fails to display.
class MaxSdkBannerEvents : public IAdUnitEvents {
public:
    explicit MaxSdkBannerEvents(IMediationSdk& sdk);
};

class MaxSdkInterAd : public AdUnitLogic {
public:
    MaxSdkInterAd(AdUnitKey key, core::startup::ICoroutineRunner& runner, IMediationSdk& sdk);
    AdType Type() const override { return AdType::Inter; }
    void Load() override { _sdk.LoadInterstitial(_key.StringValue()); }

protected:
    bool IsAdReady() override { return _sdk.IsInterstitialReady(_key.StringValue()); }
    void ShowAd() override { _sdk.ShowInterstitial(_key.StringValue()); }

private:
    IMediationSdk& _sdk;
    AdUnitKey _key;
};

class MaxSdkRewardedAd : public AdUnitLogic {
public:
    MaxSdkRewardedAd(AdUnitKey key, core::startup::ICoroutineRunner& runner, IMediationSdk& sdk);
    AdType Type() const override { return AdType::Rewarded; }
    void Load() override { _sdk.LoadRewardedAd(_key.StringValue()); }

protected:
    bool IsAdReady() override { return _sdk.IsRewardedAdReady(_key.StringValue()); }
    void ShowAd() override { _sdk.ShowRewardedAd(_key.StringValue()); }

private:
    IMediationSdk& _sdk;
    AdUnitKey _key;
};

/// A banner is created at the bottom of the screen once the service has started and refreshes itself; it is always
/// ready, and loading it does nothing.
class MaxSdkBannerAd : public AdUnitLogic {
public:
    MaxSdkBannerAd(AdUnitKey key, core::startup::ICoroutineRunner& runner, IMediationSdk& sdk);
    AdType Type() const override { return AdType::Banner; }
    void Load() override {}

protected:
    bool IsAdReady() override { return true; }
    void ShowAd() override { _sdk.ShowBanner(_key.StringValue()); }

private:
    void Init();

    IMediationSdk& _sdk;
    AdUnitKey _key;
    bool _isAdReady = false;
};

}  // namespace game::ads::mediation
