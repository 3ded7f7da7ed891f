#pragma once

#include "engine/scene/Component.h"

namespace core::windows {

/// Something the player can be allowed or not to touch.
class IInteractive {
public:
    virtual ~IInteractive() = default;
    virtual void SetInteractable(bool interactable) = 0;
};

/// The base of the world objects that open a window when tapped: a building, the fields. A window open for one of
/// them remembers it, so that a second tap on the same object changes nothing.
class ShopTrigger : public engine::Component, public IInteractive {
public:
    void SetInteractable(bool interactable) override { _interactable = interactable; }
    bool Interactable() const { return _interactable; }

private:
    bool _interactable = true;
};

}  // namespace core::windows
