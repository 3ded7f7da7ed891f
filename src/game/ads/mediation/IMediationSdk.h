#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "game/ads/AdInfo.h"

namespace game::ads::mediation {

/// The callbacks of one advert format, for every unit of that format; the first argument is the unit identifier.
struct MediationFormatCallbacks {
    engine::Event<const std::string&, const AdInfo&> OnAdLoaded;
    engine::Event<const std::string&, const AdErrorInfo&> OnAdLoadFailed;
    engine::Event<const std::string&, const AdInfo&> OnAdClicked;
    engine::Event<const std::string&, const AdInfo&> OnAdHidden;
    engine::Event<const std::string&, const AdErrorInfo&, const AdInfo&> OnAdDisplayFailed;
    engine::Event<const std::string&, const AdInfo&> OnAdRevenuePaid;
    /// Rewarded adverts: the player has earned the reward.
    engine::Event<const std::string&, const AdInfo&> OnAdReceivedReward;
    /// Banners: an expanded banner went back to its place.
    engine::Event<const std::string&, const AdInfo&> OnAdCollapsed;
};

enum class BannerPosition { TopCenter, BottomCenter };

/// The narrow seam between the game's advert wrapper and an advertising mediation service: the operations and
/// callbacks the wrapper relies on, and nothing else. Its callbacks arrive on the main thread.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    /// Starts the service; `OnSdkInitialized` follows once it has started.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;

    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual bool IsRewardedAdReady(const std::string& unit) = 0;
    virtual void ShowRewardedAd(const std::string& unit) = 0;

    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
    virtual void StartBannerAutoRefresh(const std::string& unit) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;

    engine::Event<> OnSdkInitialized;
    MediationFormatCallbacks Interstitial;
    MediationFormatCallbacks Rewarded;
    MediationFormatCallbacks Banner;
};

}  // namespace game::ads::mediation
