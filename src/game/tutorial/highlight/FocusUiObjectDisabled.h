#pragma once

#include "game/tutorial/highlight/FocusObject.h"

namespace game::tutorial::highlight {

/// A focus target on an interface object whose going away is the tap: a dialog or a card that the player
/// dismisses. Once disabled it reports the tap and leaves the registry.
class FocusUiObjectDisabled : public FocusObject {
protected:
    void OnDestroyed() override {}
    void OnDisabled() override;
};

}  // namespace game::tutorial::highlight
