#pragma once

#include <memory>

#include "core/layouts/ILayoutBuilderService.h"
#include "core/widgets/RootLayouts.h"
#include "core/windows/CommonWindow.h"
#include "engine/container/Inject.h"
#include "engine/scene/Ref.h"
#include "screens/managers/ManagerUpgradeLayout.h"

namespace screens::managers {

/// The manager upgrade window: a fresh layout of style "Default" under the common root at every opening, for the
/// manager of its context, destroyed when it closes or is hidden under another window; the window stack re-opens it
/// on the same manager.
class ManagerUpgradeWindowFactory : public core::windows::CommonWindow {
public:
    static constexpr const char* Style = "Default";

    ENGINE_INJECT(ManagerUpgradeWindowFactory(core::widgets::CommonRootLayout& commonRootLayout,
                                              core::layouts::ILayoutBuilderService& layoutBuilderService))
        : _commonRootLayout(commonRootLayout), _layoutBuilderService(layoutBuilderService) {}

    /// Throws `std::invalid_argument` for a context that is no `ManagerWindowContext`.
    void OpenShop(std::shared_ptr<core::windows::WindowContext> context) override;
    void Close() override;
    void Hide() override;

    /// Null while closed.
    ManagerUpgradeLayout* Layout() const { return _layout.Get(); }

private:
    void Wipe();

    core::widgets::CommonRootLayout& _commonRootLayout;
    core::layouts::ILayoutBuilderService& _layoutBuilderService;
    engine::Ref<ManagerUpgradeLayout> _layout;
};

}  // namespace screens::managers
