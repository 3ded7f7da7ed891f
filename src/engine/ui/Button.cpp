/*
 * Lets a click through to its listeners only if the button's flag, its active state and the canvas
 * groups above all allow it.
 */
#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

bool Button::IsInteractable() const { return _interactable && ActiveAndEnabled() && GroupsInteractable(Object()); }

void Button::OnPointerClick(const PointerData&) {
    if (IsInteractable()) {
        OnClick.Raise();
    }
}

void Button::Describe(Fields& fields) { fields("interactable", _interactable); }

}  // namespace engine::ui
