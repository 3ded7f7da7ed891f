/*
 * Fades a canvas group in or out, with one tween at a time.
 */
#include "core/widgets/RootLayouts.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace core::widgets {

void CanvasFadeComponent::Show(float duration) {
    // `FadeTo` starts from the current alpha, so it is zeroed here; `Hide` instead continues from
    // wherever a fade had got to.
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
    }
    FadeTo(1, duration);
}

void CanvasFadeComponent::Hide(float duration) { FadeTo(0, duration); }

void CanvasFadeComponent::FadeTo(float target, float duration) {
    engine::ui::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    // Two running tweens would both write the alpha.
    _fade.Kill();
    engine::Ref<engine::ui::CanvasGroup> held(group);
    _fade = Object().GetScene().Services().tweens.Value(*this, group->Alpha(), target, duration, [held](float alpha) {
        // The group may be gone before the tween ends.
        if (held) {
            held->SetAlpha(alpha);
        }
    });
}

}  // namespace core::widgets
