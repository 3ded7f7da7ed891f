/*
 * Lists the advert settings by name for the engine and picks the flags of the chosen mediation.
 * `AdsConfig::Describe` passes the nested settings on as whole fields, and their types name their
 * own members. `GetMediationSettings` reads `_settings` to decide whose flags `IsInter`,
 * `IsRewarded` and `IsBanner` return.
 */
#include "game/ads/AdsConfig.h"

namespace game::ads {

void MaxPlatformSettings::Describe(engine::Fields& f) {
    f("maxInterAdUnitKey", maxInterAdUnitKey);
    f("maxRewardedAdUnitKey", maxRewardedAdUnitKey);
    f("maxBannerAdUnitKey", maxBannerAdUnitKey);
}

void MaxSettings::Describe(engine::Fields& f) {
    f("MaxSdkKey", MaxSdkKey);
    // The described name is separate text from the member `isInter`, so renaming one does not
    // rename the other.
    f("IsInter", isInter);
    f("IsRewarded", isRewarded);
    f("IsBanner", isBanner);
    f("settingsAndroid", settingsAndroid);
    f("settingsIOS", settingsIOS);
}

void MixSettings::Describe(engine::Fields& f) {
    f("IsInter", isInter);
    f("IsRewarded", isRewarded);
    f("IsBanner", isBanner);
}

void YandexPlatformSettings::Describe(engine::Fields& f) {
    f("yandexInterAdUnitKey", yandexInterAdUnitKey);
    f("yandexRewardedAdUnitKey", yandexRewardedAdUnitKey);
    f("yandexBannerAdUnitKey", yandexBannerAdUnitKey);
}

void YandexSettings::Describe(engine::Fields& f) {
    f("IsInter", isInter);
    f("IsRewarded", isRewarded);
    f("IsBanner", isBanner);
    f("settingsAndroid", settingsAndroid);
    f("settingsIOS", settingsIOS);
}

void UMPSettings::Describe(engine::Fields& f) {
    f("_isEnable", _isEnable);
    f("_idTestDevices", _idTestDevices);
}

// With `_settings` at `YandexSDK` and `YandexSettings.isBanner` false, `IsBanner()` is false even
// if `MaxSettings.isBanner` is true. The reference points into this config and lives no longer
// than it.
const IMediationSetting& AdsConfig::GetMediationSettings() const {
    switch (_settings) {
        case SettingsEnum::MixSDK:
            return MixSettings;
        case SettingsEnum::YandexSDK:
            return YandexSettings;
        // Leaves the switch for the final return, which also serves a value that matches no case;
        // a new enumerator without its own case would get `MaxSettings`.
        case SettingsEnum::MaxSDK:
            break;
    }
    return MaxSettings;
}

void AdsConfig::Describe(engine::Fields& f) {
    f("mode", mode);
    f("_settings", _settings);
    f("MaxSettings", MaxSettings);
    f("MixSettings", MixSettings);
    f("YandexSettings", YandexSettings);
    f("UmpSettings", UmpSettings);
}

}  // namespace game::ads
