/*
 * Builds the ads service from the configuration asset and ties it to the mediation service.
 * `MaxSdkAds` loads the configuration and has a builder made for it; the builder creates the
 * wanted units and moves them into the service. The initializer is shared between builder and
 * service, and passes the mediation service's start on as an event of its own. Analytics are made
 * over the finished service, so that has to be created first.
 */
#include "game/ads/mediation/MaxSdkAds.h"

#include <stdexcept>

#include "game/ads/mediation/MaxSdkAnalytics.h"
#include "game/ads/mediation/MaxSdkUnits.h"

namespace game::ads::mediation {

namespace {

// The result is kept by reference in `MaxSdkAds` and the objects it builds, so the asset must stay
// loaded as long as they are in use.
const AdsConfig& LoadConfig(core::startup::AssetProvider& assets) {
    const AdsConfig* config = assets.GetAsset<AdsConfig>(AdsConfig::PathInResources);
    if (!config) {
        throw std::runtime_error(std::string("no advert configuration at ") + AdsConfig::PathInResources);
    }
    return *config;
}

}  // namespace

void MaxSdkInitializer::Init() {
    _sdk.SetSdkKey(_config.MaxSettings.MaxSdkKey);
    _sdk.SetUserId(UserId);
    _sdk.InitializeSdk();
    _sdk.OnSdkInitialized.Subscribe(*this, &MaxSdkInitializer::OnSdkInitialized);
}

void MaxSdkInitializer::OnSdkInitialized() {
    // Set before the event, so a listener that asks `IsInitialized` already gets true.
    _isInitialized = true;
    _onMediationInitialized.Raise();
    if (IsDebugMode()) {
        _sdk.ShowMediationDebugger();
    }
}

AdUnitKey MaxSdkAdUnitsFactory::GetKey(const std::string& text) {
    AdUnitKey key(text);
    if (!key.Validate()) {
        throw std::invalid_argument("Max ad unit key is invalid! Key: " + text);
    }
    return key;
}

std::unique_ptr<IAdUnit> MaxSdkAdUnitsFactory::CreateInterAdUnit() {
    return std::make_unique<MaxSdkInterAd>(GetKey(_adsConfig.MaxSettings.PlatformSettings().MaxInterAdUnitKey()),
                                           _runner, _sdk);
}

std::unique_ptr<IAdUnit> MaxSdkAdUnitsFactory::CreateRewardedAdUnit() {
    return std::make_unique<MaxSdkRewardedAd>(GetKey(_adsConfig.MaxSettings.PlatformSettings().MaxRewardedAdUnitKey()),
                                              _runner, _sdk);
}

std::unique_ptr<IAdUnit> MaxSdkAdUnitsFactory::CreateBannerAdUnit() {
    return std::make_unique<MaxSdkBannerAd>(GetKey(_adsConfig.MaxSettings.PlatformSettings().MaxBannerAdUnitKey()),
                                            _runner, _sdk);
}

MaxSdkAdsServiceBuilder::MaxSdkAdsServiceBuilder(const AdsConfig& adsConfig, core::startup::ICoroutineRunner& runner,
                                                 IMediationSdk& sdk)
    : _adUnitsFactory(runner, adsConfig, sdk),
      _initializer(std::make_shared<MaxSdkInitializer>(adsConfig, sdk)),
      _adsConfig(adsConfig) {
    // Checked at construction, so a configuration without a key fails before any unit is created.
    if (_adsConfig.MaxSettings.MaxSdkKey.empty()) {
        throw std::invalid_argument("Max sdk key is invalid! Key: " + _adsConfig.MaxSettings.MaxSdkKey);
    }
}

std::unique_ptr<IAdsService> MaxSdkAdsServiceBuilder::QuickBuild() {
    const MaxPlatformSettings& ids = _adsConfig.MaxSettings.PlatformSettings();
    // The identifier is tested as well as the switch because `GetKey` throws on an empty one. An
    // interstitial that is switched on but has no identifier is therefore left out, and the
    // service receives a null pointer for it.
    if (!ids.MaxInterAdUnitKey().empty() && _adsConfig.IsInter()) {
        BuildInterAdUnit();
    }
    if (!ids.MaxRewardedAdUnitKey().empty() && _adsConfig.IsRewarded()) {
        BuildRewardedAdUnit();
    }
    if (!ids.MaxBannerAdUnitKey().empty() && _adsConfig.IsBanner()) {
        BuildBannerAdUnit();
    }
    return GetResult();
}

std::unique_ptr<IAdsService> MaxSdkAdsServiceBuilder::GetResult() {
    // The units are moved out, so they must be built again before another call; the initializer is
    // shared and stays with the builder.
    return std::make_unique<AdsService>(_initializer, std::move(_inter), std::move(_rewarded), std::move(_banner));
}

MaxSdkAds::MaxSdkAds(core::startup::ICreator& creator, core::startup::AssetProvider& assets)
    : _adsConfig(LoadConfig(assets)), _creator(creator) {
    // Made in the body because `_builder` is declared before `_adsConfig`: in the initializer list
    // it would be built from a reference not yet bound.
    _builder = creator.Instantiate<MaxSdkAdsServiceBuilder>(_adsConfig);
}

MaxSdkAds::~MaxSdkAds() = default;

std::unique_ptr<IAdsService> MaxSdkAds::CreateAdsService() {
    std::unique_ptr<IAdsService> service = _builder->QuickBuild();
    // A plain pointer, since ownership goes to the caller. The caller must keep the service alive
    // for `CreateAnalytics` and for the analytics made from it, which hold a reference to it.
    _adsService = service.get();
    service->Run();
    return service;
}

std::unique_ptr<IMediationNetworkAnalytics> MaxSdkAds::CreateAnalytics() {
    if (!_adsService) {
        throw std::logic_error("the revenue source needs the ads service first");
    }
    return _creator.Instantiate<MaxSdkAnalytics>(*_adsService);
}

}  // namespace game::ads::mediation
