#pragma once

namespace core::input {

/// Lets a guided step hold the camera still regardless of what the player's fingers do, and release it again.
class ICameraDisabler {
public:
    virtual ~ICameraDisabler() = default;
    virtual void EnableCamera() = 0;
    virtual void DisableCamera() = 0;
};

}  // namespace core::input
