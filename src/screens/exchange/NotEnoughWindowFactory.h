#pragma once

#include <memory>

#include "core/widgets/BuiltLayoutWindow.h"
#include "core/widgets/RootLayouts.h"
#include "engine/container/Inject.h"
#include "screens/exchange/NotEnoughLayout.h"

namespace screens::exchange {

/// The exchange window: a fresh layout of style "Default" under the common root at each opening, destroyed at
/// each closing or hiding, so that a re-opening from the window stack shows the same offer built anew.
class NotEnoughWindowFactory : public core::widgets::BuiltLayoutWindow<NotEnoughLayout> {
public:
    ENGINE_INJECT(NotEnoughWindowFactory(core::widgets::CommonRootLayout& commonRootLayout,
                                         core::layouts::ILayoutBuilderService& layoutBuilderService))
        : BuiltLayoutWindow(commonRootLayout, layoutBuilderService) {}

    /// Throws `std::invalid_argument` for a context that is no `ResourcesWindowContext`.
    void OpenShop(std::shared_ptr<core::windows::WindowContext> context) override;

protected:
    void Fill(NotEnoughLayout& layout, std::shared_ptr<core::windows::WindowContext> context) override;
    void BeforeClose() override;
};

}  // namespace screens::exchange
