#pragma once

#include <memory>
#include <vector>

#include "game/ads/AdUnit.h"

namespace game::ads {

/// What the ads service needs of the mediation service's start: the units load once it has started.
class IMediationNetworkInitializer {
public:
    virtual ~IMediationNetworkInitializer() = default;
    virtual engine::Event<>& OnMediationInitialized() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
};

/// The game's one way to show an advert of a kind at a placement.
class IAdsService {
public:
    virtual ~IAdsService() = default;
    virtual void Run() = 0;
    /// Shows the unit of that kind; with no such unit, or none ready, nothing happens and `callback` is never called.
    virtual void ShowAd(AdType type, const IAdUnitPlace& place, AdShowCallback callback) = 0;
    virtual IMediationNetworkInitializer& Initializer() = 0;
    /// Interstitial, rewarded and banner, in this order; null where the configuration built no unit.
    virtual const std::vector<IAdUnit*>& AdUnits() const = 0;
    virtual bool IsAdReady(AdType type) = 0;
};

/// Holds one unit of each kind that the configuration wants, and loads them all once the mediation has started.
class AdsService : public IAdsService, public engine::Owner {
public:
    AdsService(std::shared_ptr<IMediationNetworkInitializer> initializer, std::unique_ptr<IAdUnit> inter,
               std::unique_ptr<IAdUnit> rewarded, std::unique_ptr<IAdUnit> banner);

    void Run() override;
    void ShowAd(AdType type, const IAdUnitPlace& place, AdShowCallback callback) override;
    IMediationNetworkInitializer& Initializer() override { return *_initializer; }
    const std::vector<IAdUnit*>& AdUnits() const override { return _adUnits; }
    bool IsAdReady(AdType type) override;

private:
    void LoadAds();
    IAdUnit* UnitOf(AdType type) const;

    std::unique_ptr<IAdUnit> _interAd;
    std::unique_ptr<IAdUnit> _rewardedAd;
    std::unique_ptr<IAdUnit> _bannerAd;
    std::shared_ptr<IMediationNetworkInitializer> _initializer;
    std::vector<IAdUnit*> _adUnits;
};

/// Look-ups over the service's unit list, which has empty entries.
struct AdUnitListExtensions {
    /// The first unit whose key text is `key`; null when none has it.
    static IAdUnit* FindByKey(const std::vector<IAdUnit*>& units, const std::string& key) {
        for (IAdUnit* unit : units) {
            if (unit && unit->Key().StringValue() == key) {
                return unit;
            }
        }
        return nullptr;
    }
    /// Every unit there is has a key.
    static bool Validate(const std::vector<IAdUnit*>& units) {
        for (IAdUnit* unit : units) {
            if (unit && !unit->Key().Validate()) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace game::ads
