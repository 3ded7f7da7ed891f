#pragma once

#include "core/layouts/ILayoutBuilderService.h"
#include "core/widgets/RootLayouts.h"
#include "core/widgets/ShopLayout.h"
#include "engine/container/Inject.h"
#include "screens/windows/HidingWindowFactory.h"

namespace screens::shop {

/// The production shop: the tabbed layout of style "ProductionShop" (buildings, then transport) under the common
/// root, built at its first opening and then only shown and hidden; it comes in growing and fading. Opened by the
/// main interface's shop button.
class ProductionShopWindowFactory : public windows::AnimationWindowFactory<core::widgets::ShopLayout> {
public:
    static constexpr const char* Style = "ProductionShop";

    ENGINE_INJECT(ProductionShopWindowFactory(core::layouts::ILayoutBuilderService& layoutBuilderService,
                                              core::widgets::CommonRootLayout& rootLayout))
        : AnimationWindowFactory(Style, layoutBuilderService, rootLayout) {}
};

}  // namespace screens::shop
