/*
 * Fills the type registry with the winery's components under string names, each registered with
 * engine::Component as its base. It keeps no state, and the calls don't depend on one another.
 */
#include "screens/winery/RegisterWineryViewTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "screens/winery/RootWineryViewModel.h"
#include "screens/winery/WineryBuildWindow.h"
#include "screens/winery/WineryButtonGate.h"
#include "screens/winery/WineryLayouts.h"
#include "screens/winery/WineryOrderLayout.h"

namespace screens::winery {

void RegisterWineryViewTypes(engine::TypeRegistry& types) {
    // The string is a key of its own, not derived from the C++ type: renaming a class must leave
    // its key as it is, or templates that use the old name no longer find the type. A new
    // component needs a line here before a template can name it.
    types.Register<RewardLayout, engine::Component>("RewardLayout");
    types.Register<WineryOrderInfoLayout, engine::Component>("WineryOrderInfoLayout");
    types.Register<WineryProgressLayout, engine::Component>("WineryProgressLayout");
    types.Register<WineryContinueLayout, engine::Component>("WineryContinueLayout");
    types.Register<WineryOrderWindow, engine::Component>("WineryOrderWindow");
    types.Register<WineryViewModelInstaller, engine::Component>("WineryViewModelInstaller");
    types.Register<WineryHudInstaller, engine::Component>("WineryHudInstaller");
    types.Register<WineryOrderLayout, engine::Component>("WineryOrderLayout");
    types.Register<BuildingViewElement, engine::Component>("BuildingViewElement");
    types.Register<WineryBuildingWindowLayout, engine::Component>("WineryBuildingWindowLayout");
    types.Register<WineryBuildingInstaller, engine::Component>("WineryBuildingInstaller");
}

}  // namespace screens::winery
