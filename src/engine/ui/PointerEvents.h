#pragma once

#include <glm/glm.hpp>

namespace engine::ui {

/// One finger as the interface reports it to a control. Positions are screen pixels, y up, as input gives them.
struct PointerData {
    int fingerId = 0;
    glm::vec2 position{0.0F};
    glm::vec2 pressPosition{0.0F};
    glm::vec2 delta{0.0F};  // since the last report
};

/// A control that takes presses. The interface sends the press to the nearest one above the touched graphic;
/// `OnPointerExit` comes once, the first time the finger, still down and moved past the drag threshold from where
/// it pressed, is off the control; `OnPointerUp` always
/// follows, also when the finger was released elsewhere or a drag took the gesture over, and `OnPointerClick`
/// follows it only when the finger came up over the same control without a drag.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerData&) {}
    virtual void OnPointerExit(const PointerData&) {}
    virtual void OnPointerUp(const PointerData&) {}
    virtual void OnPointerClick(const PointerData&) {}
};

/// A control that takes drags (a scroll view, a slider): once a finger travels past the drag threshold, the
/// nearest one above the touched graphic receives the rest of the gesture.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerData&) {}
    virtual void OnDrag(const PointerData&) {}
    virtual void OnEndDrag(const PointerData&) {}
};

}  // namespace engine::ui
