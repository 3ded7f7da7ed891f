/*
 * Runs the real game up to its main interface and checks the window buttons there. The fixture
 * builds the game, lets it run for four seconds and takes the button layout and the window service
 * from the interface scene's container. One test presses the buttons in turn and compares the
 * window on layer 0 with the expected type, closing it before the next press; the other checks two
 * buttons that are visible but not interactable. Time moves only through Run, which keeps the wall
 * clock and the game in step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

#include "app/Game.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "screens/hud/MainWindowLayout.h"
#include "screens/managers/ManagersShopWindowFactory.h"
#include "screens/marketing/MarketingWindowFactory.h"
#include "screens/prestige/PrestigeWindowFactory.h"
#include "screens/quests/QuestWindowFactory.h"
#include "screens/shop/ProductionShopWindowFactory.h"
#include "screens/store/StoreWindowFactory.h"
#include "screens/vineyard/FieldsWindowFactory.h"
#include "screens/windows/CommonUIService.h"
#include "support/ManualClock.h"

namespace {

/// The real game on a first launch, its main interface as the interface scene lays it out.
struct HudButtonsTest : ::testing::Test {
    static constexpr double Frame = 1.0 / 60;

    HudButtonsTest() {
        engine::PlatformSeams seams;
        seams.wallClock = &wall;
        seams.preferences = &preferences;
        seams.http = &http;
        game = std::make_unique<app::Game>(app::GameOptions{.assets = VENDANGE_TEST_ASSETS}, seams);
        Run(4);
        engine::Scene* interface = game->GetEngine().Services().scenes.Find("Scenes/Interface");
        layout = &interface->GetContainer()->Resolve<screens::hud::MainWindowLayout>();
        windows = &interface->GetContainer()->Resolve<screens::windows::CommonUIService>();
    }
    // Adds a check for logged errors to the end of each test. The body runs before the members are
    // destroyed, so the game is still alive here.
    ~HudButtonsTest() override { EXPECT_EQ(game->GetEngine().Services().diagnostics.ErrorCount(), 0); }

    void Run(double seconds) {
        for (double t = 0; t < seconds; t += Frame) {
            // The clock moves first, so the step already sees the new time. Half a second comes to
            // about 30 steps.
            wall.Advance(Frame);
            game->Step(Frame);
        }
    }

    // The game is given pointers to these three, so they are declared before it: members are
    // destroyed in reverse order, and the game goes first.
    testing_support::ManualClock wall;
    engine::MemoryPreferences preferences;
    engine::FakeHttp http;
    std::unique_ptr<app::Game> game;
    screens::hud::MainWindowLayout* layout = nullptr;
    screens::windows::CommonUIService* windows = nullptr;
};

TEST_F(HudButtonsTest, EveryWindowButtonIsShownAndOpensItsOwnWindow) {
    struct Case {
        const char* name;
        core::widgets::ButtonLayout* button;
        // A type_index can be copied and compared, unlike the type_info it wraps, so it can be
        // kept in a vector of cases.
        std::type_index opens;
    };
    std::vector<Case> cases{
        {"production shop", layout->ProductionShopButton.Get(), typeid(screens::shop::ProductionShopWindowFactory)},
        {"prestige", layout->PrestigeWindowButton.Get(), typeid(screens::prestige::PrestigeWindowFactory)},
        {"managers", layout->ManagersWindowButton.Get(), typeid(screens::managers::ManagersShopWindowFactory)},
        {"store", layout->StoreButton.Get(), typeid(screens::store::StoreWindowFactory)},
        {"adverts", layout->AdsCompanyButton.Get(), typeid(screens::marketing::MarketingWindowFactory)},
        {"fields", layout->FieldsWindowButton.Get(), typeid(screens::vineyard::FieldsWindowFactory)},
    };
    ASSERT_FALSE(layout->QuestButtons().empty());
    for (const auto& quest : layout->QuestButtons()) {
        // The layout may hold several quest buttons, and each becomes a case of its own that must
        // open the same window type.
        cases.push_back({"quests", quest.Get(), typeid(screens::quests::QuestWindowFactory)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.button, nullptr);
        EXPECT_TRUE(c.button->GetSceneObject().ActiveInHierarchy());
        c.button->TryInvoke();
        Run(0.5);
        const auto stack = windows->StackOf(0);
        // Exactly one window proves that the previous case was closed and that this press opened a
        // single one. It is fatal because back() needs a non-empty stack.
        ASSERT_EQ(stack.size(), 1U);
        // For a polymorphic object, typeid on the dereferenced result gives the concrete window's
        // type, not the declared one.
        EXPECT_EQ(std::type_index(typeid(stack.back()->GetCommonWindow())), c.opens);
        windows->CloseAllWindowsOnLayer(0);
        // Closing is given time to finish before the stack is checked, so a leftover window cannot
        // be counted in the next case.
        Run(0.5);
        EXPECT_TRUE(windows->StackOf(0).empty());
    }
}

TEST_F(HudButtonsTest, TheOrdersAndWineBarButtonsAreShownButTakeNoTapsOnAFirstLaunch) {
    for (core::widgets::ButtonLayout* button : {layout->TaskWindowButton.Get(), layout->WineryOrderButton.Get()}) {
        ASSERT_NE(button, nullptr);
        // Being shown and taking taps are separate states: a button that was merely hidden would
        // fail here, and an enabled one would fail on the next line.
        EXPECT_TRUE(button->GetSceneObject().ActiveInHierarchy()) << button->GetSceneObject().Path();
        EXPECT_FALSE(button->Interactable()) << button->GetSceneObject().Path();
    }
}

}  // namespace
