#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiKinds.h"

namespace engine::ui {

class Canvas;

/// Where a piece of interface maps from interface units to screen pixels: pixel = origin + units * scale, both with
/// y up from the bottom left of the screen. Units are measured from the bottom left of the rectangle concerned.
struct UiSpace {
    glm::vec2 origin{0.0F};
    glm::vec2 scale{1.0F};

    glm::vec2 ToScreen(glm::vec2 units) const { return origin + units * scale; }
};

/// The rectangle of an interface element inside its parent's: two anchors (fractions of the parent's rectangle), a
/// pivot (a fraction of its own), a position of the pivot from the anchors, and a size beyond the anchors' span.
/// Units are those of the canvas (720 across the screen in portrait), y up. The layout pass turns these into a
/// rectangle in units and one in pixels, each frame after the late update or at once through `RebuildImmediate`.
/// The transform's local scale (x, y) scales the element and its children about the pivot, as the click tweens do.
class RectTransform : public Component {
public:
    static constexpr std::uint32_t Kind = kinds::Rect;
    RectTransform() { AddKinds(Kind); }

    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    glm::vec2 Pivot() const { return _pivot; }
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(glm::vec2 anchor) { _anchorMin = anchor; }
    void SetAnchorMax(glm::vec2 anchor) { _anchorMax = anchor; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
    void SetAnchoredPosition(glm::vec2 position) { _anchoredPosition = position; }
    void SetSizeDelta(glm::vec2 size) { _sizeDelta = size; }
    /// Anchors 0..1 on both axes with no offsets: the element fills its parent.
    void Stretch();
    /// Sets the size along both axes by changing the size delta, the anchors kept (as of the last layout).
    void SetSize(glm::vec2 size);

    /// The size in units as of the last layout.
    glm::vec2 Size() const { return _size; }
    /// The rectangle in units relative to the pivot (x, y at the bottom left), as of the last layout.
    PixelRect LocalRect() const { return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y}; }
    /// The rectangle in screen pixels, from the top left and y down, as of the last layout.
    const PixelRect& ScreenRect() const { return _screen; }
    /// Pixels per unit on each axis, canvas scale and transform scales included.
    glm::vec2 PixelScale() const { return _space.scale; }
    /// The size of the parent's rectangle in units, as of the last layout.
    glm::vec2 ParentSize() const { return _parentSize; }
    bool LaidOut() const { return _laidOut; }
    /// The screen's height in pixels at the last layout, which turns y-up points into y-down ones.
    float ScreenHeight() const { return _screenHeight; }

    /// A point in screen pixels (y up, as input gives it) in units from this rectangle's bottom left.
    glm::vec2 ScreenToLocal(glm::vec2 screenUp) const;
    /// Whether a screen point (y up) falls inside the rectangle.
    bool Contains(glm::vec2 screenUp) const;

    /// Computes this element's rectangle inside a parent of `parentSize` units laid out on `parentSpace`. Returns
    /// the space of its own children. `screenHeight` turns y-up pixels into the draw list's y-down ones.
    UiSpace Place(glm::vec2 parentSize, const UiSpace& parentSpace, float screenHeight);
    /// The space of this element's children as of the last layout.
    const UiSpace& Space() const { return _space; }
    const UiSpace& ParentSpace() const { return _parentSpace; }

    void Describe(Fields& fields) override;

private:
    glm::vec2 _anchorMin{0.5F};
    glm::vec2 _anchorMax{0.5F};
    glm::vec2 _pivot{0.5F};
    glm::vec2 _anchoredPosition{0.0F};
    glm::vec2 _sizeDelta{100.0F};

    glm::vec2 _size{0.0F};
    glm::vec2 _parentSize{0.0F};
    UiSpace _space;
    UiSpace _parentSpace;
    PixelRect _screen;
    float _screenHeight = 0;
    bool _laidOut = false;
};

}  // namespace engine::ui
