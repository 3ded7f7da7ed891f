#pragma once

#include <glm/glm.hpp>

#include "engine/runtime/Event.h"

namespace core::input {

/// What one frame of a two-finger gesture measured. Distances are relative to the screen, angles in degrees, the
/// centre in pixels.
struct PinchUpdateData {
    glm::vec3 pinchCenter{0.0F};
    float pinchDistance = 0;
    float pinchStartDistance = 0;
    float pinchAngleDelta = 0;
    float pinchAngleDeltaNormalized = 0;
    float pinchTiltDelta = 0;
    float pinchTotalFingerMovement = 0;
};

using InputPositionEvent = engine::Event<glm::vec3>;                     // pos
using InputClickEvent = engine::Event<glm::vec3, bool, bool>;            // clickPosition, isDoubleClick, isLongTap
using InputDragStartEvent = engine::Event<glm::vec3, bool>;              // pos, isLongTap
using DragUpdateEvent = engine::Event<glm::vec3, glm::vec3, glm::vec3>;  // dragPosStart, dragPosCurrent, correction
using DragStopEvent = engine::Event<glm::vec3, glm::vec3>;               // dragStopPos, dragFinalMomentum
using PinchStartEvent = engine::Event<glm::vec3, float>;                 // pinchCenter, pinchDistance
using PinchUpdateExtendedEvent = engine::Event<const PinchUpdateData&>;
using InputMouseZoomAmountEvent = engine::Event<float>;  // progress

/// The gesture events, grouped as their listeners take them. A recogniser carries the group it raises; the touch
/// input facade carries all of them and forwards what its recognisers raise.
struct IClick {
    virtual ~IClick() = default;
    InputClickEvent OnInputClick;
    InputPositionEvent OnInputClickUp;
    InputPositionEvent OnInputClickDown;
};

struct IDrag {
    virtual ~IDrag() = default;
    InputDragStartEvent OnDragStart;
    DragUpdateEvent OnDragUpdate;
    DragStopEvent OnDragStop;
};

struct ILongTap {
    virtual ~ILongTap() = default;
    engine::Event<> OnLongTapProgress;
};

struct IPinch {
    virtual ~IPinch() = default;
    PinchStartEvent OnPinchStart;
    PinchUpdateExtendedEvent OnPinchUpdateExtended;
    engine::Event<> OnPinchStop;
};

}  // namespace core::input
