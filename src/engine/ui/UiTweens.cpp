/*
 * Builds the interface's tweens from one pattern: a read function supplies the value to start
 * from, and a write function sets the value for progress k between that start and the goal. Moves,
 * jumps, sizes and fades go through FromCurrent, which passes the target both as the tween's owner
 * and as the object to change. Reveal has a known start of zero, so it uses a plain value tween
 * over the number of characters.
 */
#include "engine/ui/UiTweens.h"

#include <algorithm>
#include <cmath>
#include "engine/runtime/Cast.h"
#include "engine/runtime/TweenCurves.h"
#include "engine/runtime/TweenFromCurrent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

/// Owned by the target's component.
template <class V, class T, class Read, class Write>
TweenHandle FromCurrent(Tweens& tweens, T& target, double duration, Read read, Write write) {
    return TweenFromCurrent<V>(tweens, target, target, duration, read, write);
}

glm::vec2 Anchored(const RectTransform& r) { return r.AnchoredPosition(); }

}  // namespace

TweenHandle AnchoredMove(Tweens& tweens, RectTransform& target, glm::vec2 to, double duration) {
    return FromCurrent<glm::vec2>(tweens, target, duration, Anchored, [to](RectTransform& r, glm::vec2 from, float k) {
        r.SetAnchoredPosition(glm::mix(from, to, k));
    });
}

TweenHandle AnchoredJump(Tweens& tweens, RectTransform& target, glm::vec2 to, float height, int count,
                         double duration) {
    return FromCurrent<glm::vec2>(tweens, target, duration, Anchored,
                                  [to, height, count](RectTransform& r, glm::vec2 from, float k) {
                                      glm::vec2 at = glm::mix(from, to, k);
                                      // The arc is added on top of the straight path, so the jump
                                      // still travels to its goal while it hops.
                                      at.y += height * JumpArc(k, count);
                                      r.SetAnchoredPosition(at);
                                  });
}

TweenHandle SizeDelta(Tweens& tweens, RectTransform& target, glm::vec2 to, double duration) {
    return FromCurrent<glm::vec2>(
        tweens, target, duration, [](const RectTransform& r) { return r.SizeDelta(); },
        [to](RectTransform& r, glm::vec2 from, float k) { r.SetSizeDelta(glm::mix(from, to, k)); });
}

TweenHandle Fade(Tweens& tweens, CanvasGroup& target, float to, double duration) {
    return FromCurrent<float>(
        tweens, target, duration, [](const CanvasGroup& g) { return g.Alpha(); },
        [to](CanvasGroup& g, float from, float k) { g.SetAlpha(glm::mix(from, to, k)); });
}

TweenHandle Fade(Tweens& tweens, Graphic& target, float to, double duration) {
    return FromCurrent<float>(
        tweens, target, duration, [](const Graphic& g) { return g.Colour().w; },
        [to](Graphic& g, float from, float k) {
            // The colour is read again on each step and only its alpha replaced, so a tint changed
            // during the fade is kept.
            glm::vec4 colour = g.Colour();
            colour.w = glm::mix(from, to, k);
            g.SetColour(colour);
        });
}

TweenHandle Reveal(Tweens& tweens, Text& target, std::string content, double duration) {
    target.SetText(std::move(content));
    target.SetVisibleCharacters(0);
    // Counted after SetText, since the count must be that of the new content. The label changes at
    // the call itself, not at the first step.
    const int count = target.CharacterCount();
    return tweens.Value(target, 0, static_cast<float>(count), duration, [&target, count](float shown) {
        // With 10 characters, 3.7 shows 3, and 10 passes -1, which lifts the limit. Empty content
        // has a count of 0 and passes -1 at once.
        const int whole = std::clamp(SaturatingCast<int>(std::floor(shown)), 0, count);
        target.SetVisibleCharacters(whole >= count ? -1 : whole);
    });
}

}  // namespace engine::ui
