/*
 * Opens, closes and hides the upgrade window, with at most one layout alive at a time. Each of the
 * three paths goes through Wipe, which destroys the layout and marks the window closed before any
 * event is raised.
 */
#include "screens/managers/ManagerUpgradeWindowFactory.h"

#include <stdexcept>

#include "screens/managers/ManagerWindowContext.h"

namespace screens::managers {

void ManagerUpgradeWindowFactory::OpenShop(std::shared_ptr<core::windows::WindowContext> context) {
    // The cast gives null for a null context as well as for another type. It is checked before
    // Wipe, so a wrong context leaves an open window as it was.
    auto manager = std::dynamic_pointer_cast<ManagerWindowContext>(context);
    if (!manager) {
        throw std::invalid_argument("the manager upgrade window opens only with a ManagerWindowContext");
    }
    Wipe();
    _layout = &_layoutBuilderService.BuildLayoutOfType<ManagerUpgradeLayout>(_commonRootLayout, Style);
    _layout->Initialize(manager->Model(), manager->Config(), DrawType::UpgradeItem);
    if (core::widgets::ButtonLayout* close = _layout->CloseButton()) {
        close->AddOnClickListener(*this, [this] { Close(); });
    }
    SetOpen(true);
    OnOpen.Raise();
}

void ManagerUpgradeWindowFactory::Close() {
    // A repeated Close raises no second OnClose; Hide has no such check and raises OnHidden each
    // time.
    if (!IsOpen()) {
        return;
    }
    Wipe();
    OnClose.Raise();
}

void ManagerUpgradeWindowFactory::Hide() {
    Wipe();
    OnHidden.Raise();
}

void ManagerUpgradeWindowFactory::Wipe() {
    if (ManagerUpgradeLayout* layout = _layout.Get()) {
        if (core::widgets::ButtonLayout* close = layout->CloseButton()) {
            close->RemoveAllListeners();
        }
        layout->Destroy();
    }
    _layout = nullptr;
    SetOpen(false);
}

}  // namespace screens::managers
