/*
 * Connects a region's open button to its callers, doing nothing when the button reference is
 * empty.
 */
#include "screens/world/ButtonsRegionLayout.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"

namespace screens::world {

void ButtonsRegionLayout::Describe(engine::Fields& f) { f("_buttonOpen", _buttonOpen); }

// Switches the button's whole scene object, so false removes it from view instead of greying it.
void ButtonsRegionLayout::SetOpenInteractable(bool interactable) {
    if (core::widgets::ButtonLayout* button = _buttonOpen.Get()) {
        button->Object().SetActive(interactable);
    }
}

void ButtonsRegionLayout::AddClickOpenListener(std::function<void()> action) {
    if (core::widgets::ButtonLayout* button = _buttonOpen.Get()) {
        // The layout owns the listener.
        button->AddOnClickListener(*this, std::move(action));
    }
}

}  // namespace screens::world
