#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace game::ads {

enum class ExecutionMode { Production = 0, Debug = 1 };
enum class SettingsEnum { MaxSDK = 0, MixSDK = 1, YandexSDK = 2 };
/// The platform the game runs on, as far as the advert settings care.
enum class RuntimePlatform { Android = 0, IPhone = 1 };

/// Which advert kinds a mediation should set up.
class IMediationSetting {
public:
    virtual ~IMediationSetting() = default;
    virtual bool IsInter() const = 0;
    virtual bool IsRewarded() const = 0;
    virtual bool IsBanner() const = 0;
};

/// The unit identifiers that the mediation service issued for one platform.
struct MaxPlatformSettings {
    std::string maxInterAdUnitKey;
    std::string maxRewardedAdUnitKey;
    std::string maxBannerAdUnitKey;

    const std::string& MaxInterAdUnitKey() const { return maxInterAdUnitKey; }
    const std::string& MaxRewardedAdUnitKey() const { return maxRewardedAdUnitKey; }
    const std::string& MaxBannerAdUnitKey() const { return maxBannerAdUnitKey; }

    void Describe(engine::Fields& f);
};

/// The settings of the mediation service that the game drives.
struct MaxSettings : IMediationSetting {
    std::string MaxSdkKey;
    bool isInter = true;
    bool isRewarded = true;
    bool isBanner = true;
    MaxPlatformSettings settingsAndroid;
    MaxPlatformSettings settingsIOS;

    bool IsInter() const override { return isInter; }
    bool IsRewarded() const override { return isRewarded; }
    bool IsBanner() const override { return isBanner; }
    const MaxPlatformSettings& PlatformSettings(RuntimePlatform platform = RuntimePlatform::Android) const {
        return platform == RuntimePlatform::IPhone ? settingsIOS : settingsAndroid;
    }

    void Describe(engine::Fields& f);
};

/// Flags of a second mediation; its keys are read by nothing.
struct MixSettings : IMediationSetting {
    bool isInter = true;
    bool isRewarded = true;
    bool isBanner = true;

    bool IsInter() const override { return isInter; }
    bool IsRewarded() const override { return isRewarded; }
    bool IsBanner() const override { return isBanner; }

    void Describe(engine::Fields& f);
};

struct YandexPlatformSettings {
    std::string yandexInterAdUnitKey;
    std::string yandexRewardedAdUnitKey;
    std::string yandexBannerAdUnitKey;

    void Describe(engine::Fields& f);
};

/// Flags and keys of a third mediation; only its flags can matter, when it is the one chosen.
struct YandexSettings : IMediationSetting {
    bool isInter = true;
    bool isRewarded = true;
    bool isBanner = true;
    YandexPlatformSettings settingsAndroid;
    YandexPlatformSettings settingsIOS;

    bool IsInter() const override { return isInter; }
    bool IsRewarded() const override { return isRewarded; }
    bool IsBanner() const override { return isBanner; }
    const YandexPlatformSettings& PlatformSettings(RuntimePlatform platform = RuntimePlatform::Android) const {
        return platform == RuntimePlatform::IPhone ? settingsIOS : settingsAndroid;
    }

    void Describe(engine::Fields& f);
};

/// Settings of a consent dialog, which the game does not show.
struct UMPSettings {
    bool _isEnable = false;
    std::vector<std::string> _idTestDevices;

    bool IsEnable() const { return _isEnable; }
    const std::vector<std::string>& IDTestDevices() const { return _idTestDevices; }

    void Describe(engine::Fields& f);
};

/// Which mediation is meant, with which keys, which advert kinds to set up, and whether to run in debug mode. Unit
/// identifiers always come from `MaxSettings`; only the kind flags follow the chosen mediation.
class AdsConfig : public engine::Asset {
public:
    static constexpr const char* PathInResources = "Configs/AdsConfig";

    ExecutionMode mode = ExecutionMode::Production;
    SettingsEnum _settings = SettingsEnum::MaxSDK;
    struct MaxSettings MaxSettings;
    struct MixSettings MixSettings;
    struct YandexSettings YandexSettings;
    UMPSettings UmpSettings;

    ExecutionMode Mode() const { return mode; }
    SettingsEnum Settings() const { return _settings; }
    const IMediationSetting& GetMediationSettings() const;
    bool IsInter() const { return GetMediationSettings().IsInter(); }
    bool IsRewarded() const { return GetMediationSettings().IsRewarded(); }
    bool IsBanner() const { return GetMediationSettings().IsBanner(); }

    void Describe(engine::Fields& f) override;
};

}  // namespace game::ads
