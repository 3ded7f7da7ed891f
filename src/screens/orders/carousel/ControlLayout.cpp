/*
 * Passes listeners and the enabled state on to two optional arrow buttons, skipping an arrow whose
 * reference is empty. Listeners are added in this layout's name, and Dispose clears both buttons.
 */
#include "screens/orders/carousel/ControlLayout.h"

#include "engine/scene/RefField.h"

namespace screens::orders::carousel {

void ControlLayout::AddListenerToPrevious(std::function<void()> action) {
    // Without a left arrow the action is dropped, not kept for later, so the reference has to be
    // filled before listeners are added.
    if (_buttonLeft) {
        _buttonLeft->AddOnClickListener(*this, std::move(action));
    }
}

void ControlLayout::AddListenerToNext(std::function<void()> action) {
    if (_buttonRight) {
        _buttonRight->AddOnClickListener(*this, std::move(action));
    }
}

void ControlLayout::SetEnablePreviousButton(bool enable) {
    if (_buttonLeft) {
        _buttonLeft->SetInteractable(enable);
    }
}

void ControlLayout::SetEnableNextButton(bool enable) {
    if (_buttonRight) {
        _buttonRight->SetInteractable(enable);
    }
}

void ControlLayout::Dispose() {
    if (_buttonLeft) {
        _buttonLeft->RemoveAllListeners();
    }
    if (_buttonRight) {
        _buttonRight->RemoveAllListeners();
    }
}

void ControlLayout::Describe(engine::Fields& f) {
    f("_buttonLeft", _buttonLeft);
    f("_buttonRight", _buttonRight);
}

}  // namespace screens::orders::carousel
