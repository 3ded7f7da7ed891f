#include "screens/exchange/NotEnoughWindowFactory.h"

#include <stdexcept>

#include "core/widgets/ButtonVariants.h"
#include "engine/scene/SceneObject.h"

namespace screens::exchange {

void NotEnoughWindowFactory::OpenShop(std::shared_ptr<core::windows::WindowContext> context) {
    auto resources = std::dynamic_pointer_cast<ResourcesWindowContext>(context);
    if (!resources) {
        throw std::invalid_argument("the exchange window opens only with a ResourcesWindowContext");
    }
    CloseWindow();
    _layout = &_layoutBuilderService.BuildLayoutOfType<NotEnoughLayout>(_commonRootLayout, Style);
    _layout->Initialize(this, std::move(resources));
    for (auto* close : _layout->Object().GetComponentsInChildren<core::widgets::CloseButtonLayout>(true)) {
        close->AddOnClickListener(*this, [this] { Close(); });
    }
    SetOpen(true);
    OnOpen.Raise();
}

void NotEnoughWindowFactory::Close() {
    if (_layout && _layout->BuyButtonLayout()) {
        _layout->BuyButtonLayout()->RemoveAllListeners();
    }
    CloseWindow();
    OnClose.Raise();
}

void NotEnoughWindowFactory::CloseWindow() {
    if (!_layout) {
        return;
    }
    for (auto* close : _layout->Object().GetComponentsInChildren<core::widgets::CloseButtonLayout>(true)) {
        close->RemoveAllListeners();
    }
    _layout->Destroy();
    _layout = nullptr;
    SetOpen(false);
}

void NotEnoughWindowFactory::Hide() {
    CloseWindow();
    OnHidden.Raise();
}

}  // namespace screens::exchange
