/*
 * Turns being disabled into a tap. Listeners are told while the target is still registered; it
 * then leaves, and the later removal on destruction finds nothing to do.
 */
#include "game/tutorial/highlight/FocusUiObjectDisabled.h"

namespace game::tutorial::highlight {

void FocusUiObjectDisabled::OnDisabled() {
    Click();
    Trace("ClickFocusUiObjectDisabled");
    if (ContainerHighlighterObjects* registry = Registry()) {
        registry->Remove(*this);
    }
}

}  // namespace game::tutorial::highlight
