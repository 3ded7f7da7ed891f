/*
 * Drives the managers' shop and the manager upgrade window in a fully launched game and checks
 * what they list, charge and show. Each test builds its own ManagersLaunch, which launches the
 * game, lets it settle and keeps the interface scene. Window factories are resolved from that
 * scene's container, while the managers' models come from the project container. Opening or
 * closing a window takes effect over the following frames, so the tests step the game before they
 * read a layout or the window stack.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "core/progression/AddingGrowthFunctions.h"
#include "core/startup/ICreator.h"
#include "core/widgets/ShopLayout.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/managers/ManagersContainer.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "screens/managers/BonusProgressionLayout.h"
#include "screens/managers/ManagerCardLayouts.h"
#include "screens/managers/ManagerShopContent.h"
#include "screens/managers/ManagerUpgradeWindowFactory.h"
#include "screens/managers/ManagerWindowContext.h"
#include "screens/managers/ManagersShopWindowFactory.h"
#include "screens/windows/CommonUIService.h"
#include "support/ManualClock.h"
#include "support/SaveDir.h"

namespace {

using namespace screens::managers;

/// The real game on a first launch, its managers registered by the estate and its windows by the interface.
struct ManagersLaunch : testing_support::RunningGame {
    // The scene pointer is taken once, after the 240 frames, and belongs to this launch; a second
    // Launch on the same object would need a new lookup.
    ManagersLaunch() {
        Launch();
        Run(240);
        interface = FindScene("Scenes/Interface");
    }

    void Run(int frames) { Step(frames); }
    // Searches by the metadata name. An unknown name throws, which GoogleTest reports as a failed
    // test, so callers use the result without a check.
    const game::managers::ManagersContainerData& Manager(const std::string& name) {
        for (const auto& data : game->ProjectContainer().Resolve<game::managers::ManagersContainer>().ManagersData()) {
            if (data.Config->Metadata().Name == name) {
                return data;
            }
        }
        throw std::runtime_error("no manager " + name);
    }
    // The window opens on stack 0, the one the tests inspect with StackOf(0). The layout is
    // dereferenced at once, so the two frames have to come first.
    ManagerUpgradeLayout& OpenUpgrade(const std::string& name) {
        const auto& data = Manager(name);
        Windows().OpenWindow<ManagerUpgradeWindowFactory>(
            std::make_shared<ManagerWindowContext>(*data.Config, *data.Model), 0);
        Run(2);
        return *interface->GetContainer()->Resolve<ManagerUpgradeWindowFactory>().Layout();
    }
    engine::Scene* interface = nullptr;
};

// The shop's three tabs together list every manager once, each section under its title, sections in the order of
// their first manager's sort number.
TEST(ManagersShop, TheTabsListEveryManagerInSectionsInSortOrder) {
    ManagersLaunch launch;
    launch.Windows().OpenWindowFor(screens::windows::MainButton::Managers);
    launch.Run(2);
    core::widgets::ShopLayout* shop = launch.interface->GetContainer()->Resolve<ManagersShopWindowFactory>().Layout();
    ASSERT_NE(shop, nullptr);
    // Each tab is opened and given two frames before anything is counted, so the totals hold even
    // if a tab fills itself only when it is shown.
    for (int tab = 0; tab < static_cast<int>(shop->Tabs().size()); ++tab) {
        shop->OpenTab(tab);
        launch.Run(2);
    }
    // Passing true takes in inactive objects too, so cards on the tabs that are not open at the
    // moment still count.
    const auto cards = shop->GetSceneObject().GetComponentsInChildren<ManagerCardItemLayout>(true);
    const auto& all = launch.game->ProjectContainer().Resolve<game::managers::ManagersContainer>().ManagersData();
    EXPECT_EQ(cards.size(), all.size());
    // Pins the number of managers in the game: adding or removing one means changing this literal,
    // and a new kind of section means changing the title list below.
    EXPECT_EQ(all.size(), 19U);

    std::vector<std::string> titles;
    // Each section gives at most one title, its first text ending in " MANAGERS". A section
    // without one adds nothing, which makes the list below too short and fails the comparison.
    for (auto* section : shop->GetSceneObject().GetComponentsInChildren<ManagerSectionLayout>(true)) {
        for (auto* text : section->GetSceneObject().GetComponentsInChildren<engine::ui::Text>(true)) {
            if (text->Content().ends_with(" MANAGERS")) {
                titles.push_back(text->Content());
                break;
            }
        }
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"PRESS MANAGERS", "CELLAR MANAGERS", "POURING MANAGERS",
                                                "PACKING MANAGERS", "TRANSPORT MANAGERS", "UNLOADING MANAGERS",
                                                "WAREHOUSE MANAGERS", "SALE MANAGERS"}));
}

// The upgrade window's unlock takes the cards, as the shop card's does; an upgrade short of both coins and cards
// offers both, priced in one summed line of gems, and takes nothing.
TEST(ManagerUpgradeWindow, TheUnlockPaysItsCardsAndAShortUpgradeOffersEveryShortfall) {
    ManagersLaunch launch;
    // Three cards are exactly the price of the unlock, as the balance of 0 after it shows.
    launch.Wallet().Add("resources/press02_manager_cards", 3, "test", "test");
    ManagerUpgradeLayout& window = launch.OpenUpgrade("Giulia");
    ManagerUpgradeButtonContainer* buttons = window.Buttons();
    ASSERT_TRUE(buttons && buttons->UnlockButton() && buttons->UpgradeButton());
    // Only one of the two buttons is active at a time: unlocking at level 0 hides the first and
    // shows the second.
    EXPECT_TRUE(buttons->UnlockButton()->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(buttons->UpgradeButton()->GetSceneObject().ActiveSelf());
    buttons->UnlockButton()->TryInvoke();
    auto& giulia = *launch.Manager("Giulia").Model;
    EXPECT_EQ(giulia.Level(), 1);
    EXPECT_DOUBLE_EQ(launch.Held("resources/press02_manager_cards"), 0);
    EXPECT_FALSE(buttons->UnlockButton()->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(buttons->UpgradeButton()->GetSceneObject().ActiveSelf());

    // Level 1 to 2: 6 cards and 20 coins; the coins at 3 gems, common cards at 2.
    launch.Wallet().Add("resources/press02_manager_cards", 1, "test", "test");
    // The input side holds what is missing, not the full cost, and the output side holds the gems
    // asked for it. With 1 of 6 cards held, 5 are missing; all 20 coins are missing; so the one
    // gem line is 60 + 10 = 70.
    const auto offer = buttons->ShortfallContext();
    ASSERT_EQ(offer->InputResources().size(), 2U);
    EXPECT_EQ(offer->InputResources()[0].first->GetKey(), "resources/manager_coin");
    EXPECT_DOUBLE_EQ(offer->InputResources()[0].second, 20);
    EXPECT_EQ(offer->InputResources()[1].first->GetKey(), "resources/press02_manager_cards");
    EXPECT_DOUBLE_EQ(offer->InputResources()[1].second, 5);
    ASSERT_EQ(offer->OutputResources().size(), 1U);
    EXPECT_EQ(offer->OutputResources()[0].first->GetKey(), "resources/hard");
    EXPECT_DOUBLE_EQ(offer->OutputResources()[0].second, 20 * 3 + 5 * 2);

    // Short of the cost, the call opens the exchange on the same stack. The level and the one card
    // held stay as they were.
    buttons->Upgrade();
    launch.Run(2);
    EXPECT_EQ(giulia.Level(), 1);
    EXPECT_DOUBLE_EQ(launch.Held("resources/press02_manager_cards"), 1);
    EXPECT_EQ(launch.Windows().StackOf(0).size(), 2U) << "the exchange opened over the upgrade window";
}

// The main interface stays hidden while any window is shown: closing the exchange that an upgrade opened brings
// back the upgrade window, not the main interface over it; closing that one too brings the interface back.
TEST(ManagerUpgradeWindow, TheMainInterfaceStaysHiddenUnderTheWindowBeneathAClosedOne) {
    ManagersLaunch launch;
    launch.Wallet().Add("resources/press01_manager_cards", 2, "test", "test");
    ManagerUpgradeLayout& window = launch.OpenUpgrade("Luigi");
    ManagerUpgradeButtonContainer* buttons = window.Buttons();
    ASSERT_TRUE(buttons && buttons->UnlockButton());
    buttons->UnlockButton()->TryInvoke();
    launch.Wallet().Add("resources/press01_manager_cards", 4, "test", "test");
    // The four cards do not cover the whole cost, so this opens a second window; the stack of two
    // asserted below depends on it.
    buttons->Upgrade();
    // The alpha checks want exactly 0 or 1, so a fade has to be over before they run; hence 60
    // frames here and not 2.
    launch.Run(60);
    ASSERT_EQ(launch.Windows().StackOf(0).size(), 2U);
    engine::SceneObject* main = launch.interface->Find("Main Canvas");
    ASSERT_NE(main, nullptr);
    auto* group = main->GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);

    // The back of the stack is the window on top, so this closes the exchange and leaves the
    // upgrade window.
    launch.Windows().StackOf(0).back()->GetCommonWindow().Close();
    launch.Run(60);
    ASSERT_EQ(launch.Windows().StackOf(0).size(), 1U);
    EXPECT_FLOAT_EQ(group->Alpha(), 0) << "the upgrade window is shown again";

    launch.Windows().StackOf(0).back()->GetCommonWindow().Close();
    launch.Run(60);
    EXPECT_TRUE(launch.Windows().StackOf(0).empty());
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

// A bonus row shows the present value as it is and the next one rounded to a whole number, halves to even.
TEST(ManagerUpgradeWindow, TheNextBonusValueIsRoundedHalfToEven) {
    ManagersLaunch launch;
    // Declared before the bonus that is given its address, so it is destroyed after it.
    core::progression::AddingGrowthFunction adding;
    game::managers::DrawableProgressionValue bonus;
    bonus.Name = "Income";
    bonus.Value.SetGrowthFunction(&adding);
    bonus.Value.SetStartValue(0.5);
    bonus.Value.SetArguments(1, 0, 0);  // 1.5, 2.5 and 3.5 at levels 1, 2 and 3

    ManagerUpgradeLayout& window = launch.OpenUpgrade("Giulia");
    auto& creator = launch.interface->GetContainer()->Resolve<core::startup::ICreator>();
    const auto* rowTemplate =
        launch.game->GetEngine().Services().assets.Load<engine::SceneTemplate>("Templates/Managers/BonusRow");
    ASSERT_NE(rowTemplate, nullptr);
    // The row is built from its template and not taken from the window, so it can show the bonus
    // made above in place of one of Giulia's own.
    engine::SceneObject& row = creator.InstantiatePrefab(*rowTemplate, &window.GetTransform());
    auto& model = *launch.Manager("Giulia").Model;
    model.SetLevel(1);
    row.GetComponent<BonusProgressionLayout>()->Initialize(model, bonus);
    // Reads the texts anew on each call, in hierarchy order: name, present value, arrow, next
    // value.
    auto texts = [&] {
        std::vector<std::string> shown;
        for (auto* text : row.GetComponentsInChildren<engine::ui::Text>(true)) {
            shown.push_back(text->Content());
        }
        return shown;
    };
    // Both levels are needed to tell the rounding rules apart. The next values are 2.5 and 3.5:
    // halves to even give 2 and 4, halves up would give 3 and 4, and cutting off the fraction 2
    // and 3.
    EXPECT_EQ(texts(), (std::vector<std::string>{"Income:", "1.5", "→", "2"}));
    // Initialize is not called again: the row follows the model's level by itself.
    model.SetLevel(2);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Income:", "2.5", "→", "4"}));
}

}  // namespace
