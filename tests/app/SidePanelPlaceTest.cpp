/*
 * Compares the on-screen rectangle of the side panel's slots in the running game before, during
 * and after a window is open. The window opens through the common UI service and closes through
 * its own factory, both resolved from the interface scene's container. The game is stepped after
 * each of the two, because the panel takes time to move and has to settle before it is measured.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "screens/marketing/MarketingWindowFactory.h"
#include "screens/windows/CommonUIService.h"
#include "support/ManualClock.h"

namespace {

/// The real game: the interface's edge elements stand off while a window is open and come back to where they
/// were, the boosters' side panel below the wallet and the quest widget included.
struct SidePanelPlaceTest : ::testing::Test, testing_support::RunningGame {
    using RunningGame::Run;

    const engine::ui::RectTransform& Slots() {
        engine::SceneObject* slots = Interface().Find("Main Canvas/Side Panel/Slots");
        EXPECT_NE(slots, nullptr);
        return *slots->GetComponent<engine::ui::RectTransform>();
    }
};

TEST_F(SidePanelPlaceTest, TheSidePanelComesBackToItsPlaceWhenAWindowCloses) {
    Launch();
    game->GetEngine().Services().ui.SetScreenSize({540, 960});
    Run(6);
    // A copy, since Slots() returns the live transform, whose rectangle changes as the panel
    // moves.
    const engine::ui::PixelRect before = Slots().ScreenRect();
    auto& windows = Interface().GetContainer()->Resolve<screens::windows::CommonUIService>();
    ASSERT_TRUE(windows.HasWindowFor(screens::windows::MainButton::AdsCompany));
    windows.OpenWindowFor(screens::windows::MainButton::AdsCompany);
    Run(1);
    EXPECT_LT(Slots().ScreenRect().x, before.x) << "off to the left while the window is open";
    Interface().GetContainer()->Resolve<screens::marketing::MarketingWindowFactory>().Close();
    Run(1);
    const engine::ui::PixelRect after = Slots().ScreenRect();
    // Half a pixel of slack absorbs rounding in the movement.
    EXPECT_NEAR(after.x, before.x, 0.5);
    EXPECT_NEAR(after.y, before.y, 0.5) << "below the wallet and the quest widget, as before";
}

}  // namespace
