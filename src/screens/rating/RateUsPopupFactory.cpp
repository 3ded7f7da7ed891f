/*
 * Both ways out, Close and Hide, tear the popup down through CloseWindow and differ only in the
 * event they raise afterwards. OpenShop starts with the same teardown, so opening over a popup
 * already up replaces it without raising either event.
 */
#include "screens/rating/RateUsPopupFactory.h"

#include "core/widgets/ButtonVariants.h"
#include "engine/scene/SceneObject.h"

namespace screens::rating {

void RateUsPopupFactory::OpenShop(std::shared_ptr<core::windows::WindowContext> /*context*/) {
    CloseWindow();
    _layout = &_layoutBuilderService.BuildLayoutOfType<RateUsLayout>(_popupRootLayout, Style);
    for (auto* close : _layout->Object().GetComponentsInChildren<core::widgets::CloseButtonLayout>(true)) {
        close->AddOnClickListener(*this, [this] { Close(); });
    }
    SetOpen(true);
    OnOpen.Raise();
}

void RateUsPopupFactory::Close() {
    CloseWindow();
    OnClose.Raise();
}

void RateUsPopupFactory::CloseWindow() {
    // With no popup up nothing happens here, though Close and Hide still raise their events.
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

void RateUsPopupFactory::Hide() {
    CloseWindow();
    OnHidden.Raise();
}

}  // namespace screens::rating
