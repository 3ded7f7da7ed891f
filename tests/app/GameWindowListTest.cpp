#include <gtest/gtest.h>

#include <map>
#include <set>
#include <typeindex>

#include "app/GameWindowList.h"

namespace {

// A window is listed once, and a button of the main interface opens at most one window; the building panel is the
// one window that comes with the camera move.
TEST(GameWindowList, EachWindowOnceEachButtonOneWindowAndOneBuildingPanel) {
    screens::windows::GameWindows windows;
    app::ListGameWindows(windows);
    std::set<std::type_index> types;
    std::map<screens::windows::MainButton, int> openers;
    int buildingPanels = 0;
    for (const auto& entry : windows.Entries()) {
        EXPECT_TRUE(types.insert(*entry.type).second) << entry.type->name() << " is listed twice";
        if (entry.button != screens::windows::MainButton::None) {
            EXPECT_EQ(++openers[entry.button], 1) << entry.type->name() << " shares its button";
        }
        buildingPanels += entry.buildingPanel ? 1 : 0;
    }
    EXPECT_EQ(buildingPanels, 1);
}

}  // namespace
