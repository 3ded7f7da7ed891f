#pragma once

#include "core/widgets/RootLayouts.h"
#include "core/windows/BaseCommonUIService.h"
#include "engine/container/Container.h"

namespace screens::windows {

/// The game's window service: every window on layer 0, a click blocker over the world while a window is shown,
/// and events that the main interface follows to hide itself under windows. Windows register in `Initialize` as
/// their features bring them.
class CommonUIService : public core::windows::BaseCommonUIService, public engine::IInitializable {
public:
    ENGINE_INJECT(CommonUIService(core::widgets::BlockClickLayout& blockClickLayout,
                                  core::widgets::PopupRootLayout& popupRootLayout));

    engine::Event<> OnOpenWindowEvent;
    engine::Event<> OnCloseWindowEvent;

    void Initialize() override;
    void CloseAllWindowsOnLayer(int layer) { CloseWindowsInLayer(layer); }
    core::widgets::PopupRootLayout& PopupRootLayout() const { return _popupRootLayout; }

protected:
    bool OnCloseWindow(core::windows::CommonWindow& window, int layer) override;
    void OnOpenWindow(core::windows::CommonWindow& window, const std::shared_ptr<core::windows::WindowContext>& context,
                      int layer) override;

private:
    core::widgets::BlockClickLayout& _blockClickLayout;
    core::widgets::PopupRootLayout& _popupRootLayout;
};

}  // namespace screens::windows
