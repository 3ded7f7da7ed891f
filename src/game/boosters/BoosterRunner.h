#pragma once

#include <memory>
#include <vector>

#include "engine/container/Inject.h"
#include "game/ads/AdsService.h"
#include "game/ads/CommandAds.h"
#include "game/boosters/BoosterStates.h"

namespace game::boosters {

/// Holds a booster's current state and enters the state of the restored status at start-up. The states it let go
/// during an entry live until the outermost entry is over, since they are still running then.
class BoosterRunner {
public:
    ENGINE_INJECT(BoosterRunner(IBoosterModel& model, IBoosterController& controller,
                                core::clock::TimeTweenerFactory& timers, core::storage::IDataStorageService& storage,
                                engine::Tweens& tweens));

    /// Throws `std::out_of_range` for a status outside the four.
    void Run();
    void Enter(std::shared_ptr<BoosterState> next);

    const BoosterState* Current() const { return _current.get(); }

private:
    IBoosterModel& _model;
    BoosterStateContext _context;
    std::shared_ptr<BoosterState> _current;
    std::vector<std::shared_ptr<BoosterState>> _retired;
    int _entering = 0;
};

/// Accepting an offer: a rewarded advert at the booster's placement, then the boost, if the offer still stands
/// when the advert reports success. The offer does not lapse while its advert is on screen.
class BoostExecutor {
public:
    ENGINE_INJECT(BoostExecutor(IBoosterController& boosterController, ads::CommandAdsFactory& adsFactory,
                                ads::IAdsService& adsService))
        : _boosterController(boosterController), _adsFactory(adsFactory), _adsService(adsService) {}

    void Boost();

private:
    IBoosterController& _boosterController;
    ads::CommandAdsFactory& _adsFactory;
    ads::IAdsService& _adsService;
};

}  // namespace game::boosters
