/*
 * Draws the tutorial's pointer: a pulsing finger with either a cut-out over an interface element
 * or a marker over a world object. Bind and BindWorldObject first drop the old binding, set up the
 * parts, store the new binding and then activate the overlay. From then on LateUpdate follows the
 * target, placing the cut-out or marker exactly and letting the finger glide after it. At most one
 * binding exists at a time, and it owns the handle of the pulse, which Dispose kills.
 */
#include "game/tutorial/highlight/HighlightView.h"

#include <algorithm>
#include <optional>

#include "engine/container/Container.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/UiSystem.h"

namespace game::tutorial::highlight {

namespace {

/// The target's pivot on screen, in pixels from the bottom left (y up).
glm::vec2 PivotUp(const engine::ui::RectTransform& rect) {
    // The rectangle counts y downwards from the top, hence the flip. On a screen 1080 high, a
    // rectangle at y 100 with height 200 and pivot y 0.5 gives 1080 - (100 + 100) = 880; with
    // pivot y 0, its bottom edge, it gives 780.
    const engine::ui::PixelRect& r = rect.ScreenRect();
    const glm::vec2 pivot = rect.Pivot();
    return {r.x + r.width * pivot.x, rect.ScreenHeight() - (r.y + r.height * (1 - pivot.y))};
}

void Show(engine::SceneObject& object, bool shown) { object.SetActive(shown); }

}  // namespace

void HighlightView::Describe(engine::Fields& f) {
    f("_finger", _finger);
    f("_holde", _holde);
    f("_holeRaw", _holeRaw);
    f("_background", _background);
}

void HighlightView::Inject(engine::Container& container) {
    // Each of these may be absent: without tweens the finger does not pulse, without a camera
    // world targets are not followed, and without a clock MoveFinger assumes a delta of one.
    _camera = container.TryResolve<engine::render::Camera>();
    _tweens = container.TryResolve<engine::Tweens>();
    _time = container.TryResolve<engine::Time>();
}

void HighlightView::SetParts(engine::ui::RectTransform& finger, engine::ui::Image& hole, engine::ui::Image& marker,
                             engine::ui::CutOut& background) {
    _finger = &finger;
    _holde = &hole;
    _holeRaw = &marker;
    _background = &background;
}

engine::ui::RectTransform& HighlightView::Root() const { return *Object().GetComponent<engine::ui::RectTransform>(); }

void HighlightView::SetActive(bool active) { Object().SetActive(active); }

void HighlightView::Activate() {
    SetActive(true);
    // Laid out at once, so that the cut-out stands on its target and the finger takes its first step this frame.
    Object().GetScene().Services().ui.RebuildImmediate(Root());
    // The returned point is dropped here; the finger itself is moved by LateUpdate.
    FollowTarget();
}

void HighlightView::StartPulse(engine::TweenHandle& tweener, double duration) {
    engine::Transform& finger = _finger->GetTransform();
    // A pulse that was killed halfway leaves the finger at some smaller scale, so each new one
    // starts again from full size.
    finger.SetLocalScale(glm::vec3(1.0F));
    if (_tweens) {
        // The handle is written into the caller's binding, through which Dispose later stops the
        // pulse.
        tweener = engine::Scale(*_tweens, finger, 0.8F, duration);
        tweener.SetEase(engine::Ease::Linear).SetLoops(-1, true);
    }
    Show(_finger->Object(), true);
}

void HighlightView::Bind(engine::ui::RectTransform& target) {
    // Stops the old pulse and hides the old parts, whichever kind of target was bound before.
    Dispose();
    auto binding = std::make_unique<BindImage>();
    binding->target = &target;
    if (engine::ui::CutOut* background = _background.Get()) {
        // Only the alpha changes; the layer keeps its own red, green and blue.
        glm::vec4 colour = background->Colour();
        colour.w = InterfaceAlpha;
        background->SetColour(colour);
        background->SetTarget(&target);
        background->SetRaycastTarget(true);
    }
    if (engine::ui::Image* hole = _holde.Get()) {
        // The cut-out takes the target's picture and how it is drawn: fitted or stretched, filled how far, at what
        // size in units. A target drawn as a panel has no picture to give.
        const auto* picture = target.Object().GetComponent<engine::ui::Image>();
        // All four values are written even when there is no picture, so nothing of an earlier
        // target's picture remains.
        hole->SetSprite(picture ? picture->Sprite() : std::string());
        hole->SetPreserveAspect(picture && picture->PreserveAspect());
        hole->SetFillAmount(picture ? picture->FillAmount() : 1.0F);
        hole->SetSpriteSize(picture ? picture->SpriteSize() : glm::vec2(0.0F));
        Show(hole->Object(), true);
    }
    StartPulse(binding->tweener, 1);
    // Stored before Activate, because FollowTarget reads the binding to place the cut-out in this
    // same call.
    _bindImage = std::move(binding);
    Activate();
}

void HighlightView::BindWorldObject(IFocusable& focusable) {
    Dispose();
    auto binding = std::make_unique<BindWorldTarget>();
    // This is tested before the target is used. A focusable that is not a component gives null,
    // and Target and FollowTarget then treat it as gone.
    binding->focusable = dynamic_cast<engine::Component*>(&focusable);
    binding->target = &focusable;
    if (engine::ui::CutOut* background = _background.Get()) {
        glm::vec4 colour = background->Colour();
        // Fully transparent: a world step does not darken the screen.
        colour.w = 0;
        background->SetColour(colour);
        background->SetTarget(nullptr);
        // A world step's tap must reach the world's ray.
        background->SetRaycastTarget(false);
    }
    if (_holeRaw) {
        Show(_holeRaw->Object(), true);
    }
    StartPulse(binding->tweener, 0.5);
    _bindWorldTarget = std::move(binding);
    Activate();
}

void HighlightView::Dispose() {
    // With nothing bound the whole method does nothing, so it can be called repeatedly. The
    // overlay's root stays active; hiding that is left to SetActive.
    if (_bindImage) {
        _bindImage->tweener.Kill();
        if (_holde) {
            Show(_holde->Object(), false);
        }
        if (_background) {
            _background->SetTarget(nullptr);
        }
    }
    if (_bindWorldTarget) {
        _bindWorldTarget->tweener.Kill();
        if (_holeRaw) {
            Show(_holeRaw->Object(), false);
        }
    }
    // Decided before the resets below, since it asks whether anything was bound.
    if ((_bindImage || _bindWorldTarget) && _finger) {
        Show(_finger->Object(), false);
    }
    _bindImage.reset();
    _bindWorldTarget.reset();
}

void HighlightView::Place(engine::ui::RectTransform& element, glm::vec2 screenUp, glm::vec2 pixelSize) const {
    const engine::ui::RectTransform& root = Root();
    const glm::vec2 scale = root.PixelScale();
    // Anchored to the root's lower left corner, so that the position from ScreenToLocal applies as
    // it stands; the centred pivot puts the element's middle on the point.
    element.SetAnchors(glm::vec2(0.0F), glm::vec2(0.0F));
    element.SetPivot(glm::vec2(0.5F));
    element.SetAnchoredPosition(root.ScreenToLocal(screenUp));
    // A zero size means "keep the present size", which is how FollowTarget moves the marker.
    // Otherwise pixels become root units: 100 pixels at a scale of 2 make 50 units.
    if (pixelSize.x > 0 && scale.x > 0 && scale.y > 0) {
        element.SetSizeDelta(pixelSize / scale);
    }
}

void HighlightView::PlaceHole(engine::ui::RectTransform& hole, const engine::ui::RectTransform& target) const {
    const engine::ui::RectTransform& root = Root();
    const glm::vec2 rootScale = root.PixelScale();
    const glm::vec3 localScale = target.GetTransform().LocalScale();
    const glm::vec2 targetScale = target.PixelScale();
    hole.SetAnchors(glm::vec2(0.0F), glm::vec2(0.0F));
    // Sharing the target's pivot makes PivotUp's point the right position for the cut-out and
    // keeps both aligned while the target is scaled.
    hole.SetPivot(target.Pivot());
    hole.SetAnchoredPosition(root.ScreenToLocal(PivotUp(target)));
    hole.GetTransform().SetLocalScale(localScale);
    // Both pairs are divisors below; if one is zero, the cut-out keeps its last size.
    if (rootScale.x > 0 && rootScale.y > 0 && localScale.x != 0 && localScale.y != 0) {
        // Two of the target's units smaller than it, in the overlay's units before the target's own scale, which
        // the cut-out then takes: so the two scale alike about the same pivot.
        const glm::vec2 unscaled = targetScale / glm::vec2(localScale.x, localScale.y);
        // For a target 102 units wide with local scale 2, pixel scale 3 and a root scale of 1.5:
        // unscaled is 1.5, so the width is 100 * 1.5 / 1.5 = 100 units. Local scale 2 and the
        // root's 1.5 bring that to 300 pixels, against the target's 306.
        hole.SetSizeDelta((target.Size() - 2.0F) * unscaled / rootScale);
    }
}

void HighlightView::MoveFinger(glm::vec2 screenUp) {
    engine::ui::RectTransform* finger = _finger.Get();
    // Before the root is laid out there is no valid conversion between screen and local points.
    if (!finger || !Root().LaidOut()) {
        return;
    }
    const float delta = _time ? static_cast<float>(_time->Delta()) : 1.0F;
    // The share of the remaining way to cover in this frame. The upper limit stops a long frame
    // from carrying the finger past its target.
    const float step = std::clamp(delta * FingerSpeed, 0.0F, 1.0F);
    // The start is read back from the finger itself, so after a change of target it glides on from
    // where it stood.
    const glm::vec2 from = FingerPoint();
    // With a step of 0.25, a finger at 100 heading for 200 moves to 125, then to 143.75: it slows
    // down as it gets near.
    const glm::vec2 at = from + (screenUp - from) * step;
    finger->SetAnchors(glm::vec2(0.0F), glm::vec2(0.0F));
    finger->SetAnchoredPosition(Root().ScreenToLocal(at));
}

engine::SceneObject* HighlightView::Target() const {
    if (_bindImage && _bindImage->target) {
        return &_bindImage->target->Object();
    }
    // The component is tested first, and the target is used only if it is still there.
    if (_bindWorldTarget && _bindWorldTarget->focusable && _bindWorldTarget->target) {
        return &_bindWorldTarget->target->Object();
    }
    return nullptr;
}

glm::vec2 HighlightView::FingerPoint() const {
    const engine::ui::RectTransform* finger = _finger.Get();
    return finger ? Root().Space().ToScreen(finger->AnchoredPosition()) : glm::vec2(0.0F);
}

void HighlightView::LateUpdate() {
    // Without a point the finger stays where it is; this happens when nothing is bound, or when
    // the target is gone or not yet laid out.
    if (const std::optional<glm::vec2> point = FollowTarget()) {
        MoveFinger(*point);
    }
}

std::optional<glm::vec2> HighlightView::FollowTarget() {
    // An image binding returns on every path, so the world branch below runs only without one.
    if (_bindImage) {
        engine::ui::RectTransform* target = _bindImage->target.Get();
        if (!target || !target->LaidOut()) {
            return std::nullopt;
        }
        // The cut-out is optional: without it the finger still gets its point.
        if (engine::ui::Image* hole = _holde.Get()) {
            if (auto* rect = hole->Object().GetComponent<engine::ui::RectTransform>()) {
                PlaceHole(*rect, *target);
            }
        }
        return PivotUp(*target);
    }
    if (_bindWorldTarget) {
        if (!_bindWorldTarget->focusable || !_camera) {
            return std::nullopt;
        }
        const glm::vec3 screen =
            _camera->WorldToScreenPoint(_bindWorldTarget->target->Object().GetTransform().Position());
        // The depth is dropped; only the position on screen matters to the marker and the finger.
        const glm::vec2 point{screen.x, screen.y};
        if (engine::ui::Image* marker = _holeRaw.Get()) {
            if (auto* rect = marker->Object().GetComponent<engine::ui::RectTransform>()) {
                Place(*rect, point, {});
            }
        }
        return point;
    }
    return std::nullopt;
}

}  // namespace game::tutorial::highlight
