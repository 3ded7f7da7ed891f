/*
 * Resolves anchors, pivot, offset and size delta into a size in units, a unit-to-pixel space and a
 * y-down pixel rectangle. Place does this from the parent's size and space and keeps those inputs,
 * so one element can be placed again without its parent. The setters change only the inputs; sizes
 * and hit tests stay as they were until the next Place.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Describe.h"

namespace engine::ui {

void RectTransform::Stretch() {
    _anchorMin = glm::vec2(0.0F);
    _anchorMax = glm::vec2(1.0F);
    _anchoredPosition = glm::vec2(0.0F);
    _sizeDelta = glm::vec2(0.0F);
}

// Inverts the size formula of Place: anchors 0 to 1 in a parent 720 wide and a wanted width of 600
// give a delta of -120.
void RectTransform::SetSize(glm::vec2 size) { _sizeDelta = size - (_anchorMax - _anchorMin) * _parentSize; }

UiSpace RectTransform::Place(glm::vec2 parentSize, const UiSpace& parentSpace, float screenHeight) {
    _parentSize = parentSize;
    _parentSpace = parentSpace;
    _screenHeight = screenHeight;
    const glm::vec2 cornerMin = _anchorMin * parentSize;
    const glm::vec2 cornerMax = _anchorMax * parentSize;
    _size = (cornerMax - cornerMin) + _sizeDelta;
    const glm::vec2 pivotAt = cornerMin + (cornerMax - cornerMin) * _pivot + _anchoredPosition;
    const glm::vec3 scale3 = GetTransform().LocalScale();
    const glm::vec2 scale{scale3.x, scale3.y};
    _space.scale = parentSpace.scale * scale;
    // The local scale is left out of the size but applied to the distance from the pivot, so the
    // pivot stays put while the element grows around it.
    _space.origin = parentSpace.ToScreen(pivotAt - _size * _pivot * scale);

    const glm::vec2 far = _space.ToScreen(_size);
    // A negative scale puts the far corner left of or below the origin; the minimum and absolute
    // values keep width and height positive.
    const float left = std::min(_space.origin.x, far.x);
    const float bottom = std::min(_space.origin.y, far.y);
    const float width = std::abs(far.x - _space.origin.x);
    const float height = std::abs(far.y - _space.origin.y);
    // Flips to y down: a bottom of 100 and height of 50 on a screen 1000 high give a top of 850.
    _screen = {left, screenHeight - (bottom + height), width, height};
    _laidOut = true;
    return _space;
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenUp) const {
    // An element scaled to zero would divide by zero, so that axis counts as scale 1.
    const glm::vec2 scale{_space.scale.x == 0 ? 1.0F : _space.scale.x, _space.scale.y == 0 ? 1.0F : _space.scale.y};
    return (screenUp - _space.origin) / scale;
}

bool RectTransform::Contains(glm::vec2 screenUp) const {
    const float y = _screenHeight - screenUp.y;
    return screenUp.x >= _screen.x && screenUp.x <= _screen.x + _screen.width && y >= _screen.y &&
           y <= _screen.y + _screen.height;
}

void RectTransform::Describe(Fields& fields) {
    DescribeVec2(fields, "anchorMin", _anchorMin);
    DescribeVec2(fields, "anchorMax", _anchorMax);
    DescribeVec2(fields, "pivot", _pivot);
    DescribeVec2(fields, "anchoredPosition", _anchoredPosition);
    DescribeVec2(fields, "sizeDelta", _sizeDelta);
}

}  // namespace engine::ui
