#pragma once

#include "engine/runtime/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace core::extensions {

/// Glides the scroll view's vertical position (1 the top, 0 the bottom) to `endNormalizePosition` in a quarter of a
/// second, without snapping; the shop brings a tab into view this way. The tween belongs to the scroll view and ends
/// with it.
engine::TweenHandle ScrollVerticalTo(engine::Tweens& tweens, engine::ui::ScrollRect& scrollRect,
                                     float endNormalizePosition);

}  // namespace core::extensions
