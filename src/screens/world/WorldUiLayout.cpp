/*
 * Forwards a click action and the interactable state to the referenced button.
 */
#include "screens/world/WorldUiLayout.h"

#include "engine/scene/RefField.h"

namespace screens::world {

void WorldUiLayout::Describe(engine::Fields& f) { f("_buttonLayout", _buttonLayout); }

// An action handed over while the reference is empty is dropped, not kept for a button set later.
void WorldUiLayout::AddButtonListener(std::function<void()> action) {
    if (core::widgets::ButtonLayout* button = _buttonLayout.Get()) {
        button->AddOnClickListener(*this, std::move(action));
    }
}

void WorldUiLayout::SetInteractable(bool interactable) {
    if (core::widgets::ButtonLayout* button = _buttonLayout.Get()) {
        button->SetInteractable(interactable);
    }
}

}  // namespace screens::world
