#pragma once

#include <functional>
#include <memory>

#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"
#include "game/ads/AdsService.h"

namespace game::ads {

/// Answers whether the next advert may be skipped, the player counting as having watched it.
using SkipAdsCondition = std::function<bool()>;

/// One advert request at one placement, made per request and then dropped. `Execute` reports to the feature first
/// and to the factory's hook after, with the same value: true when the player is to be rewarded. A skipped request
/// reports true at once; a shown advert reports what its unit reports; with no advert ready nothing is reported.
class CommandAds {
public:
    /// The factory's hook: whether the request succeeded, and whether it did so by a skip.
    using Hook = std::function<void(bool success, bool skipped)>;

    CommandAds(IAdsService& adsService, AdType type, AdUnitPlace place, SkipAdsCondition skipAdsCondition,
               Hook callback)
        : _adsService(adsService),
          _type(type),
          _place(std::move(place)),
          _skipAdsCondition(std::move(skipAdsCondition)),
          _callback(std::move(callback)) {}

    void Execute(std::function<void(bool)> onShowed);

private:
    IAdsService& _adsService;
    AdType _type;
    AdUnitPlace _place;
    SkipAdsCondition _skipAdsCondition;
    Hook _callback;
};

/// The one entry through which features ask for adverts. `AdShowed` follows every success, skipped or watched;
/// `AdSkipped` follows, in addition, every success that came from a skip, once the feature has been rewarded, and
/// is where the skip is paid for.
class CommandAdsFactory : public engine::Owner {
public:
    ENGINE_INJECT(CommandAdsFactory(IAdsService& adsService, SkipAdsCondition skipAdsCondition))
        : _adsService(adsService), _skipAdsCondition(std::move(skipAdsCondition)) {}

    std::unique_ptr<CommandAds> ShowReward(const IAdUnitPlace& place) { return Make(AdType::Rewarded, place); }
    std::unique_ptr<CommandAds> ShowInter(const IAdUnitPlace& place) { return Make(AdType::Inter, place); }
    std::unique_ptr<CommandAds> ShowBanner(const IAdUnitPlace& place) { return Make(AdType::Banner, place); }
    void OnAdShow(bool success, AdType type) {
        if (success) {
            AdShowed.Raise(type);
        }
    }

    engine::Event<AdType> AdShowed;
    engine::Event<AdType> AdSkipped;

private:
    std::unique_ptr<CommandAds> Make(AdType type, const IAdUnitPlace& place);

    IAdsService& _adsService;
    SkipAdsCondition _skipAdsCondition;
};

}  // namespace game::ads
