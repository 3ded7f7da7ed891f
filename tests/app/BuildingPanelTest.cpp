/*
 * Plays the real game from a first launch and uses the building panel as a player would: a panel
 * is opened by the building's key, its visible texts are read and the buttons in its rows are
 * pressed. The results are compared with the production model and the wallet behind the panel.
 * Frames are stepped after an action before the panel is read, and Open relies on the
 * constructor's steps, because it needs the building's trigger to stand in the world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "core/formatting/DoubleExtensions.h"
#include "core/widgets/ButtonLayout.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/production/buildings/BuildingTrigger.h"
#include "game/production/buildings/UpgradeProductionModelService.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "screens/building/BuildingWindow.h"
#include "screens/building/UpgradeRows.h"
#include "screens/windows/CommonUIService.h"
#include "screens/windows/CommonUIServiceContainer.h"
#include "support/ManualClock.h"
#include "support/SaveDir.h"

namespace {

using screens::building::BuildingWindow;

/// The real game on a first launch, stepped until its buildings stand, with the building window at hand.
struct BuildingPanel : ::testing::Test, testing_support::RunningGame {
    using RunningGame::Run;

    BuildingPanel() {
        Launch();
        Step(420);
    }

    screens::windows::CommonUIService& Ui() { return Windows(); }
    // Resolved on each call and not kept, because Relaunch starts another game and a stored
    // reference would belong to the earlier one.
    BuildingWindow& Window() { return InterfaceContainer().Resolve<BuildingWindow>(); }
    game::production::ProductionModel& Model(const std::string& key) {
        return *game->ProjectContainer().Resolve<game::production::ProductionModelsContainer>().Items().At(key);
    }
    // The trigger travels in the window's context and tells the panel which building to show. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void Open(const std::string& key) {
        game::production::buildings::BuildingTrigger* trigger = Model(key).BuildingTrigger.Get();
        ASSERT_NE(trigger, nullptr) << key;
        Ui().OpenWindow<BuildingWindow>(std::make_shared<core::windows::WindowContext>(trigger), 0);
    }
    /// Every text of the open panel, in the order of its objects.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        // Without a layout the list is empty and Shows is false for any text, so a text's absence
        // means something only beside another text that is found.
        if (auto* layout = Window().TabContainerLayout()) {
            Collect(layout->GetTransform(), texts);
        }
        return texts;
    }
    // Goes depth first, an object's own text before those of its children. An inactive object ends
    // its branch, so texts hidden along with a parent are left out.
    static void Collect(engine::Transform& at, std::vector<std::string>& texts) {
        if (!at.Object().ActiveSelf()) {
            return;
        }
        if (auto* text = at.Object().GetComponent<engine::ui::Text>()) {
            texts.push_back(text->Content());
        }
        for (engine::Transform* child : at.Children()) {
            Collect(*child, texts);
        }
    }
    // Compares whole texts: "lvl. 10" is not found in "lvl. 100".
    bool Shows(const std::string& wanted) {
        for (const std::string& text : Texts()) {
            if (text == wanted) {
                return true;
            }
        }
        return false;
    }
    // Needs an open panel, since the layout is used without a test.
    screens::building::UpgradeBaseLayout& Row(std::size_t index) {
        return *Window().TabContainerLayout()->UpgradesContainer()->Rows().at(index);
    }
};

TEST_F(BuildingPanel, AnUnbuiltBuildingShowsOnlyItsBuildRowAndABuiltOneItsTwoUpgradeRows) {
    Open("cellar_production_1");
    Step(2);
    ASSERT_EQ(Window().TabContainerLayout()->UpgradesContainer()->Rows().size(), 1U);
    EXPECT_TRUE(Shows("BUILD"));
    const double price = Model("cellar_production_1").Upgrades.GetBuyCost();
    // The disabled button below rests on this: at 100 or less the starting coins would pay for the
    // cellar.
    ASSERT_GT(price, 100);
    EXPECT_TRUE(Shows(core::formatting::DoubleExtensions().FormatBigNum(price, 1)));
    const std::vector<std::string> texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("---")), 2) << "no income and no cycle time";
    EXPECT_FALSE(Row(0).UpgradeButton()->Interactable()) << "100 coins do not buy the cellar";

    // Closed first, so that the press's panel opens alone and not above the cellar's.
    Window().Close();
    Step(2);
    Open("press_production_1");
    Step(2);
    ASSERT_EQ(Window().TabContainerLayout()->UpgradesContainer()->Rows().size(), 2U);
    EXPECT_TRUE(Shows("Family press"));
    EXPECT_TRUE(Shows("Upgrade: lvl.1"));
    EXPECT_TRUE(Shows("lvl. 25"));
    EXPECT_FALSE(Shows("---"));
    for (std::size_t row = 0; row < 2; ++row) {
        EXPECT_EQ(Row(row).UpgradeButton()->InvokableList.size(), 1U) << "a held button re-checks its own row";
    }
}

// Opening a second building's panel hides the first, and buying from the second closes it, which re-opens the
// first beneath: the purchase is the building the player saw, and the hidden panel's service hears nothing more.
TEST_F(BuildingPanel, BuyingFromAPanelAboveAnotherBuysTheShownBuildingAndLeavesTheOneBeneathAlone) {
    auto& wallet = game->ProjectContainer().Resolve<game::wallet::PlayerResourcesModel>();
    auto& upgrades = game->ProjectContainer().Resolve<game::production::buildings::UpgradeProductionModelService>();
    // Enough for two press upgrades with the cellar's price still left over, which the
    // Interactable check further down confirms.
    wallet.Add("resources/soft", 10'000, "test", "test");
    // Two purchases bring the press from revenue level 1 to 3, so one purchase too many would show
    // as 4 at the end.
    ASSERT_TRUE(upgrades.UpgradeProductionRevenue(Model("press_production_1")));
    ASSERT_TRUE(upgrades.UpgradeProductionRevenue(Model("press_production_1")));
    // Counted before a panel opens. From here on exactly one more listener is expected, whichever
    // of the two panels is in front.
    const std::size_t listeners = Ui().OnBuildingWindowOpened.Count();

    Open("press_production_1");
    Step(2);
    EXPECT_EQ(Ui().OnBuildingWindowOpened.Count(), listeners + 1);
    // The press's panel is left open on purpose of the case tested: this one opens above it.
    Open("cellar_production_1");
    Step(2);
    EXPECT_EQ(Ui().OnBuildingWindowOpened.Count(), listeners + 1) << "the hidden panel still listens";
    ASSERT_TRUE(Shows("BUILD"));
    ASSERT_TRUE(Row(0).UpgradeButton()->Interactable());

    Row(0).UpgradeButton()->TryInvoke();
    Step(2);
    EXPECT_EQ(Model("cellar_production_1").GetData()->CurrentLevel, 1);
    EXPECT_EQ(Model("press_production_1").GetData()->UpgradeRevenueLevel, 3) << "the press was bought again";
    EXPECT_TRUE(Window().IsOpen());
    EXPECT_TRUE(Shows("Family press"));
    EXPECT_EQ(Ui().OnBuildingWindowOpened.Count(), listeners + 1);
}

// The build button over a place only opens the building's panel; only the panel's build row buys. Without a
// window service to open the panel (the interface gone), a tap changes nothing.
TEST_F(BuildingPanel, TheWorldsBuildButtonOpensThePanelAndBuysNothingItself) {
    auto& wallet = game->ProjectContainer().Resolve<game::wallet::PlayerResourcesModel>();
    wallet.Add("resources/soft", 1000, "test", "test");
    // Gives the new money a few frames to reach the check that shows the button.
    Step(10);
    engine::SceneObject* place = game->GetEngine().Services().scenes.Find("Scenes/Estate")->Find("Cellar 1");
    ASSERT_NE(place, nullptr);
    auto* build = place->GetComponentInChildren<core::widgets::ButtonLayout>();
    ASSERT_NE(build, nullptr);
    ASSERT_TRUE(build->Object().ActiveInHierarchy()) << "the cellar is affordable";
    // Read after the grant, so an equal balance later means that the taps cost nothing.
    const double soft = wallet.GetSlotData("resources/soft").Value();

    auto& holder = game->ProjectContainer().Resolve<screens::windows::CommonUIServiceContainer>();
    // With no service held, the tap still reaches WorldUiService::OpenWindow, which returns at its
    // null test without opening or buying.
    holder.SetItem(nullptr);
    build->TryInvoke();
    Step(10);
    EXPECT_EQ(Model("cellar_production_1").GetData()->CurrentLevel, 0);
    EXPECT_DOUBLE_EQ(wallet.GetSlotData("resources/soft").Value(), soft);

    // The same button is pressed again with the service back. That it now opens the panel shows
    // that the first tap was stopped by the missing service and not by a dead button.
    holder.SetItem(Ui());
    build->TryInvoke();
    Step(10);
    EXPECT_TRUE(Window().IsOpen());
    EXPECT_TRUE(Shows("BUILD"));
    EXPECT_EQ(Model("cellar_production_1").GetData()->CurrentLevel, 0);
    EXPECT_DOUBLE_EQ(wallet.GetSlotData("resources/soft").Value(), soft);
}

// The revenue bar's block is the one that holds the level, and level 100 already stands in 101-150: at the last level
// the bar closes the block it ends instead, full, with "MAX" at its end.
TEST_F(BuildingPanel, AMaxedRevenueBarIsFullAndSaysSo) {
    // The texts 76 and 100 expected below fit only a last level of 100, so content with another
    // limit stops the test here.
    ASSERT_EQ(Model("press_production_1").Upgrades.ProductionAttributes.MaxLevel(), 100);
    // Stored under the building's key before the relaunch, so the next game starts with the press
    // one purchase short of its last level.
    preferences.SetString("press_production_1",
                          R"({"CurrentLevel":1,"UpgradeRevenueLevel":99,"UpgradeSpeedLevel":1,"IsUnlocked":true})");
    Relaunch();
    Step(420);
    // Far more than the upgrade costs, so money cannot be what stops the last purchase.
    Wallet().Add("resources/soft", 1e30, "test", "test");
    Open("press_production_1");
    Step(2);
    screens::building::UpgradeWithProgressLayout* bar = nullptr;
    for (auto* row : Window().TabContainerLayout()->UpgradesContainer()->Rows()) {
        // Keeps the first row that has a progress bar; the cast gives null for rows of another
        // kind, and once a bar is found later rows are passed over.
        bar = bar != nullptr ? bar : dynamic_cast<screens::building::UpgradeWithProgressLayout*>(row);
    }
    ASSERT_NE(bar, nullptr);
    // Level 99 lies in the block from 76 to 100, so the bar shows these two ends and no "MAX" yet.
    EXPECT_TRUE(Shows("lvl. 76"));
    EXPECT_TRUE(Shows("lvl. 100"));
    EXPECT_FALSE(Shows("MAX"));

    // Bought through the service and not through the row's button, so the open panel has to pick
    // up the new level by itself.
    ASSERT_TRUE(game->ProjectContainer()
                    .Resolve<game::production::buildings::UpgradeProductionModelService>()
                    .UpgradeProductionRevenue(Model("press_production_1")));
    Step(2);
    EXPECT_EQ(Model("press_production_1").GetData()->UpgradeRevenueLevel, 100);
    EXPECT_TRUE(Shows("lvl. 76"));
    EXPECT_FALSE(Shows("lvl. 101"));
    EXPECT_FALSE(Shows("lvl. 150"));
    const std::vector<std::string> texts = Texts();
    EXPECT_GE(std::count(texts.begin(), texts.end(), std::string("MAX")), 2) << "the bar's end and the badge";
    ASSERT_NE(bar->ProgressLevel(), nullptr);
    EXPECT_FLOAT_EQ(bar->ProgressLevel()->NormalizedValue(), 1.0F);
}

}  // namespace
