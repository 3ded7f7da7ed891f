/*
 * Passes opening, closing and prebuilding on to whichever window the selection picks, and follows
 * that window's OnClose to close the group with it.
 */
#include "screens/windows/GroupWindowFactory.h"

namespace screens::windows {

void GroupWindowFactory::OpenShop(std::shared_ptr<core::windows::WindowContext> context) {
    OnOpen.Raise();
    SetOpen(true);
    if (_currentWindow != nullptr) {
        // Without this, picking the same window again would subscribe Close to it twice.
        _currentWindow->OnClose.Unsubscribe(*this, &GroupWindowFactory::Close);
    }
    _currentWindow = &_selectionWindow.Select();
    _currentWindow->OpenShop(std::move(context));
    _currentWindow->OnClose.Subscribe(*this, &GroupWindowFactory::Close);
}

void GroupWindowFactory::Close() {
    CloseCurrent();
    OnClose.Raise();
}

void GroupWindowFactory::Hide() {
    CloseCurrent();
    OnHidden.Raise();
}

void GroupWindowFactory::Prebuild() {
    if (auto* window = dynamic_cast<core::windows::IPrebuiltWindow*>(&_selectionWindow.Select())) {
        window->Prebuild();
    }
}

void GroupWindowFactory::CloseCurrent() {
    if (_currentWindow == nullptr) {
        return;
    }
    _currentWindow->OnClose.Unsubscribe(*this, &GroupWindowFactory::Close);
    // A window closed by its own button is already marked closed when it raises OnClose, so it is
    // not closed again.
    if (_currentWindow->IsOpen()) {
        _currentWindow->Close();
    }
    SetOpen(false);
}

}  // namespace screens::windows
