/*
 * Relays a booster's status to its views. A view that is ready is run at once, any other when it
 * raises `OnInitialized`; from then on `Handle` tells it the current status and each later one.
 * Every view has its own entry with its own delayed announcement, and `Alive` is asked before the
 * view is touched.
 */
#include "game/boosters/BoosterViewKernel.h"

namespace game::boosters {

void BoosterViewKernel::AddView(IBoosterView& view) {
    if (view.IsInitialized()) {
        Run(view);
        return;
    }
    IBoosterView* target = &view;
    view.OnInitialized().Subscribe(*this, [this, target] { Run(*target); });
}

void BoosterViewKernel::Run(IBoosterView& view) {
    auto* owner = dynamic_cast<engine::Owner*>(&view);
    // The entry holds the life only weakly, so a life made here for a view without one must be
    // kept in `_unowned`, or `Alive` would be false at once.
    std::shared_ptr<engine::Life> life = owner != nullptr ? owner->GetLife() : std::make_shared<engine::Life>();
    if (owner == nullptr) {
        _unowned.push_back(life);
    }
    // Held by pointer, so that the handles captured below stay valid when the vector grows.
    Running& running = *_running.emplace_back(std::make_unique<Running>(Running{&view, life, {}}));
    Running* handle = &running;
    Handle(running);
    _model.CurrentStatus().OnUpdate.Subscribe(*this, [this, handle](BoosterStatus) { Handle(*handle); });
}

void BoosterViewKernel::Handle(Running& running) {
    running.delayedAvailable.Kill();
    if (!running.Alive()) {
        return;
    }
    IBoosterView& view = *running.view;
    switch (_model.CurrentStatus().Value()) {
        case BoosterStatus::Cooldown:
            view.OnCooldown(_model.PreviousStatus().Value() != BoosterStatus::Boost);
            return;
        case BoosterStatus::Pending:
            return;
        case BoosterStatus::Available: {
            view.OnPreAvailable();
            IBoosterView* target = &view;
            running.delayedAvailable =
                _tweens.DelayedCall(*this, _model.Metadata().AvailableDelay, [target, handle = &running] {
                    if (handle->Alive()) {
                        target->OnAvailable();
                    }
                });
            running.delayedAvailable.SetUnscaled();
            return;
        }
        case BoosterStatus::Boost:
            view.OnBoost(_controller.TimeStart(), static_cast<float>(_model.Duration()));
            return;
    }
}

}  // namespace game::boosters
