#pragma once

#include <memory>
#include <vector>

#include "core/clock/Time.h"
#include "engine/runtime/Tweens.h"
#include "game/boosters/BoosterController.h"

namespace game::boosters {

/// Something that shows a booster: its side-panel slot, its car in the world.
class IBoosterView {
public:
    virtual ~IBoosterView() = default;
    virtual engine::Event<>& OnInitialized() = 0;
    virtual void OnPreAvailable() = 0;
    virtual void OnAvailable() = 0;
    /// `rejected`: the booster came to its cooldown other than from a boost (a reject, a lapse, a restore).
    virtual void OnCooldown(bool rejected) = 0;
    /// An empty start means that the boost starts now.
    virtual void OnBoost(const std::shared_ptr<core::clock::Time>& startTime, float duration) = 0;
    virtual bool IsInitialized() const = 0;
};

/// Tells a booster's views of its status: at once when a view is ready, then on every status assignment. An offer
/// is announced at once as coming and, `AvailableDelay` seconds of real time later, as shown, unless the status
/// has changed meanwhile.
class BoosterViewKernel : public engine::Owner {
public:
    BoosterViewKernel(IBoosterModel& model, IBoosterController& controller, engine::Tweens& tweens)
        : _model(model), _controller(controller), _tweens(tweens) {}

    void AddView(IBoosterView& view);

private:
    /// A view being told, and whether it still lives: scene views go with their scene.
    struct Running {
        IBoosterView* view;
        std::weak_ptr<engine::Life> life;
        engine::TweenHandle delayedAvailable;

        bool Alive() const {
            const auto held = life.lock();
            return held && held->alive;
        }
    };
    void Run(IBoosterView& view);
    void Handle(Running& running);

    IBoosterModel& _model;
    IBoosterController& _controller;
    engine::Tweens& _tweens;
    std::vector<std::unique_ptr<Running>> _running;
    /// The lives of views that have none of their own, kept as long as the kernel.
    std::vector<std::shared_ptr<engine::Life>> _unowned;
};

}  // namespace game::boosters
