#pragma once

#include "core/layouts/ILayoutBuilderService.h"
#include "core/widgets/RootLayouts.h"
#include "core/widgets/ShopLayout.h"
#include "engine/container/Inject.h"
#include "screens/windows/HidingWindowFactory.h"

namespace screens::managers {

/// The managers shop: the tabbed layout of style "ManagersShop" under the common root, built at its first opening
/// and then only shown and hidden, coming in growing and fading. Opened by the main interface's managers button.
class ManagersShopWindowFactory : public windows::AnimationWindowFactory<core::widgets::ShopLayout> {
public:
    static constexpr const char* Style = "ManagersShop";

    ENGINE_INJECT(ManagersShopWindowFactory(core::layouts::ILayoutBuilderService& layoutBuilderService,
                                            core::widgets::CommonRootLayout& rootLayout))
        : AnimationWindowFactory(Style, layoutBuilderService, rootLayout) {}
};

}  // namespace screens::managers
