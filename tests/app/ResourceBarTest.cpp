/*
 * Checks the wallet's bar on the real game: what it writes for each resource, how it follows the
 * wallet and the locale, and how it is drawn while a window is open. Launch starts the game and
 * steps it until the interface stands, and its Entry reads an icon and a text by scene path. Drawn
 * searches the frame's draw list instead, where a later command covers an earlier one, so the
 * window test can compare positions in that list. The last test reads the income statistic, not
 * the bar.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <variant>

#include <glm/glm.hpp>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/statistics/Statistics.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "screens/windows/CommonUIService.h"
#include "support/ManualClock.h"
#include "support/SaveDir.h"

namespace {

/// The real game on a first launch, stepped until its interface is up.
struct Launch : testing_support::RunningGame {
    Launch() : Launch(true) {}
    /// Launched at once, or left for the caller to set its options first.
    explicit Launch(bool now) {
        // With false there is no game yet, so Entry must wait until the caller has launched and
        // stepped one. The 240 frames are 4 seconds at 60 a second.
        if (now) {
            RunningGame::Launch();
            Step(240);
        }
    }

    /// The icon and the amount of one entry of the bar.
    std::pair<std::string, std::string> Entry(const std::string& name) {
        // Looked up anew on each call, since a relaunch replaces the game and its scenes.
        engine::Scene* interface = FindScene("Scenes/Interface");
        if (interface == nullptr) {
            ADD_FAILURE() << "no interface scene";
            // The empty pair lets the caller's comparison fail as well, instead of crashing on a
            // null scene.
            return {};
        }
        const std::string path = "Wallet Canvas/Resource Bar/" + name + "/Value/";
        engine::SceneObject* icon = interface->Find(path + "Icon");
        engine::SceneObject* amount = interface->Find(path + "Amount");
        if (icon == nullptr || amount == nullptr) {
            ADD_FAILURE() << "no entry " << name;
            return {};
        }
        return {icon->GetComponent<engine::ui::Image>()->Sprite(), amount->GetComponent<engine::ui::Text>()->Content()};
    }
};

using Entry = std::pair<std::string, std::string>;

TEST(ResourceBar, ShowsEachResourceWithItsOwnIconAndFollowsTheWallet) {
    Launch launch;
    EXPECT_EQ(launch.Entry("Coins"), Entry("Icons/Coin", "100"));
    EXPECT_EQ(launch.Entry("Gems"), Entry("Icons/Gem", "0"));
    EXPECT_EQ(launch.Entry("Manager Coins"), Entry("Icons/ManagerCoin", "0"));

    auto& wallet = launch.game->ProjectContainer().Resolve<game::wallet::PlayerResourcesModel>();
    // 128,351 is 128.351 thousand, written with one decimal and a suffix as 128.4K.
    wallet.Add("resources/hard", 128'351, "unknown", "unknown");
    // 100 - 40 leaves 60; the texts are read with no frame stepped in between, so the bar has to
    // follow the wallet at once.
    wallet.Substract("resources/soft", 40, "unknown", "unknown");
    EXPECT_EQ(launch.Entry("Gems").second, "128.4K");
    EXPECT_EQ(launch.Entry("Coins").second, "60");
    EXPECT_EQ(launch.Entry("Manager Coins").second, "0");
}

// A device whose culture writes decimals with a comma sees commas in every number text, while what is stored reads
// back the same under any culture.
TEST(ResourceBar, WritesNumbersInTheDevicesCultureAndStoresThemWithoutIt) {
    struct CommaLaunch : Launch {
        CommaLaunch() : Launch(false) {
            // Launch copies the options into the game, so the locale must be set before it; the
            // base is therefore built with false.
            options.locale = "de_DE.UTF-8";
            RunningGame::Launch();
            Step(240);
        }
    } launch;
    auto& wallet = launch.Get<game::wallet::PlayerResourcesModel>();
    wallet.Add("resources/hard", 128'351, "unknown", "unknown");
    // 100 + 0.25 holds 100.25, which the bar shows with one decimal. The fraction also gives the
    // stored record a decimal separator to get wrong.
    wallet.Add("resources/soft", 0.25, "unknown", "unknown");
    EXPECT_EQ(launch.Entry("Gems").second, "128,4K");
    EXPECT_EQ(launch.Entry("Coins").second, "100,2");

    // The options are kept, so the save is written and read back under the comma culture here.
    launch.Relaunch();
    launch.Step(240);
    // Compared exactly: 100.25 has an exact binary form, and the full value must survive although
    // the bar shows only 100,2.
    EXPECT_EQ(launch.Get<game::wallet::PlayerResourcesModel>().GetSlotData("resources/soft").Value(), 100.25);
    EXPECT_EQ(launch.Entry("Coins").second, "100,2");
    // Takes effect with the relaunch below; the record written under the comma culture is now read
    // under the other one.
    launch.options.locale = "C";
    launch.Relaunch();
    launch.Step(240);
    EXPECT_EQ(launch.Entry("Coins").second, "100.2") << "the same record under a culture with a point";
}

/// Where the coins' amount is drawn in this frame's draw list and where the last full-screen panel under it (a
/// window's backdrop) is; -1 for one not drawn.
struct DrawOrder {
    int amount = -1;
    int backdrop = -1;
    float amountAlpha = 0;
};

// Positions are indexes into the command list. Both searches run to the end without stopping, so
// the last match wins for the panel and for the text.
DrawOrder Drawn(const engine::ui::DrawList& list, const engine::ui::PixelRect& amount, glm::vec2 screen) {
    DrawOrder order;
    for (int i = 0; i < static_cast<int>(list.commands.size()); ++i) {
        const engine::ui::DrawList::Command& command = list.commands[i];
        if (const auto* panel = std::get_if<engine::ui::PanelCommand>(&command.what)) {
            const engine::ui::PixelRect& r = panel->rect;
            // A visible panel counts only if it covers the whole screen. On 540x960 one at (0, 0)
            // sized 540x960 does, while one starting at y = 100 does not, because its top edge is
            // inside the screen.
            if (command.alpha > 0 && r.x <= 0 && r.y <= 0 && r.x + r.width >= screen.x && r.y + r.height >= screen.y) {
                order.backdrop = i;
            }
        } else if (const auto* text = std::get_if<engine::ui::TextCommand>(&command.what)) {
            // The text is recognised by its origin lying inside the amount's rectangle, edges
            // included, not by its content.
            if (text->origin.x >= amount.x && text->origin.x <= amount.x + amount.width && text->origin.y >= amount.y &&
                text->origin.y <= amount.y + amount.height) {
                order.amount = i;
                order.amountAlpha = command.alpha;
            }
        }
    }
    return order;
}

// Every window hides the main interface, but not the wallet: the bar is drawn over the window's backdrop, and the
// window's top (its icon and its close button) stands below the bar, on a tall, a middle and a wide screen.
TEST(ResourceBar, StaysShownOverAnOpenWindowWhoseTopStandsBelowIt) {
    using screens::windows::MainButton;
    for (const glm::vec2 screen : {glm::vec2(540, 960), glm::vec2(360, 800), glm::vec2(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        // Each screen size gets a game of its own, so no window or layout carries over from the
        // size before.
        Launch launch;
        engine::UiSystem& ui = launch.game->GetEngine().Services().ui;
        ui.SetScreenSize(screen);
        // A second of frames lets the layout settle at the new size before anything is measured.
        launch.Run(1);
        engine::Scene& interface = launch.Interface();
        const auto rectOf = [&](const std::string& path) {
            engine::SceneObject* object = interface.Find(path);
            EXPECT_NE(object, nullptr) << path;
            // A missing object is reported and gives an empty rectangle, so the remaining checks
            // still run.
            return object ? object->GetComponent<engine::ui::RectTransform>()->ScreenRect() : engine::ui::PixelRect{};
        };
        const std::string bar = "Wallet Canvas/Resource Bar/";
        const engine::ui::PixelRect amount = rectOf(bar + "Coins/Value/Amount");
        // A baseline: with no full-screen panel drawn before a window opens, one found later comes
        // from the window.
        EXPECT_EQ(Drawn(ui.GetDrawList(), amount, screen).backdrop, -1) << "no window yet";
        float barBottom = 0;
        for (const char* pill : {"Coins", "Gems", "Manager Coins"}) {
            const engine::ui::PixelRect r = rectOf(bar + pill);
            // y grows downwards, so the largest y + height is the lowest edge of the three pills.
            barBottom = std::max(barBottom, r.y + r.height);
        }

        for (const MainButton button : {MainButton::ProductionShop, MainButton::Task, MainButton::Managers,
                                        MainButton::Store, MainButton::Fields, MainButton::Prestige}) {
            SCOPED_TRACE(testing::Message() << "window of button " << static_cast<int>(button));
            ASSERT_TRUE(launch.Windows().HasWindowFor(button));
            launch.Windows().OpenWindowFor(button);
            launch.Run(1);
            ASSERT_TRUE(launch.Windows().AnyWindowOpen());
            EXPECT_FLOAT_EQ(interface.Find("Main Canvas")->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 0)
                << "the main interface is hidden";
            const engine::ui::PixelRect shown = rectOf(bar + "Coins/Value/Amount");
            EXPECT_FLOAT_EQ(shown.y, amount.y) << "the bar has not moved";
            const DrawOrder order = Drawn(ui.GetDrawList(), shown, screen);
            // Needed beside the next check: with no backdrop its index stays -1, and any drawn
            // amount would pass as being above it.
            EXPECT_GE(order.backdrop, 0);
            EXPECT_GT(order.amount, order.backdrop) << "the amount is drawn over the window's backdrop";
            EXPECT_FLOAT_EQ(order.amountAlpha, 1);

            // Counted so that the position check cannot pass by matching no object at all.
            int tops = 0;
            for (engine::SceneObject* object : interface.AllObjects(false)) {
                const std::string path = object->Path();
                if (path.starts_with("Common Canvas/") &&
                    (path.ends_with("/Window/IconSlot") || path.ends_with("/Window/Close"))) {
                    const engine::ui::PixelRect top = object->GetComponent<engine::ui::RectTransform>()->ScreenRect();
                    EXPECT_GT(top.y, barBottom) << path << " stands below the bar";
                    ++tops;
                }
            }
            // The search spans the whole canvas, so parts of a second window still listed there
            // would push the count past two.
            EXPECT_EQ(tops, 2) << "one window's icon and close button";
            // Each window is closed and given a second to go before the next button is tried, so
            // that the next count and backdrop belong to one window.
            launch.Windows().CloseAllWindowsOnLayer(0);
            launch.Run(1);
        }
    }
}

TEST(IncomeStatistics, AreServedToTheWholeGameAndCountOnlyTheFirstPressOnAFirstLaunch) {
    Launch launch;
    auto& statistics = launch.game->ProjectContainer().Resolve<game::statistics::Statistics>();
    auto& models = launch.game->ProjectContainer().Resolve<game::production::ProductionModelsContainer>();
    // The expected value comes straight from the press's own model, so income added by any other
    // building would break the equality.
    EXPECT_DOUBLE_EQ(statistics.Of<game::statistics::IncomePerMinute>().Measure(),
                     models.Items().At("press_production_1")->Upgrades.GetIncomePerMin());
}

}  // namespace
