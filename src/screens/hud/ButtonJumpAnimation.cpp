/*
 * Repeats a hop through two tweens that take turns: Animate waits out the delay, CreateJump runs
 * one hop, and its completion calls Animate again. Animate and Kill both raise the shared loop
 * number, which tells a late callback that its loop is over.
 */
#include "screens/hud/ButtonJumpAnimation.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace screens::hud {

void ButtonJumpAnimation::Describe(engine::Fields& f) {
    f("_power", _power);
    f("_duration", _duration);
    f("_delay", _delaySeconds);
    f("_ease", _ease);
}

void ButtonJumpAnimation::Animate() {
    const std::uint64_t loop = ++_loop;
    _sequence.Kill();
    _delay.Kill();
    _delay =
        Object().GetScene().Services().tweens.DelayedCall(*this, _delaySeconds, [this, loop] { CreateJump(loop); });
    _delay.SetUnscaled();
}

void ButtonJumpAnimation::CreateJump(std::uint64_t loop) {
    auto* rect = Object().GetComponent<engine::ui::RectTransform>();
    if (rect == nullptr || loop != _loop) {
        return;
    }
    // The target is the position the element already has, so the hop ends where it began.
    _sequence = engine::ui::AnchoredJump(Object().GetScene().Services().tweens, *rect, rect->AnchoredPosition(), _power,
                                         1, _duration);
    _sequence.SetEase(_ease).OnComplete([this, loop] {
        if (loop == _loop) {
            Animate();
        }
    });
}

void ButtonJumpAnimation::Kill() {
    // Raised before the sequence is killed with `true`: should that run the hop's completion
    // callback, it finds an old number and does not start the loop again.
    ++_loop;
    _delay.Kill();
    _sequence.Kill(true);
}

}  // namespace screens::hud
