#pragma once

#include "core/layouts/ILayoutBuilderService.h"
#include "core/widgets/RootLayouts.h"
#include "engine/container/Inject.h"
#include "screens/marketing/MarketingLayout.h"
#include "screens/windows/HidingWindowFactory.h"

namespace screens::marketing {

/// The advertising campaign's window: the layout of style "Default", built at its first opening (the campaign
/// itself runs from start-up) and then shown and hidden. Opened by the main interface's campaign button.
class MarketingWindowFactory : public windows::AnimationWindowFactory<MarketingLayout> {
public:
    static constexpr const char* Style = "Default";

    ENGINE_INJECT(MarketingWindowFactory(core::layouts::ILayoutBuilderService& layoutBuilderService,
                                         core::widgets::CommonRootLayout& rootLayout))
        : AnimationWindowFactory(Style, layoutBuilderService, rootLayout) {}
};

}  // namespace screens::marketing
