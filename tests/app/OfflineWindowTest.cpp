/*
 * Checks the window that offers income on return from an absence, and that the marketing
 * campaign's settings fit the marketing window. To make an absence, a test ends the game, moves
 * the manual clock 600 s on and launches again. While the window is open the start-up queue in the
 * location scene stays unfinished, and pressing the collect button lets it go on. Scenes and
 * windows are looked up anew on each call because each launch has its own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "core/startup/StartSteps.h"
#include "core/widgets/ButtonVariants.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/marketing/MarketingConfig.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "screens/marketing/MarketingWindowFactory.h"
#include "screens/offline/OfflineLayout.h"
#include "screens/offline/OfflineWindowFactory.h"
#include "support/ManualClock.h"

namespace {

/// The real game, relaunched after an absence.
struct OfflineWindowTest : ::testing::Test, testing_support::RunningGame {
    using RunningGame::Run;

    // The four seconds after the launch let the start-up steps reach the offline window, or finish
    // when there is none to show.
    void Launch() {
        if (game) {
            Close();
        }
        RunningGame::Launch();
        Run(4);
    }
    engine::Scene& Scene(const char* name) { return *FindScene(name); }
    bool StartUpDone() {
        return Scene("Scenes/Location").GetContainer()->Resolve<core::startup::QueueInitializerService>().Finished();
    }
    screens::offline::OfflineWindowFactory& Window() {
        return Scene("Scenes/Interface").GetContainer()->Resolve<screens::offline::OfflineWindowFactory>();
    }
};

TEST_F(OfflineWindowTest, TheStartUpWaitsForTheWindowWhichOnlyCollectingCloses) {
    Launch();
    EXPECT_TRUE(StartUpDone()) << "a first launch has no absence";
    EXPECT_EQ(Window().Layout(), nullptr);

    // The game is gone before the clock moves, so the 600 s count as time away and not as play.
    game.reset();
    clock.Advance(600);
    Launch();
    screens::offline::OfflineLayout* layout = Window().Layout();
    ASSERT_NE(layout, nullptr);
    EXPECT_FALSE(StartUpDone()) << "the steps after income on return wait for it";
    // Hidden close buttons are searched too, and each must be inactive in the hierarchy, whether
    // through itself or a parent.
    for (auto* close : layout->Object().GetComponentsInChildren<core::widgets::CloseButtonLayout>(true)) {
        EXPECT_FALSE(close->Object().ActiveInHierarchy()) << "no way out but collecting";
    }
    layout->ContinueBtn()->TryInvoke();
    // One second covers both the closing of the window and the start-up steps that were waiting
    // for it.
    Run(1);
    EXPECT_EQ(Window().Layout(), nullptr);
    EXPECT_TRUE(StartUpDone());
    EXPECT_EQ(game->GetEngine().Services().diagnostics.ErrorCount(), 0);
}

/// Income times three costs gems: short of them the button is grey with a pink price and still answers (it leads to
/// the store); with them it wears its own colours.
TEST_F(OfflineWindowTest, TheGemButtonIsGreyWhileTheWalletIsShort) {
    Launch();
    auto& wallet = game->ProjectContainer().Resolve<game::wallet::PlayerResourcesModel>();
    // Takes out the whole balance, whatever a new game starts with, so the first pass is short of
    // gems.
    wallet.Substract("resources/hard", wallet.GetSlotData("resources/hard").Value(), "test", "test");
    // The poor pass has to come first, since it relies on the emptied wallet. The rich pass adds
    // its gems to the game left running by the first one and resolves the wallet again, because
    // the reference above belongs to a game already destroyed.
    for (const bool rich : {false, true}) {
        if (rich) {
            game->ProjectContainer().Resolve<game::wallet::PlayerResourcesModel>().Add("resources/hard", 1e6, "test",
                                                                                       "test");
        }
        game.reset();
        clock.Advance(600);
        Launch();
        screens::offline::OfflineLayout* layout = Window().Layout();
        ASSERT_NE(layout, nullptr);
        core::widgets::ButtonWithResource* hard = layout->ContinueHardBtn();
        ASSERT_NE(hard, nullptr);
        // The button has two looks laid over each other, the child "Grey" and its own panel.
        // Exactly one is opaque: alpha 1 and 0 when gems are short, 0 and 1 when they suffice.
        engine::Transform* grey = hard->Object().GetTransform().Find("Grey");
        ASSERT_NE(grey, nullptr);
        EXPECT_EQ(grey->Object().GetComponent<engine::ui::Panel>()->Colour().w, rich ? 0.0F : 1.0F) << rich;
        EXPECT_EQ(hard->Object().GetComponent<engine::ui::Panel>()->Colour().w, rich ? 1.0F : 0.0F) << rich;
        const glm::vec4 price = hard->textCost->Colour();
        // Pink is recognised by green being lower than red; the price that can be paid must not
        // have that tint.
        EXPECT_EQ(price.y < price.x, !rich) << "a pink price only when it cannot be paid";
        EXPECT_TRUE(hard->Interactable()) << rich;
        layout->ContinueBtn()->TryInvoke();
        Run(1);
    }
    EXPECT_EQ(game->GetEngine().Services().diagnostics.ErrorCount(), 0);
}

TEST_F(OfflineWindowTest, TheShippedCampaignFitsItsWindow) {
    Launch();
    const auto& config = game->ProjectContainer().Resolve<game::marketing::MarketingConfig>();
    EXPECT_FALSE(config.Key.empty());
    auto& window = Scene("Scenes/Interface").GetContainer()->Resolve<screens::marketing::MarketingWindowFactory>();
    window.OpenShop(std::make_shared<core::windows::WindowContext>());
    ASSERT_NE(window.Layout(), nullptr);
    // Counts inactive points as well, so the number is that of the points built into the window,
    // lit or not.
    EXPECT_EQ(window.Layout()->Object().GetComponentsInChildren<screens::marketing::Point>(true).size(),
              static_cast<std::size_t>(config.LootboxPointsCount))
        << "as many points in the window as the chest needs";
    constexpr float Day = 86400;
    // A countdown without days would show 90000 s as one hour, so both lengths have to stay under
    // 86400 s.
    EXPECT_LT(config.MaxTime, Day) << "the countdown drops days";
    EXPECT_LT(config.LootboxCooldown, Day);
    EXPECT_LE(config.StepTime, config.MaxTime);
}

}  // namespace
