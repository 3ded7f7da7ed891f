#pragma once

#include "core/layouts/ILayoutBuilderService.h"
#include "core/widgets/RootLayouts.h"
#include "engine/container/Inject.h"
#include "screens/store/StoreContentLayout.h"
#include "screens/windows/HidingWindowFactory.h"

namespace screens::store {

/// The store: the layout of style "Default" under the common root, built at its first opening and then only shown
/// and hidden, so that its items keep following the wallet and the counters. Opened by the main interface's store
/// button, the exchange window and the offline window.
class StoreWindowFactory : public windows::AnimationWindowFactory<StoreLayout> {
public:
    static constexpr const char* Style = "Default";

    ENGINE_INJECT(StoreWindowFactory(core::layouts::ILayoutBuilderService& layoutBuilderService,
                                     core::widgets::CommonRootLayout& rootLayout))
        : AnimationWindowFactory(Style, layoutBuilderService, rootLayout) {}
};

}  // namespace screens::store
