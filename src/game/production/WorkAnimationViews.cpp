/*
 * Fits work animations to the length of a production cycle. Construct subscribes Run to the
 * model's processor start event, and each start hands Run the cycle's duration. Run then goes
 * through the levels that have an animator, reads the clip lengths, sets the Speed parameter and
 * starts playback. OnDestroy ends the subscription.
 */
#include "game/production/WorkAnimationViews.h"

#include <algorithm>

#include "engine/scene/RefField.h"

namespace game::production {

void PressAnimationView::PressAnimation::Describe(engine::Fields& f) {
    f("animatorPress", _animatorPress);
    f("durationEnter", _durationEnter);
    f("durationProcess", _durationProcess);
    f("durationExit", _durationExit);
}

void PressAnimationView::Construct(ProductionModel& productionModel) {
    _productionModel = &productionModel;
    _productionModel->ProcessorEvents().OnStart().Subscribe(*this, &PressAnimationView::Run);
}

void PressAnimationView::OnDestroy() {
    // The model is null if Construct never ran, and then there is nothing to unsubscribe.
    if (_productionModel) {
        _productionModel->ProcessorEvents().OnStart().Unsubscribe(*this, &PressAnimationView::Run);
    }
}

float PressAnimationView::WorkSpeed(float duration, float enter, float process, float exit) {
    // With clips of 1, 10 and 1 seconds, a cycle of 7 leaves 5 for the work, so the speed is 10 /
    // 5 = 2. A cycle of 2 leaves 0, which the floor raises to 0.1, giving 100.
    return process / std::max(duration - enter - exit, MinimumWorkSeconds);
}

void PressAnimationView::Run(float duration) {
    for (PressAnimation& level : _levels) {
        engine::Animator* animator = level._animatorPress.Get();
        if (!animator) {
            continue;
        }
        // The measured lengths overwrite the described ones at each start, and must be read before
        // WorkSpeed uses them.
        level._durationEnter = animator->ClipLength("An_Wine_Press_Button");
        level._durationProcess = animator->ClipLength("An_Wine_Press_Work");
        level._durationExit = animator->ClipLength("An_Wine_Press_Close_Barrel");
        animator->SetFloat("Speed",
                           WorkSpeed(duration, level._durationEnter, level._durationProcess, level._durationExit));
        animator->Play("Enter");
    }
}

void BottlingAnimationView::BottlingAnimation::Describe(engine::Fields& f) {
    f("animatorPress", _animatorPress);
    f("durationProcess", _durationProcess);
}

void BottlingAnimationView::Construct(ProductionModel& productionModel) {
    _productionModel = &productionModel;
    _productionModel->ProcessorEvents().OnStart().Subscribe(*this, &BottlingAnimationView::Run);
}

void BottlingAnimationView::OnDestroy() {
    if (_productionModel) {
        _productionModel->ProcessorEvents().OnStart().Unsubscribe(*this, &BottlingAnimationView::Run);
    }
}

float BottlingAnimationView::WorkSpeed(float duration, float process) {
    // A 10 second clip in a 5 second cycle runs at speed 2; a cycle of 0 is taken as 0.1 and gives
    // 100.
    return process / std::max(duration, PressAnimationView::MinimumWorkSeconds);
}

void BottlingAnimationView::Run(float duration) {
    for (BottlingAnimation& level : _levels) {
        engine::Animator* animator = level._animatorPress.Get();
        if (!animator) {
            continue;
        }
        level._durationProcess = animator->ClipLength("An_Work");
        animator->SetFloat("Speed", WorkSpeed(duration, level._durationProcess));
        animator->Play("An_Work");
    }
}

}  // namespace game::production
