/*
 * Launches the game, opens the fields window through the interface's window service and buys a
 * plot by invoking its button. The fixture does the launching and opening and keeps a pointer to
 * the window's plot list, which the test then drives. One purchase is observed in two places: the
 * text captured from stderr and the record in the preferences.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "screens/vineyard/FieldsGrasslandContent.h"
#include "screens/vineyard/FieldsWindowFactory.h"
#include "screens/windows/CommonUIService.h"
#include "support/ManualClock.h"
#include "support/SaveDir.h"

namespace {

/// The real game on a first launch with its fields window open on the plots.
struct FieldsWindow : ::testing::Test, testing_support::RunningGame {
    using RunningGame::Run;

    FieldsWindow() {
        Launch();
        Step(420);
        engine::Container& interface = InterfaceContainer();
        interface.Resolve<screens::windows::CommonUIService>().OpenWindowFor(screens::windows::MainButton::Fields);
        Step(30);
        auto* layout = interface.Resolve<screens::vineyard::FieldsWindowFactory>().Layout();
        // Stays null when the window has no layout. A constructor cannot use googletest's fatal
        // assertions, so the test checks the pointer itself before using it.
        plots = layout ? layout->GetSceneObject().GetComponentInChildren<screens::vineyard::FieldsGrasslandContent>()
                       : nullptr;
    }
    screens::vineyard::FieldsGrasslandContent* plots = nullptr;
};

// Buying a plot with its button notes the purchase in the log (silenced in play), under the name of the plots'
// list.
TEST_F(FieldsWindow, BuyingAPlotIsLogged) {
    ASSERT_NE(plots, nullptr);
    ASSERT_GE(plots->Elements().size(), 2U);
    // The balance is topped up before the button is invoked, and the steps after it let the game
    // take up the new amount.
    game->ProjectContainer().Resolve<game::wallet::PlayerResourcesModel>().Add("resources/soft", 100'000, "test",
                                                                               "test");
    Step(10);
    // Logging is switched on just before the capture starts, so the captured text covers the
    // purchase and the two steps after it.
    game->GetEngine().Services().diagnostics.SetLogEnabled(true);
    testing::internal::CaptureStderr();
    plots->Elements()[1]->BuyButton()->TryInvoke();
    Step(2);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Plots  bought\n"), std::string::npos) << log;
    // The count includes the plot a new game starts with: one already open plus the one at index 1
    // bought here gives 2.
    EXPECT_NE(preferences.GetString("FieldsData", "").find("\"FieldsBought\":2"), std::string::npos)
        << preferences.GetString("FieldsData", "");
}

}  // namespace
