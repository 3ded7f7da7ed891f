#pragma once

#include "engine/container/Container.h"

namespace game::ads {

/// Puts advertising into the project-wide container: the mediation service (here our house advert) and the
/// wrapper that builds and starts the ads service over it, the advert-free state with its record, the skip
/// commands (advert tickets first, then the advert-free state), the advert command factory that features ask, and
/// the revenue reports. Everything is built at start, in this order.
class AdsInstaller : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
    bool IsSkipAds() const { return false; }
};

}  // namespace game::ads
