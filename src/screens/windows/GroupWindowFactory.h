#pragma once

#include "core/windows/CommonWindow.h"
#include "core/windows/IPrebuiltWindow.h"

namespace screens::windows {

/// Chooses, at each opening, which of a group's windows opens.
class ISelectionWindow {
public:
    virtual ~ISelectionWindow() = default;
    virtual core::windows::CommonWindow& Select() = 0;
};

/// One entry in the window service for several windows, of which the selection picks one at every opening. Closing
/// the chosen window with its own button closes the group. The group stops listening to its window before it closes
/// or hides it itself, so that one close is reported once and a hidden group keeps its place on the stack.
class GroupWindowFactory : public core::windows::CommonWindow, public core::windows::IPrebuiltWindow {
public:
    explicit GroupWindowFactory(ISelectionWindow& selectionWindow) : _selectionWindow(selectionWindow) {}

    void OpenShop(std::shared_ptr<core::windows::WindowContext> context) override;
    void Close() override;
    void Hide() override;
    /// Prebuilds the window the selection would open now; the opening still selects afresh.
    void Prebuild() override;

    core::windows::CommonWindow* CurrentWindow() const { return _currentWindow; }

private:
    void CloseCurrent();

    ISelectionWindow& _selectionWindow;
    core::windows::CommonWindow* _currentWindow = nullptr;
};

}  // namespace screens::windows
