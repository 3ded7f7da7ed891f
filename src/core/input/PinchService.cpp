/*
 * Follows a gesture of exactly two fingers and reports its distance, rotation, tilt and total
 * movement. `Step` lets `SetPinching` raise start or stop when the finger count changes the state,
 * then `UpdatePinch` compares both fingers with the positions and the connecting vector kept from
 * the step before. `StartPinch` fills that memory, so an update needs a start before it.
 */
#include "core/input/PinchService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace core::input {
namespace {

// Near zero by the single-precision rule: under a millionth of the value itself, or under a few of the smallest
// positive floats.
bool Approximately(float value) {
    const float magnitude = std::abs(value);
    return magnitude < std::max(1e-6F * magnitude, std::numeric_limits<float>::denorm_min() * 8.0F);
}

// A finger that hardly moved gets a zero direction instead of a division by a tiny length.
glm::vec3 NormalisedOrZero(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5F ? v / length : glm::vec3(0.0F);
}

float Sign(float value) { return value >= 0 ? 1.0F : -1.0F; }

// Degrees between the two, without sign.
float UnsignedAngle(glm::vec3 from, glm::vec3 to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15F) {
        return 0;
    }
    // Rounding can push the quotient slightly past 1, where `acos` would give NaN; the clamp
    // prevents that.
    const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0F, 1.0F);
    return std::acos(cosine) * 57.29578F;
}

}  // namespace

float PinchService::RelativeDistance(glm::vec3 a, glm::vec3 b) const {
    const glm::vec2 d = _touches.Relative(glm::abs(glm::vec2(a) - glm::vec2(b)));
    return std::sqrt(d.x * d.x + d.y * d.y);
}

void PinchService::Step() {
    // A third finger ends the pinch just as lifting one does. On the starting step the update
    // below runs too, right after `OnPinchStart`.
    SetPinching(_touches.TouchCount() == 2);
    if (_pinching) {
        UpdatePinch();
    }
}

void PinchService::SetPinching(bool pinching) {
    if (pinching == _pinching) {
        return;
    }
    _pinching = pinching;
    _isPinching = pinching;
    if (pinching) {
        StartPinch();
    } else {
        OnPinchStop.Raise();
    }
}

void PinchService::StartPinch() {
    const std::vector<WrappedTouch> touches = _touches.Touches();
    // Indexing two touches relies on `SetPinching(true)` being called only with a touch count of
    // two.
    _pinchStartPositions = {touches[0].Position, touches[1].Position};
    _touchPositionLastFrame = _pinchStartPositions;
    _pinchStartDistance = RelativeDistance(touches[0].Position, touches[1].Position);
    _totalFingerMovement = 0;
    _pinchRotationVectorStart = touches[1].Position - touches[0].Position;
    _pinchVectorLastFrame = _pinchRotationVectorStart;
    OnPinchStart.Raise((touches[0].Position + touches[1].Position) * 0.5F, _pinchStartDistance);
}

void PinchService::UpdatePinch() {
    const std::vector<WrappedTouch> touches = _touches.Touches();
    const glm::vec3 first = touches[0].Position;
    const glm::vec3 second = touches[1].Position;

    const float distance = RelativeDistance(first, second);
    const glm::vec3 vector = second - first;

    float angleDelta = 0;
    if (!Approximately(glm::length(_pinchVectorLastFrame - vector))) {
        angleDelta = UnsignedAngle(_pinchVectorLastFrame, vector);
        // The sign of the cross product gives the direction of the turn: from (1, 0) to (0, 1) it
        // is 1 and the angle stays +90, from (1, 0) to (0, -1) it is -1 and the angle becomes -90.
        if (_pinchVectorLastFrame.x * vector.y - _pinchVectorLastFrame.y * vector.x < 0) {
            angleDelta = -angleDelta;
        }
    }

    const glm::vec3 move0(_touches.Relative(glm::vec2(first - _touchPositionLastFrame[0])), 0.0F);
    const glm::vec3 move1(_touches.Relative(glm::vec2(second - _touchPositionLastFrame[1])), 0.0F);

    const float lengthChange = std::abs(glm::length(_pinchVectorLastFrame) - glm::length(vector));
    // A pure rotation leaves the finger distance unchanged, so the guard avoids dividing by zero
    // and reports 0.
    const float angleDeltaNormalized = Approximately(lengthChange) ? 0.0F : angleDelta / lengthChange;

    float tiltDelta = 0;
    const float up0 = NormalisedOrZero(move0).y;
    const float up1 = NormalisedOrZero(move1).y;
    const glm::vec3 across = NormalisedOrZero(vector);
    const float moveDot = _touchInputConfig.TiltMoveDot();
    // Tilt needs both fingers moving steeply in the same vertical direction while lying side by
    // side. The result is their mean vertical movement: 0.02 and 0.04 give 0.03.
    if (Sign(up0) == Sign(up1) && std::abs(up0) > moveDot && std::abs(up1) > moveDot &&
        std::abs(across.x) >= _touchInputConfig.TiltHorizontalDot()) {
        tiltDelta = (move0.y + move1.y) / 2.0F;
    }

    _totalFingerMovement += glm::length(move0) + glm::length(move1);

    // Without listeners only the event data is skipped; the memory below is still brought up to
    // date.
    if (OnPinchUpdateExtended.Count() > 0) {
        const PinchUpdateData data{(first + second) * 0.5F, distance,  _pinchStartDistance, angleDelta,
                                   angleDeltaNormalized,    tiltDelta, _totalFingerMovement};
        OnPinchUpdateExtended.Raise(data);
    }

    // Stored last, since all the differences above are taken against the previous step's values.
    _pinchVectorLastFrame = vector;
    _touchPositionLastFrame = {first, second};
}

}  // namespace core::input
