#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/production/ProductionModel.h"

namespace game::production {

/// The press at work: at every cycle start its button, work and closing clips are stretched so that together they
/// fill the cycle. A cycle too short for the button and the closing leaves the work clip a short floor of time
/// rather than none, so the press hurries instead of freezing or running backwards.
class PressAnimationView : public engine::Component {
public:
    static constexpr float MinimumWorkSeconds = 0.1F;

    struct PressAnimation {
        engine::Ref<engine::Animator> _animatorPress;
        float _durationEnter = 1;
        float _durationProcess = 10;
        float _durationExit = 1;
        void Describe(engine::Fields& f);
    };

    void Inject(engine::Container& container) override { container.Call(*this, &PressAnimationView::Construct); }
    void Construct(ProductionModel& productionModel);
    void OnDestroy() override;

    /// The work clip's speed for a cycle of `duration` seconds.
    static float WorkSpeed(float duration, float enter, float process, float exit);
    void Run(float duration);

    void Describe(engine::Fields& f) override { f("levels", _levels); }

private:
    std::vector<PressAnimation> _levels;
    ProductionModel* _productionModel = nullptr;
};

/// The bottling line at work: its one clip is stretched over every cycle.
class BottlingAnimationView : public engine::Component {
public:
    struct BottlingAnimation {
        engine::Ref<engine::Animator> _animatorPress;
        float _durationProcess = 10;
        void Describe(engine::Fields& f);
    };

    void Inject(engine::Container& container) override { container.Call(*this, &BottlingAnimationView::Construct); }
    void Construct(ProductionModel& productionModel);
    void OnDestroy() override;

    /// The clip's speed for a cycle of `duration` seconds; a cycle of no length plays it fast, never infinitely so.
    static float WorkSpeed(float duration, float process);
    void Run(float duration);

    void Describe(engine::Fields& f) override { f("levels", _levels); }

private:
    std::vector<BottlingAnimation> _levels;
    ProductionModel* _productionModel = nullptr;
};

}  // namespace game::production
