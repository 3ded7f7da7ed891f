/*
 * Moves a content rectangle behind a view, by drag, by glide or to a normalised position. All
 * three end in Move, which clamps against the view's edges, skips disabled axes and reports the
 * distance really covered. Dragging turns that distance into a velocity in pixels per second,
 * which Update spends after release. Pixel rectangles come from the last layout, and Move places
 * the content again at once, so later reads see the new position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* ScrollRect::View() {
    if (RectTransform* viewport = _viewport.Get()) {
        return viewport;
    }
    return Object().GetComponent<RectTransform>();
}

RectTransform* ScrollRect::Content() {
    // The first child that has a RectTransform is kept for later calls; while none is found, the
    // search runs again each time.
    if (!_content) {
        RectTransform* view = View();
        const Transform& parent = view ? view->GetTransform() : GetTransform();
        for (Transform* child : parent.Children()) {
            if (auto* rect = child->Object().GetComponent<RectTransform>()) {
                _content = rect;
                break;
            }
        }
    }
    return _content.Get();
}

double ScrollRect::Delta() const { return Object().GetScene().Services().time.UnscaledDelta(); }

glm::vec2 ScrollRect::Move(glm::vec2 pixels) {
    RectTransform* content = Content();
    RectTransform* view = View();
    // Before the first layout the rectangles are empty and the limits would mean nothing, so
    // nothing moves.
    if (!content || !view || !content->LaidOut() || !view->LaidOut()) {
        return glm::vec2(0.0F);
    }
    const PixelRect& c = content->ScreenRect();
    const PixelRect& v = view->ScreenRect();
    glm::vec2 moved{0.0F};
    if (_horizontal) {
        // With a view at 0, 400 wide, and content 1000 wide, x may run from -600 to 0. Content
        // narrower than the view gets equal limits and stays at the left edge.
        const float lowest = std::min(v.x, v.x + v.width - c.width);
        const float x = std::clamp(c.x + pixels.x, lowest, v.x);
        moved.x = x - c.x;
    }
    if (_vertical) {
        // y down on screen: the content's top runs from the view's top (showing the top) upwards.
        const float highest = std::min(v.y, v.y + v.height - c.height);
        // The requested movement is y up and the rectangle y down, so it is subtracted here and
        // the result is turned back on the next line.
        const float y = std::clamp(c.y - pixels.y, highest, v.y);
        moved.y = c.y - y;
    }
    if (moved != glm::vec2(0.0F)) {
        const glm::vec2 scale = content->PixelScale();
        // The anchored position is in units, so the pixels are divided by the scale; a zero scale
        // counts as 1.
        content->SetAnchoredPosition(content->AnchoredPosition() +
                                     moved / glm::vec2(scale.x == 0 ? 1 : scale.x, scale.y == 0 ? 1 : scale.y));
        content->Place(content->ParentSize(), content->ParentSpace(), content->ScreenHeight());
    }
    return moved;
}

glm::vec2 ScrollRect::NormalizedPosition() {
    RectTransform* content = Content();
    RectTransform* view = View();
    if (!content || !view) {
        return glm::vec2(0.0F);
    }
    const PixelRect& c = content->ScreenRect();
    const PixelRect& v = view->ScreenRect();
    const float hiddenX = c.width - v.width;
    const float hiddenY = c.height - v.height;
    // Content that fits has nothing hidden to divide by and reports the left and top edges, 0 and
    // 1.
    return {hiddenX > 0 ? (v.x - c.x) / hiddenX : 0.0F,
            hiddenY > 0 ? ((c.y + c.height) - (v.y + v.height)) / hiddenY : 1.0F};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    RectTransform* content = Content();
    RectTransform* view = View();
    if (!content || !view) {
        return;
    }
    const PixelRect& c = content->ScreenRect();
    const PixelRect& v = view->ScreenRect();
    // Position y 1 aligns the tops and 0 the bottoms: for a view at 0, 400 high, and content 1000
    // high, 0.25 gives a top of -450.
    const glm::vec2 target{
        v.x - std::clamp(position.x, 0.0F, 1.0F) * std::max(0.0F, c.width - v.width),
        v.y + v.height - c.height + std::clamp(position.y, 0.0F, 1.0F) * std::max(0.0F, c.height - v.height)};
    Move({target.x - c.x, c.y - target.y});
}

void ScrollRect::OnBeginDrag(const PointerData&) {
    _dragging = true;
    // Touching the view stops a running glide.
    _velocity = glm::vec2(0.0F);
}

void ScrollRect::OnDrag(const PointerData& data) {
    const glm::vec2 moved = Move(data.delta);
    const double delta = Delta();
    if (delta > 0) {
        const glm::vec2 now = moved / static_cast<float>(delta);
        // Blends in the new speed by frame time, which smooths uneven reports: a frame of 0.016
        // seconds weighs 0.16, one of 0.1 seconds or more replaces the old speed. As `moved` is
        // the clamped distance, pushing against an edge brings the speed towards zero.
        _velocity = glm::mix(_velocity, now, std::min(1.0F, static_cast<float>(delta) * 10.0F));
    }
}

void ScrollRect::OnEndDrag(const PointerData&) {
    _dragging = false;
    if (!_inertia) {
        _velocity = glm::vec2(0.0F);
    }
}

void ScrollRect::Update() {
    if (_dragging || _velocity == glm::vec2(0.0F)) {
        return;
    }
    const auto delta = static_cast<float>(Delta());
    const glm::vec2 wanted = _velocity * delta;
    const glm::vec2 moved = Move(wanted);
    for (int axis = 0; axis < 2; ++axis) {
        // Falling short of the wanted distance means the edge was reached; only that axis stops,
        // the other glides on.
        if (std::abs(moved[axis] - wanted[axis]) > 0.001F) {
            _velocity[axis] = 0;  // stopped at an edge
        }
    }
    // The rate is the share of speed left after one second, whatever the frame rate: at 0.135,
    // 1000 pixels per second become 135.
    _velocity *= std::pow(_decelerationRate, delta);
    if (glm::length(_velocity) < 1.0F) {
        _velocity = glm::vec2(0.0F);
    }
}

void ScrollRect::Describe(Fields& fields) {
    fields("horizontal", _horizontal);
    fields("vertical", _vertical);
    fields("inertia", _inertia);
    fields("decelerationRate", _decelerationRate);
}

}  // namespace engine::ui
