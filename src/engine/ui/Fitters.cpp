/*
 * Fits elements by rewriting their size delta, the part of the size added to what the anchors span
 * in the parent. Both fitters therefore subtract that span from the size they want.
 */
#include "engine/ui/Fitters.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::Apply(RectTransform& rect, glm::vec2 parentSize) {
    if (_horizontal == FitMode::Unconstrained && _vertical == FitMode::Unconstrained) {
        return;
    }
    // An element with no preferred size to offer keeps its present size.
    auto preferred = PreferredSizeOf(Object());
    if (!preferred) {
        return;
    }
    const glm::vec2 span = (rect.AnchorMax() - rect.AnchorMin()) * parentSize;
    glm::vec2 delta = rect.SizeDelta();
    if (_horizontal == FitMode::PreferredSize) {
        // Stretched across a parent 400 wide, an element that prefers 300 gets a delta of -100.
        delta.x = preferred->x - span.x;
    }
    if (_vertical == FitMode::PreferredSize) {
        delta.y = preferred->y - span.y;
    }
    rect.SetSizeDelta(delta);
}

void ContentSizeFitter::Describe(Fields& fields) {
    fields("horizontalFit", _horizontal);
    fields("verticalFit", _vertical);
}

void AspectRatioFitter::Apply(RectTransform& rect, glm::vec2 parentSize) {
    // The ratio is a divisor below, so zero or less leaves the element untouched.
    if (_ratio <= 0) {
        return;
    }
    const glm::vec2 span = (rect.AnchorMax() - rect.AnchorMin()) * parentSize;
    const glm::vec2 size = span + rect.SizeDelta();
    switch (_mode) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            rect.SetSizeDelta({rect.SizeDelta().x, size.x / _ratio - span.y});
            return;
        case AspectMode::HeightControlsWidth:
            rect.SetSizeDelta({size.y * _ratio - span.x, rect.SizeDelta().y});
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            // A parent without area gives nothing to fit to, so anchors and position stay as they
            // are too.
            if (parentSize.x <= 0 || parentSize.y <= 0) {
                return;
            }
            glm::vec2 target{parentSize.x, parentSize.x / _ratio};
            const bool tooTall = target.y > parentSize.y;
            // Starts from full width and switches to full height when that suits the mode. In a
            // 400 by 300 parent at ratio 2, full width gives 400 by 200: FitInParent keeps it,
            // while EnvelopeParent takes 600 by 300.
            if (tooTall == (_mode == AspectMode::FitInParent)) {
                target = {parentSize.y * _ratio, parentSize.y};
            }
            // With the anchors at the parent's corners the span equals the parent's size, which is
            // why the delta is `target - parentSize`.
            rect.SetAnchors(glm::vec2(0.0F), glm::vec2(1.0F));
            rect.SetAnchoredPosition(glm::vec2(0.0F));
            rect.SetSizeDelta(target - parentSize);
            return;
        }
    }
}

void AspectRatioFitter::Describe(Fields& fields) {
    fields("mode", _mode);
    fields("ratio", _ratio);
}

}  // namespace engine::ui
