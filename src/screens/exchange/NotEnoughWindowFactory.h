#pragma once

#include <memory>

#include "core/layouts/ILayoutBuilderService.h"
#include "core/widgets/RootLayouts.h"
#include "core/windows/CommonWindow.h"
#include "engine/container/Inject.h"
#include "screens/exchange/NotEnoughLayout.h"

namespace screens::exchange {

/// The exchange window: a fresh layout of style "Default" under the common root at each opening, destroyed at
/// each closing or hiding, so that a re-opening from the window stack shows the same offer built anew.
class NotEnoughWindowFactory : public core::windows::CommonWindow {
public:
    static constexpr const char* Style = "Default";

    ENGINE_INJECT(NotEnoughWindowFactory(core::widgets::CommonRootLayout& commonRootLayout,
                                         core::layouts::ILayoutBuilderService& layoutBuilderService))
        : _commonRootLayout(commonRootLayout), _layoutBuilderService(layoutBuilderService) {}

    /// Throws `std::invalid_argument` for a context that is no `ResourcesWindowContext`.
    void OpenShop(std::shared_ptr<core::windows::WindowContext> context) override;
    void Close() override;
    void Hide() override;

    /// Null while closed.
    NotEnoughLayout* Layout() const { return _layout.Get(); }

private:
    void CloseWindow();

    core::widgets::CommonRootLayout& _commonRootLayout;
    core::layouts::ILayoutBuilderService& _layoutBuilderService;
    engine::Ref<NotEnoughLayout> _layout;
};

}  // namespace screens::exchange
