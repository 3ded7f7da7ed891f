#pragma once

#include <map>
#include <string>

#include "core/startup/ICoroutineRunner.h"
#include "engine/container/Container.h"
#include "engine/platform/IAdvertsDriver.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/house/HouseAdvertLayout.h"
#include "game/ads/mediation/IMediationSdk.h"

namespace game::ads::house {

/// The mediation service where no advertising network is there: our own house advert, and nothing leaves the
/// machine. It starts a moment after it is asked to, loads a unit a moment after each request, and shows a
/// full-screen advert over everything with a countdown to the reward and a close button. Closing before the end
/// hides the advert without a reward; a rewarded advert grants its reward when the countdown ends, and is hidden
/// when the player closes it. Its revenue is reported, as nothing, the moment it is displayed.
/// With an advert driver (play scripts) the advert acts by itself in the driver's mode: it rewards and closes, closes
/// early, fails to display, or never loads. Without one it waits for the player.
class HouseMediationSdk : public mediation::IMediationSdk, public engine::Owner {
public:
    static constexpr double StartDelay = 2;
    static constexpr double LoadDelay = 1;
    static constexpr int CountdownSeconds = 5;
    /// How long a driven advert stays on screen before it closes by itself, early or after its reward.
    static constexpr double DrivenCloseDelay = 1;
    static constexpr const char* TemplatePath = "Templates/Ads/HouseAdvert";
    static constexpr const char* NetworkName = "house";

    ENGINE_INJECT(HouseMediationSdk(core::startup::ICoroutineRunner& runner, engine::EngineServices& services,
                                    engine::Container& container))
        : _runner(runner), _services(services), _container(container) {}
    ~HouseMediationSdk() override;

    void SetSdkKey(const std::string& key) override { _sdkKey = key; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return _initialized; }
    void ShowMediationDebugger() override;

    void LoadInterstitial(const std::string& unit) override { Load(Format::Interstitial, unit); }
    bool IsInterstitialReady(const std::string& unit) override { return IsReady(Format::Interstitial, unit); }
    void ShowInterstitial(const std::string& unit) override { Show(Format::Interstitial, unit); }

    void LoadRewardedAd(const std::string& unit) override { Load(Format::Rewarded, unit); }
    bool IsRewardedAdReady(const std::string& unit) override { return IsReady(Format::Rewarded, unit); }
    void ShowRewardedAd(const std::string& unit) override { Show(Format::Rewarded, unit); }

    void CreateBanner(const std::string& unit, mediation::BannerPosition) override { _banners[unit] = false; }
    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void StartBannerAutoRefresh(const std::string&) override {}
    /// There is no house banner to show: a request only records that one was made.
    void ShowBanner(const std::string& unit) override { _banners[unit] = true; }

    /// The advert on screen; null when none is.
    HouseAdvertLayout* Shown() const;

private:
    enum class Format { Interstitial, Rewarded };
    struct UnitState {
        bool loading = false;
        bool ready = false;
    };

    void Load(Format format, const std::string& unit);
    bool IsReady(Format format, const std::string& unit);
    void Show(Format format, const std::string& unit);
    engine::AdvertMode Mode() const;
    mediation::MediationFormatCallbacks& CallbacksOf(Format format);
    AdInfo InfoOf(Format format, const std::string& unit) const;
    HouseAdvertLayout& OpenOverlay();
    void CloseOverlay();

    engine::Routine StartAfterDelay();
    engine::Routine LoadAfterDelay(Format format, std::string unit);
    engine::Routine FailToDisplay(Format format, std::string unit);
    engine::Routine Play(Format format, std::string unit, engine::AdvertMode mode);

    core::startup::ICoroutineRunner& _runner;
    engine::EngineServices& _services;
    engine::Container& _container;
    std::string _sdkKey;
    std::string _userId;
    bool _initialized = false;
    bool _starting = false;
    std::map<std::string, UnitState> _units;
    std::map<std::string, bool> _banners;
    engine::Ref<engine::SceneObject> _overlay;
    bool _closeRequested = false;
};

}  // namespace game::ads::house
