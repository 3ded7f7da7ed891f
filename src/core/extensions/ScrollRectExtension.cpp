/*
 * Moves a scroll view by tweening one number from its present vertical position to the requested
 * one and writing each value back to the view.
 */
#include "core/extensions/ScrollRectExtension.h"

namespace core::extensions {

engine::TweenHandle ScrollVerticalTo(engine::Tweens& tweens, engine::ui::ScrollRect& scrollRect,
                                     float endNormalizePosition) {
    constexpr double Duration = 0.25;
    return tweens.Value(scrollRect, scrollRect.NormalizedPosition().y, endNormalizePosition, Duration,
                        [&scrollRect](float y) { scrollRect.SetVerticalNormalizedPosition(y); });
}

}  // namespace core::extensions
