#pragma once

#include "core/layouts/ILayoutBuilderService.h"
#include "core/widgets/RootLayouts.h"
#include "engine/container/Inject.h"
#include "screens/prestige/PrestigeLayout.h"
#include "screens/windows/HidingWindowFactory.h"

namespace screens::prestige {

/// The prestige window: the level list of style "Default" under the common root, built at its first opening and
/// then only shown and hidden (its cards follow the prestige record by themselves). Opened by the main interface's
/// prestige button.
class PrestigeWindowFactory : public windows::AnimationWindowFactory<PrestigeLayout> {
public:
    static constexpr const char* Style = "Default";

    ENGINE_INJECT(PrestigeWindowFactory(core::layouts::ILayoutBuilderService& layoutBuilderService,
                                        core::widgets::CommonRootLayout& rootLayout))
        : AnimationWindowFactory(Style, layoutBuilderService, rootLayout) {}
};

}  // namespace screens::prestige
