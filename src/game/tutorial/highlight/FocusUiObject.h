#pragma once

#include "core/widgets/ButtonLayout.h"
#include "game/tutorial/highlight/FocusObject.h"

namespace game::tutorial::highlight {

/// A focus target on an interface button: the button's click is the tap; the button keeps its own action. The
/// button must be on the same object.
class FocusUiObject : public FocusObject {
public:
    void Start() override;

    /// The button on this object; an error naming the key when there is none.
    core::widgets::ButtonLayout& Button() const;

protected:
    void OnDestroyed() override {}
    void OnDisabled() override {}
};

}  // namespace game::tutorial::highlight
