#pragma once

#include "core/layouts/ILayoutBuilderService.h"
#include "core/widgets/RootLayouts.h"
#include "core/widgets/ShopLayout.h"
#include "engine/container/Inject.h"
#include "screens/windows/HidingWindowFactory.h"

namespace screens::orders {

/// The orders window: the tabbed layout of style "TaskWindow" (offers, deliveries, storage) under the common root,
/// built at its first opening and then only shown and hidden. Its panels follow the orders by themselves, so
/// opening or closing it changes nothing in them. Opened by the main interface's orders button.
class TaskWindowFactory : public windows::AnimationWindowFactory<core::widgets::ShopLayout> {
public:
    static constexpr const char* Style = "TaskWindow";

    ENGINE_INJECT(TaskWindowFactory(core::layouts::ILayoutBuilderService& layoutBuilderService,
                                    core::widgets::CommonRootLayout& rootLayout))
        : AnimationWindowFactory(Style, layoutBuilderService, rootLayout) {}
};

}  // namespace screens::orders
