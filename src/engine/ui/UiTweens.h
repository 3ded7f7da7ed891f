#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/runtime/Tweens.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class RectTransform;
class Text;

/// Tweens of the interface, over the tween clock's value tweens. Each belongs to the component it changes, so one
/// whose component or object is gone ends silently, without completion. Starts are read when the tween first steps,
/// so that a part of a sequence starts where the one before left the element. Moving or scaling a whole element
/// about its pivot is a transform tween (`engine::Scale` and the rest).
TweenHandle AnchoredMove(Tweens& tweens, RectTransform& target, glm::vec2 to, double duration);
/// To an anchored position in `count` hops of `height` units up the screen; to the position it has, a hop in place.
TweenHandle AnchoredJump(Tweens& tweens, RectTransform& target, glm::vec2 to, float height, int count, double duration);
TweenHandle SizeDelta(Tweens& tweens, RectTransform& target, glm::vec2 to, double duration);
/// The opacity of a whole branch.
TweenHandle Fade(Tweens& tweens, CanvasGroup& target, float to, double duration);
/// The alpha of one graphic's colour.
TweenHandle Fade(Tweens& tweens, Graphic& target, float to, double duration);
/// Shows `content` on the label and reveals it from its first character to its last. Tags of rich text are not
/// characters: a colour starts with the first character it covers, and no half tag is ever shown. At the end, and
/// on a kill with completion, the whole text shows.
TweenHandle Reveal(Tweens& tweens, Text& target, std::string content, double duration);

}  // namespace engine::ui
