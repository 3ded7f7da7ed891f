/*
 * Runs one advert request and tells first the feature, then the factory, how it ended. A granted
 * skip reports before `Execute` returns, while a shown advert reports later through the ads
 * service. The factory turns successes into its events.
 */
#include "game/ads/CommandAds.h"

namespace game::ads {

void CommandAds::Execute(std::function<void(bool)> onShowed) {
    // Copies, not the command: the command may be gone when the advert reports.
    auto report = [onShowed = std::move(onShowed), hook = _callback](bool success, bool skipped) {
        if (onShowed) {
            onShowed(success);
        }
        if (hook) {
            hook(success, skipped);
        }
    };
    // An empty condition counts as no skip, so the request goes on to the advert.
    if (_skipAdsCondition && _skipAdsCondition()) {
        report(true, true);
        return;
    }
    _adsService.ShowAd(_type, _place, [report](const AdShowInfo& info) { report(info.Success, false); });
}

std::unique_ptr<CommandAds> CommandAdsFactory::Make(AdType type, const IAdUnitPlace& place) {
    std::weak_ptr<engine::Life> life = GetLife();
    auto hook = [this, life, type](bool success, bool skipped) {
        // The hook holds a plain `this` and may run after the factory is gone, so the life token
        // is checked before any member is touched. A failed show raises neither event.
        const auto alive = life.lock();
        if (!alive || !alive->alive || !success) {
            return;
        }
        AdShowed.Raise(type);
        if (skipped) {
            AdSkipped.Raise(type);
        }
    };
    return std::make_unique<CommandAds>(_adsService, type, AdUnitPlace(place), _skipAdsCondition, hook);
}

}  // namespace game::ads
