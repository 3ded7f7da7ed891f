/*
 * Hides a card when its own close button is clicked, and passes a row's title and buy listener to
 * its widgets, doing nothing where a widget is unassigned.
 */
#include "screens/vineyard/FieldElements.h"

namespace screens::vineyard {

void FieldLayout::Start() {
    if (_closeButton) {
        _closeButton->AddOnClickListener(*this, [this] { SetSceneObjectActive(false); });
    }
}

void WorkerElement::SetTitle(std::string title) {
    if (_title) {
        _title->SetText(std::move(title));
    }
}

void WorkerElement::AddOnClickListener(const engine::Owner& owner, std::function<void()> listener) {
    if (_buttonBuy) {
        _buttonBuy->AddOnClickListener(owner, std::move(listener));
    }
}

}  // namespace screens::vineyard
