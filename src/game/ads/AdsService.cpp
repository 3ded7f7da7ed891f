/*
 * Starts the mediation, loads the units once it is ready and routes requests to the unit of the
 * asked kind. `Run` sets this going; `ShowAd` and `IsAdReady` both find their unit through
 * `UnitOf`, which gives null for a kind that was not built.
 */
#include "game/ads/AdsService.h"

namespace game::ads {

AdsService::AdsService(std::shared_ptr<IMediationNetworkInitializer> initializer, std::unique_ptr<IAdUnit> inter,
                       std::unique_ptr<IAdUnit> rewarded, std::unique_ptr<IAdUnit> banner)
    : _interAd(std::move(inter)),
      _rewardedAd(std::move(rewarded)),
      _bannerAd(std::move(banner)),
      _initializer(std::move(initializer)),
      _adUnits{_interAd.get(), _rewardedAd.get(), _bannerAd.get()} {}

void AdsService::Run() {
    // Subscribes first, so that an initializer that finishes inside `Initialize` still triggers
    // the loading.
    _initializer->OnMediationInitialized().Subscribe(*this, &AdsService::LoadAds);
    _initializer->Initialize();
}

void AdsService::LoadAds() {
    for (IAdUnit* unit : _adUnits) {
        if (unit) {
            unit->Load();
        }
    }
}

IAdUnit* AdsService::UnitOf(AdType type) const {
    switch (type) {
        case AdType::Inter:
            return _interAd.get();
        case AdType::Rewarded:
            return _rewardedAd.get();
        case AdType::Banner:
            return _bannerAd.get();
    }
    return nullptr;
}

void AdsService::ShowAd(AdType type, const IAdUnitPlace& place, AdShowCallback callback) {
    if (IAdUnit* unit = UnitOf(type)) {
        unit->Show(place, std::move(callback));
    }
}

bool AdsService::IsAdReady(AdType type) {
    IAdUnit* unit = UnitOf(type);
    return unit && unit->IsReady();
}

}  // namespace game::ads
