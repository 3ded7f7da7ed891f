#pragma once

#include "core/layouts/ILayoutBuilderService.h"
#include "core/widgets/RootLayouts.h"
#include "core/widgets/ShopLayout.h"
#include "engine/container/Inject.h"
#include "screens/windows/HidingWindowFactory.h"

namespace screens::vineyard {

/// The fields window: the tabbed layout of style "FieldWindow" under the common root, built at its first opening
/// and then only shown and hidden. Opened by a tap on the vineyard's trigger and by the main interface's button.
class FieldsWindowFactory : public windows::AnimationWindowFactory<core::widgets::ShopLayout> {
public:
    static constexpr const char* Style = "FieldWindow";

    ENGINE_INJECT(FieldsWindowFactory(core::layouts::ILayoutBuilderService& layoutBuilderService,
                                      core::widgets::CommonRootLayout& rootLayout))
        : AnimationWindowFactory(Style, layoutBuilderService, rootLayout) {}
};

}  // namespace screens::vineyard
