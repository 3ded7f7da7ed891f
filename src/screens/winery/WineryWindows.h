#pragma once

#include "core/layouts/ILayoutBuilderService.h"
#include "core/widgets/RootLayouts.h"
#include "engine/container/Inject.h"
#include "game/winery/WineryModel.h"
#include "screens/windows/GroupWindowFactory.h"
#include "screens/windows/HidingWindowFactory.h"
#include "screens/winery/WineryBuildWindow.h"
#include "screens/winery/WineryLayouts.h"

namespace screens::winery {

/// The party window: built at its first opening under the common root, then shown and hidden; it follows the party
/// by itself while hidden.
class WineryOrderWindowFactory : public windows::AnimationWindowFactory<WineryOrderWindow> {
public:
    static constexpr const char* Style = "Default";

    ENGINE_INJECT(WineryOrderWindowFactory(core::layouts::ILayoutBuilderService& layoutBuilderService,
                                           core::widgets::CommonRootLayout& rootLayout))
        : AnimationWindowFactory(Style, layoutBuilderService, rootLayout) {}
};

/// The bar's construction window, built at its first opening and then shown and hidden.
class WineryBuildWindowFactory : public windows::AnimationWindowFactory<WineryBuildingWindowLayout> {
public:
    static constexpr const char* Style = "Default";

    ENGINE_INJECT(WineryBuildWindowFactory(core::layouts::ILayoutBuilderService& layoutBuilderService,
                                           core::widgets::CommonRootLayout& rootLayout))
        : AnimationWindowFactory(Style, layoutBuilderService, rootLayout) {}
};

/// What the winery button opens: the party window while the bar's building level, which nothing in the game
/// writes, is below the construction window's level.
class WinerySelectionWindow : public windows::ISelectionWindow {
public:
    ENGINE_INJECT(WinerySelectionWindow(game::winery::WineryModel& model, WineryOrderWindowFactory& partyWindow,
                                        WineryBuildWindowFactory& buildWindow))
        : _model(model), _partyWindow(partyWindow), _buildWindow(buildWindow) {}

    core::windows::CommonWindow& Select() override;

private:
    game::winery::WineryModel& _model;
    WineryOrderWindowFactory& _partyWindow;
    WineryBuildWindowFactory& _buildWindow;
};

/// The winery button's entry in the window service.
class WineryGroupWindowFactory : public windows::GroupWindowFactory {
public:
    ENGINE_INJECT(WineryGroupWindowFactory(WinerySelectionWindow& selection)) : GroupWindowFactory(selection) {}

    /// Binds the group with its selection and the windows it chooses from.
    static void Bind(engine::Container& container);
};

}  // namespace screens::winery
