/*
 * Drives a booster through its state objects and turns an accepted offer into a boost. Run picks
 * the first state from the model's status, and Enter makes each later switch, which may happen
 * inside another state's entry. The executor works through the controller alone and never touches
 * the states.
 */
#include "game/boosters/BoosterRunner.h"

#include <stdexcept>

namespace game::boosters {

BoosterRunner::BoosterRunner(IBoosterModel& model, IBoosterController& controller,
                             core::clock::TimeTweenerFactory& timers, core::storage::IDataStorageService& storage,
                             engine::Tweens& tweens)
    : _model(model), _context{controller, timers, storage, tweens, *this} {}

void BoosterRunner::Run() {
    switch (_model.CurrentStatus().Value()) {
        case BoosterStatus::Cooldown:
            Enter(std::make_shared<CooldownState>(_context));
            return;
        case BoosterStatus::Pending:
            Enter(std::make_shared<PendingState>(_context));
            return;
        case BoosterStatus::Available:
            Enter(std::make_shared<AvailableState>(_context));
            return;
        case BoosterStatus::Boost: {
            const double duration = _model.Duration();
            // A positive length gets the timed state and zero the instant one; a negative length
            // enters no state.
            if (duration > 0) {
                Enter(std::make_shared<LongBoostState>(_context));
            } else if (duration == 0) {
                Enter(std::make_shared<InstantBoostState>(_context));
            }
            return;
        }
    }
    throw std::out_of_range("the booster " + _model.Metadata().Key + " is in an unknown status");
}

void BoosterRunner::Enter(std::shared_ptr<BoosterState> next) {
    ++_entering;
    if (_current) {
        _retired.push_back(std::move(_current));
    }
    // Set before the entry, so a nested Enter retires this state. If A enters B, the depth goes 1,
    // 2, 1, 0, and A is freed only at 0.
    _current = next;
    try {
        next->Enter();
    } catch (...) {
        if (--_entering == 0) {
            _retired.clear();
        }
        throw;
    }
    if (--_entering == 0) {
        _retired.clear();
    }
}

void BoostExecutor::Boost() {
    if (_boosterController.Status() != BoosterStatus::Available) {
        return;
    }
    IBoosterController* controller = &_boosterController;
    // The advert may report after the controller is gone, so the callback uses the raw pointer
    // only while this life is alive.
    std::weak_ptr<engine::Life> life;
    if (auto* owner = dynamic_cast<engine::Owner*>(controller)) {
        life = owner->GetLife();
    }
    const bool ready = _adsService.IsAdReady(ads::AdType::Rewarded);
    auto reported = std::make_shared<bool>(false);
    // Held before the advert starts, since the report may come from within Execute.
    controller->HoldAvailability();
    auto command = _adsFactory.ShowReward(ads::AdUnitPlace(controller->GetMetadata().AnalyticsKey));
    command->Execute([controller, life, reported](bool success) {
        const auto alive = life.lock();
        if (*reported || !alive || !alive->alive) {
            return;
        }
        *reported = true;
        // Checked again because the status may have changed during the advert. The hold is
        // released after the boost, so listeners of the release see the new status.
        if (success && controller->Status() == BoosterStatus::Available) {
            controller->Boost();
        }
        controller->ReleaseAvailability();
    });
    if (!*reported && !ready) {
        // Nothing will report: no advert was there to show.
        *reported = true;
        controller->ReleaseAvailability();
    }
}

}  // namespace game::boosters
