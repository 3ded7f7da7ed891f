#pragma once

#include "core/layouts/ILayoutBuilderService.h"
#include "core/widgets/RootLayouts.h"
#include "engine/container/Inject.h"
#include "screens/quests/QuestLayouts.h"
#include "screens/windows/HidingWindowFactory.h"

namespace screens::quests {

/// The quests window: the layout of style "Default" under the common root, built at its first opening and then
/// only shown and hidden; its rows follow the pool by themselves. Opened by the main interface's quest buttons.
class QuestWindowFactory : public windows::AnimationWindowFactory<QuestWindowLayout> {
public:
    static constexpr const char* Style = "Default";

    ENGINE_INJECT(QuestWindowFactory(core::layouts::ILayoutBuilderService& layoutBuilderService,
                                     core::widgets::CommonRootLayout& rootLayout))
        : AnimationWindowFactory(Style, layoutBuilderService, rootLayout) {}
};

}  // namespace screens::quests
