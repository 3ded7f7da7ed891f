#pragma once

#include <memory>

#include "core/layouts/ILayoutBuilderService.h"
#include "core/widgets/RootLayouts.h"
#include "core/windows/CommonWindow.h"
#include "engine/container/Inject.h"
#include "engine/scene/Ref.h"
#include "game/effects/IVFXService.h"
#include "game/offline/OfflineBootstraper.h"
#include "screens/offline/OfflineLayout.h"
#include "screens/windows/CommonUIServiceContainer.h"

namespace screens::offline {

/// The window of income on return. It asks the window service to open it when the offline service says the window
/// is due; each opening builds a fresh layout of style "Default" (whose service sets it up with the wallet of that
/// moment), and closing or hiding destroys it. Closing bursts coins toward the soft-coin counter. The window has
/// no close button of its own: only collecting closes it.
class OfflineWindowFactory : public core::windows::CommonWindow {
public:
    static constexpr const char* Style = "Default";

    ENGINE_INJECT(OfflineWindowFactory(core::widgets::CommonRootLayout& commonRootLayout,
                                       core::layouts::ILayoutBuilderService& layoutBuilderService,
                                       game::effects::IVFXService& vfxService,
                                       game::offline::OfflineDiContainer& offline,
                                       windows::CommonUIServiceContainer& windowService));

    void OpenShop(std::shared_ptr<core::windows::WindowContext> context) override;
    void Close() override;
    void Hide() override;

    /// Null while closed or hidden.
    OfflineLayout* Layout() const { return _layout.Get(); }

private:
    void OpenFromService();
    void CloseLayout();

    core::widgets::CommonRootLayout& _commonRootLayout;
    core::layouts::ILayoutBuilderService& _layoutBuilderService;
    game::effects::IVFXService& _vfxService;
    windows::CommonUIServiceContainer& _windowService;
    engine::Ref<OfflineLayout> _layout;
};

}  // namespace screens::offline
