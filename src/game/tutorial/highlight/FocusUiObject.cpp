/*
 * Forwards the clicks of the button on the same object to the focus target's own listeners. The
 * link is made in Start, which throws if there is no button.
 */
#include "game/tutorial/highlight/FocusUiObject.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"

namespace game::tutorial::highlight {

core::widgets::ButtonLayout& FocusUiObject::Button() const {
    auto* button = Object().GetComponent<core::widgets::ButtonLayout>();
    if (!button) {
        throw std::runtime_error("FocusUiObject with key " + GetKey() + " dont contain ButtonLayout");
    }
    return *button;
}

void FocusUiObject::Start() {
    Button().AddOnClickListener(*this, [this] { Click(); });
}

}  // namespace game::tutorial::highlight
