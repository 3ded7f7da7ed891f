/*
 * Shows a star as lit or unlit by swapping its sprite, and keeps the finger swinging by chaining
 * tweens. Start places the finger at the fourth star and sends it to the fifth; each finished move
 * reports its star and starts the opposite one.
 */
#include "screens/rating/StarLayouts.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/UiTweens.h"

namespace screens::rating {

void StarLayout::Describe(engine::Fields& f) {
    f("StarButton", _starButton);
    f("StarImage", _starImage);
    f("ActiveSprite", _activeSprite);
    f("UnactiveSprite", _unactiveSprite);
}

void StarLayout::Punch() {
    engine::PunchScale(Object().GetScene().Services().tweens, GetTransform(), glm::vec3(PunchStrength), PunchSeconds,
                       10, 1);
}

void StarLayout::SwitchActivateButton(bool on) {
    if (_starImage) {
        _starImage->SetSprite(on ? _activeSprite : _unactiveSprite);
    }
}

// Judged by the sprite shown, not by a flag, so setting the image's sprite elsewhere changes the
// answer.
bool StarLayout::Lit() const { return _starImage && _starImage->Sprite() == _activeSprite; }

void RateUsPointerLayout::Describe(engine::Fields& f) {
    f("_fourStars", _fourStars);
    f("_fiveStars", _fiveStars);
}

void RateUsPointerLayout::Start() {
    auto* rect = Object().GetComponent<engine::ui::RectTransform>();
    if (!rect || !_fourStars) {
        return;
    }
    // Sets both axes, the only place the height is set: a fourth star at (300, 50) puts the finger
    // at (180, -70).
    rect->SetAnchoredPosition(_fourStars->AnchoredPosition() - glm::vec2(HorizontalOffset, VerticalOffset));
    MoveToFiveStars();
}

void RateUsPointerLayout::MoveToFiveStars() { MoveTo(_fiveStars.Get(), 5); }

void RateUsPointerLayout::MoveToFourStars() { MoveTo(_fourStars.Get(), 4); }

void RateUsPointerLayout::MoveTo(const engine::ui::RectTransform* star, int reached) {
    auto* rect = Object().GetComponent<engine::ui::RectTransform>();
    // A missing star ends the swing: no tween starts, so no completion calls the next move.
    if (!rect || !star) {
        return;
    }
    // Keeps the finger's current height, so it travels only sideways even if the two stars differ
    // in height.
    const glm::vec2 to{star->AnchoredPosition().x - HorizontalOffset, rect->AnchoredPosition().y};
    _move = engine::ui::AnchoredMove(Object().GetScene().Services().tweens, *rect, to, MoveDuration);
    _move.SetEase(engine::Ease::InOutSine).OnComplete([this, reached] {
        // Raised before the next move begins, so listeners light the stars while the finger is at
        // the star reached.
        OnReachedStar.Raise(reached);
        if (reached == 5) {
            MoveToFourStars();
        } else {
            MoveToFiveStars();
        }
    });
}

}  // namespace screens::rating
