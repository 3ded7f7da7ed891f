#pragma once

#include "core/layouts/ILayoutBuilderService.h"
#include "core/widgets/RootLayouts.h"
#include "engine/container/Inject.h"
#include "screens/building/DownTabContainerLayout.h"
#include "screens/windows/BaseWindow.h"

namespace screens::building {

/// The window of a tapped building: a fresh building panel at every opening, for the building in its context,
/// destroyed when it closes or is hidden under another window.
class BuildingWindow : public windows::BaseWindow<DownTabContainerLayout> {
public:
    ENGINE_INJECT(BuildingWindow(core::widgets::CommonRootLayout& commonRootLayout,
                                 core::layouts::ILayoutBuilderService& layoutBuilder))
        : BaseWindow(commonRootLayout, layoutBuilder) {}
};

}  // namespace screens::building
