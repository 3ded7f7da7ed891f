#pragma once

#include <memory>

#include "core/startup/AssetProvider.h"
#include "core/startup/ICreator.h"
#include "engine/container/Inject.h"
#include "game/ads/AdsConfig.h"
#include "game/ads/AdsService.h"
#include "game/ads/mediation/IMediationSdk.h"

namespace game::ads::mediation {

class IMediationNetworkAnalytics;

/// Starts the mediation service with the configured key and tells the ads service when it has started. In debug
/// mode it then opens the service's debugger.
class MaxSdkInitializer : public IMediationNetworkInitializer, public engine::Owner {
public:
    static constexpr const char* UserId = "USER_ID";

    MaxSdkInitializer(const AdsConfig& config, IMediationSdk& sdk) : _config(config), _sdk(sdk) {}

    engine::Event<>& OnMediationInitialized() override { return _onMediationInitialized; }
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override { Init(); }
    bool IsDebugMode() const { return _config.Mode() == ExecutionMode::Debug; }

private:
    void Init();
    void OnSdkInitialized();

    engine::Event<> _onMediationInitialized;
    const AdsConfig& _config;
    IMediationSdk& _sdk;
    bool _isInitialized = false;
};

/// Makes the unit of each kind under the identifier the configuration gives for this platform.
class MaxSdkAdUnitsFactory {
public:
    MaxSdkAdUnitsFactory(core::startup::ICoroutineRunner& runner, const AdsConfig& config, IMediationSdk& sdk)
        : _runner(runner), _adsConfig(config), _sdk(sdk) {}

    std::unique_ptr<IAdUnit> CreateInterAdUnit();
    std::unique_ptr<IAdUnit> CreateRewardedAdUnit();
    std::unique_ptr<IAdUnit> CreateBannerAdUnit();

    /// Throws "Max ad unit key is invalid! Key: " for an empty identifier.
    static AdUnitKey GetKey(const std::string& text);

private:
    core::startup::ICoroutineRunner& _runner;
    const AdsConfig& _adsConfig;
    IMediationSdk& _sdk;
};

class IAdsServiceBuilder {
public:
    virtual ~IAdsServiceBuilder() = default;
    virtual void BuildInterAdUnit() = 0;
    virtual void BuildRewardedAdUnit() = 0;
    virtual std::unique_ptr<IAdsService> GetResult() = 0;
    virtual IMediationNetworkInitializer& Initializer() = 0;
};

/// Builds the ads service with a unit for each kind that the configuration both wants and names. Refuses a
/// configuration without an SDK key: "Max sdk key is invalid! Key: ".
class MaxSdkAdsServiceBuilder : public IAdsServiceBuilder {
public:
    ENGINE_INJECT(MaxSdkAdsServiceBuilder(const AdsConfig& adsConfig, core::startup::ICoroutineRunner& runner,
                                          IMediationSdk& sdk));

    void BuildInterAdUnit() override { _inter = _adUnitsFactory.CreateInterAdUnit(); }
    void BuildRewardedAdUnit() override { _rewarded = _adUnitsFactory.CreateRewardedAdUnit(); }
    void BuildBannerAdUnit() { _banner = _adUnitsFactory.CreateBannerAdUnit(); }
    std::unique_ptr<IAdsService> GetResult() override;
    IMediationNetworkInitializer& Initializer() override { return *_initializer; }

    std::unique_ptr<IAdsService> QuickBuild();

private:
    MaxSdkAdUnitsFactory _adUnitsFactory;
    std::shared_ptr<MaxSdkInitializer> _initializer;
    std::unique_ptr<IAdUnit> _inter;
    std::unique_ptr<IAdUnit> _rewarded;
    std::unique_ptr<IAdUnit> _banner;
    const AdsConfig& _adsConfig;
};

/// Binds the generic ads service to the mediation service: reads the configuration, builds and starts the ads
/// service, and makes the source of revenue reports over it.
class MaxSdkAds {
public:
    ENGINE_INJECT(MaxSdkAds(core::startup::ICreator& creator, core::startup::AssetProvider& assets));
    ~MaxSdkAds();

    /// Builds the service and starts it. The caller owns it; the wrapper keeps seeing it.
    std::unique_ptr<IAdsService> CreateAdsService();
    /// After `CreateAdsService`.
    std::unique_ptr<IMediationNetworkAnalytics> CreateAnalytics();

    const AdsConfig& Config() const { return _adsConfig; }

private:
    std::unique_ptr<MaxSdkAdsServiceBuilder> _builder;
    const AdsConfig& _adsConfig;
    core::startup::ICreator& _creator;
    IAdsService* _adsService = nullptr;
};

}  // namespace game::ads::mediation
