#pragma once

#include <array>

#include <glm/glm.hpp>

#include "core/input/TouchEvents.h"
#include "core/input/TouchInputConfig.h"
#include "core/input/TouchWrapper.h"

namespace core::input {

class IPinchService : public IPinch {
public:
    virtual bool IsPinching() const = 0;
    virtual bool WasPinchingLastFrame() const = 0;
    virtual void SetWasPinchingLastFrame(bool value) = 0;
    virtual void Step() = 0;
};

/// Measures two-finger gestures: a pinch runs exactly while two fingers are down, and each frame reports the
/// fingers' distance, the turn of the line between them and, when both move up or down together across the
/// screen, a tilt. A third finger ends the pinch; going back to two starts a new one.
class PinchService : public IPinchService {
public:
    PinchService(const TouchInputConfig& config, const TouchWrapper& touches)
        : _touchInputConfig(config), _touches(touches) {}

    bool IsPinching() const override { return _isPinching; }
    bool WasPinchingLastFrame() const override { return _wasPinchingLastFrame; }
    void SetWasPinchingLastFrame(bool value) override { _wasPinchingLastFrame = value; }
    void Step() override;

    /// The distance of two screen points with x over the screen's width and y over its height.
    float RelativeDistance(glm::vec3 a, glm::vec3 b) const;

private:
    void SetPinching(bool pinching);
    void StartPinch();
    void UpdatePinch();

    const TouchInputConfig& _touchInputConfig;
    const TouchWrapper& _touches;
    bool _isPinching = false;
    float _pinchStartDistance = 1;
    float _totalFingerMovement = 0;
    std::array<glm::vec3, 2> _pinchStartPositions{};
    std::array<glm::vec3, 2> _touchPositionLastFrame{};
    bool _wasPinchingLastFrame = false;
    glm::vec3 _pinchRotationVectorStart{0.0F};
    glm::vec3 _pinchVectorLastFrame{0.0F};
    bool _pinching = false;
};

}  // namespace core::input
