/*
 * Guards the opening of the exchange window and hands its layout a typed context. OpenShop refuses
 * a null or differently typed context before the base class acts on it, Fill passes the window and
 * the cast context to the layout, and BeforeClose drops the buy button's listeners.
 */
#include "screens/exchange/NotEnoughWindowFactory.h"

#include <stdexcept>

namespace screens::exchange {

void NotEnoughWindowFactory::OpenShop(std::shared_ptr<core::windows::WindowContext> context) {
    if (!std::dynamic_pointer_cast<ResourcesWindowContext>(context)) {
        throw std::invalid_argument("the exchange window opens only with a ResourcesWindowContext");
    }
    BuiltLayoutWindow::OpenShop(std::move(context));
}

void NotEnoughWindowFactory::Fill(NotEnoughLayout& layout, std::shared_ptr<core::windows::WindowContext> context) {
    layout.Initialize(this, std::dynamic_pointer_cast<ResourcesWindowContext>(std::move(context)));
}

void NotEnoughWindowFactory::BeforeClose() {
    if (Layout() != nullptr && Layout()->BuyButtonLayout()) {
        Layout()->BuyButtonLayout()->RemoveAllListeners();
    }
}

}  // namespace screens::exchange
