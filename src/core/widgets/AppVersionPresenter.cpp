/*
 * Writes the build's version constant into the referenced label on waking, if there is one.
 */
#include "core/widgets/AppVersionPresenter.h"

#include "engine/scene/RefField.h"

namespace core::widgets {

void AppVersionPresenter::Describe(engine::Fields& f) { f("_text", _text); }

void AppVersionPresenter::Awake() {
    if (_text) {
        _text->SetText(VENDANGE_VERSION);
    }
}

}  // namespace core::widgets
