/*
 * Follows a prestige purchase through the whole game: the coins topped up at launch, what the
 * purchase takes, wipes and keeps, when it is refused, and how the estate and the prestige window
 * show the level. Tests grant currencies, buy through PrestigeService or a card's button, and read
 * the result from models, wallet and scenes. To begin at a given level they write it into the
 * preferences while no game is running and then launch, so the order of closing, writing and
 * launching matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/PrestigeGame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/analytics/sdk/JsonLinesSinks.h"
#include "screens/lootbox/LootboxWindowFactory.h"
#include "screens/prestige/PrestigeWindowFactory.h"

namespace {

using game::wallet::ResourceIDs;
using testing_support::PrestigeGame;

// The floor depends on the level: 30 coins at level 0 and 20 at level 1, with no top-up at level
// 2.
TEST_F(PrestigeGame, PrestigeCoinsAreToppedUpAtEveryLaunchOnlyAtTheFirstTwoLevels) {
    Launch();
    EXPECT_EQ(Held(ResourceIDs::Prestice_Coin), 30) << "a new game";
    // Leaves 12 of the 30 coins, below the floor, so the next launch has something to make up.
    ASSERT_TRUE(Wallet().Substract(ResourceIDs::Prestice_Coin, 18, "unknown", "unknown"));
    Relaunch();
    EXPECT_EQ(Held(ResourceIDs::Prestice_Coin), 30);
    Grant(ResourceIDs::Prestice_Coin, 15);
    Relaunch();
    EXPECT_EQ(Held(ResourceIDs::Prestice_Coin), 45) << "more than the floor is kept";

    for (const auto& [level, expected] : {std::pair{1, 20}, std::pair{2, 5}}) {
        SCOPED_TRACE(level);
        Close();
        // Written after Close, so that nothing the closing game saves can replace it.
        preferences.SetString("prestige", R"({"CurrentLevel":)" + std::to_string(level) + "}");
        Launch();
        // Leaves exactly 5 coins at either level. The relaunch lifts them to 20 at level 1 and
        // leaves the 5 alone at level 2.
        ASSERT_TRUE(Wallet().Substract(ResourceIDs::Prestice_Coin, Held(ResourceIDs::Prestice_Coin) - 5, "a", "b"));
        Relaunch();
        EXPECT_EQ(Held(ResourceIDs::Prestice_Coin), expected);
    }
}

TEST_F(PrestigeGame, BuyingALevelPaysThenResetsTheEconomyAndKeepsWhatOutlivesPrestige) {
    Launch();
    Grant(ResourceIDs::Soft, 50000000);
    Build("press_production_1");
    Build("cellar_production_1");
    // Raised above its starting level so that the reset to 1 can be seen.
    Get<game::transport::TransportSystemModelsContainer>().Models().front()->SetLevel(3);
    Grant(ResourceIDs::Tickets, 3);
    Grant(ResourceIDs::Press_Manager_01, 4);
    Grant(ResourceIDs::Hard, 7);
    Run(5);
    int wiped = 0;
    engine::Owner listener;
    Get<game::prestige::PrestigeWipeService>().Wiped.Subscribe(listener, [&] { ++wiped; });
    // Balances are noted right before the purchase, because a new game may start with some of
    // these resources; the checks then compare against them and not against the amounts granted.
    const double coins = Held(ResourceIDs::Prestice_Coin);
    const double hard = Held(ResourceIDs::Hard);
    // Despite its name, this cost is paid in prestige coins, as the balance after the purchase
    // shows.
    const double price = Get<game::prestige::PrestigeModel>().GetUpgradeWineCost(1);

    ASSERT_TRUE(Get<game::prestige::PrestigeService>().Upgrade());

    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(wiped, 1);
    // The soft coins drop to zero and not merely by the price: whatever the purchase leaves over
    // is wiped with the economy.
    EXPECT_EQ(Held(ResourceIDs::Soft), 0);
    EXPECT_EQ(Held(ResourceIDs::Prestice_Coin), coins - price);
    EXPECT_EQ(Held(ResourceIDs::Tickets), 3);
    EXPECT_EQ(Held(ResourceIDs::Hard), hard);
    EXPECT_EQ(Held(ResourceIDs::Press_Manager_01), 4);
    // Goes through all the production models, so buildings that were not bought are checked as
    // well.
    for (const auto& [key, model] : Get<game::production::ProductionModelsContainer>().Items()) {
        SCOPED_TRACE(key);
        const auto data = model->GetData();
        EXPECT_EQ(data->CurrentLevel, 0);
        EXPECT_EQ(data->UpgradeRevenueLevel, 0);
        EXPECT_EQ(data->UpgradeSpeedLevel, 0);
    }
    EXPECT_TRUE(Production("press_production_1").IsUnlocked()) << "unlocks stay";
    EXPECT_TRUE(Production("press_production_2").IsUnlocked()) << "the new level's buildings";
    // Transport falls back to level 1, while buildings fall to 0.
    for (auto* system : Get<game::transport::TransportSystemModelsContainer>().Models()) {
        EXPECT_EQ(system->Level(), 1);
    }
    // The level bought goes to analytics as a whole number; the chest that the window would open is not opened here.
    const auto sent = AnalyticsLines(game::analytics::sdk::JsonLinesSinks::FirebaseFile);
    EXPECT_NE(std::find(sent.begin(), sent.end(),
                        R"({"call":"LogEvent","name":"prestige","parameters":[{"name":"number","long":1}]})"),
              sent.end());

    // The reset has to reach the save as well: after a relaunch the level is kept and the
    // buildings are still at 0.
    Run(10);
    Relaunch();
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Production("cellar_production_1").GetLevel(), 0);
    EXPECT_EQ(TransportLevel("Truck_01"), 1);
}

TEST_F(PrestigeGame, AnUnaffordableOrLastLevelIsNotBoughtAndNothingIsTakenOrWiped) {
    Launch();
    Grant(ResourceIDs::Soft, 1000);
    Build("press_production_1");
    // Tops the wallet up to one coin below the price: what is held plus (price - 1 - held) makes
    // price - 1.
    Grant(ResourceIDs::Soft, NextMoneyCost() - 1 - Held(ResourceIDs::Soft));
    const double soft = Held(ResourceIDs::Soft);
    int wiped = 0;
    engine::Owner listener;
    Get<game::prestige::PrestigeWipeService>().Wiped.Subscribe(listener, [&] { ++wiped; });
    auto& service = Get<game::prestige::PrestigeService>();

    EXPECT_FALSE(service.Upgrade()) << "short of soft coins";
    // Now the soft coins suffice and the prestige coins are emptied, so the second refusal can
    // come only from the latter.
    Grant(ResourceIDs::Soft, NextMoneyCost());
    ASSERT_TRUE(Wallet().Substract(ResourceIDs::Prestice_Coin, Held(ResourceIDs::Prestice_Coin), "a", "b"));
    EXPECT_FALSE(service.Upgrade()) << "short of prestige coins";
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(wiped, 0);
    // Neither refusal took any soft coins: the first balance and the later grant are both still
    // there.
    EXPECT_EQ(Held(ResourceIDs::Soft), soft + NextMoneyCost());
    EXPECT_EQ(Production("press_production_1").GetLevel(), 1);

    Close();
    // The highest level. The huge grants below rule out a lack of money, which leaves the level
    // itself as the reason for the refusal.
    const int last = 4;
    preferences.SetString("prestige", R"({"CurrentLevel":)" + std::to_string(last) + "}");
    Launch();
    Grant(ResourceIDs::Soft, 1e15);
    Grant(ResourceIDs::Prestice_Coin, 1e6);
    EXPECT_FALSE(Get<game::prestige::PrestigeService>().Upgrade()) << "the last level";
    EXPECT_EQ(Level(), last);
}

TEST_F(PrestigeGame, TwoPrestigesInOneRunLeaveOneGrownPlotAndOneWorkerOfEachKindAndARebuiltBuildingPaysOnce) {
    Launch();
    // These references are held through both prestiges, so the checks read the same models before
    // and after each wipe.
    auto& workers = Get<game::vineyard::FieldsWorkersModel>();
    auto& fields = Get<game::vineyard::FieldGrasslandModel>();
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        // The million on top pays for the field, the workers and the building, so that the
        // prestige price is still there when Upgrade is called.
        Grant(ResourceIDs::Soft, NextMoneyCost() + 1000000);
        // One more plot and one more worker of each kind give the wipe something to remove;
        // afterwards each amount must be back at 1.
        Get<game::vineyard::FieldGrasslandService>().OpenNewField();
        ASSERT_TRUE(Get<game::vineyard::FieldsWorkersService>().HirePlanter());
        ASSERT_TRUE(Get<game::vineyard::FieldsWorkersService>().HireGatherer());
        Build("press_production_1");
        Run(3);
        ASSERT_TRUE(Get<game::prestige::PrestigeService>().Upgrade());
        // Time runs on after the wipe as well, so that anything still at work from before it would
        // show in the counts.
        Run(3);
        EXPECT_EQ(Level(), level);
        EXPECT_EQ(fields.GetOpenedFields(), 1);
        EXPECT_EQ(workers.Planters.GetAmount(), 1);
        EXPECT_EQ(workers.Gatherer.GetAmount(), 1);
    }

    // The press bought again pays one cycle's revenue per cycle, not once per service it ever had.
    Grant(ResourceIDs::Soft, 1000);
    auto& upgrades = Get<game::production::buildings::UpgradeProductionModelService>();
    ASSERT_TRUE(upgrades.BuyProduction(Production("press_production_1")));
    auto* store = Get<game::warehouses::ContainerWarehouseServices>().GetItem(std::string("press_warehouse_1"));
    ASSERT_NE(store, nullptr);
    game::production::ProductionModel& press = Production("press_production_1");
    // Puts the press's input straight into its warehouse, so that cycles can run without waiting
    // for the vineyard to deliver.
    store->AddToWarehouse(*press.InputResource, 20);
    int cycles = 0;
    engine::Owner listener;
    press.ProcessorEvents().OnExitCycle().Subscribe(listener, [&] { ++cycles; });
    double earned = 0;
    // Counts payments, not their amounts. The press has been bought three times by now, so if each
    // purchase left a paying service behind, every cycle would count three payments.
    Wallet().ResourceReceived().Subscribe(listener, [&](const game::analytics::IDataEventCurrency& change) {
        if (change.Type() == "production") {
            earned += 1;
        }
    });
    Run(60);
    // Without this check the comparison below would also pass at 0 and 0, with a press that did
    // not run at all.
    EXPECT_GT(cycles, 0);
    EXPECT_EQ(earned, cycles);
}

TEST_F(PrestigeGame, TheEstateShowsTheLookOfItsLevelAndChangesItWhenALevelIsBought) {
    // Which decorations and which gate stand at each view level.
    const std::vector<std::pair<std::vector<std::string>, std::string>> looks{
        {{}, "Posts"},
        {{"Lanterns"}, "Posts"},
        {{"Lanterns", "Flags"}, "Wooden Arch"},
        {{"Lanterns", "Flags", "Fountain"}, "Grand Arch"},
        {{"Lanterns", "Flags", "Fountain", "Banners"}, "Grand Arch"}};
    // The level is an index into looks and so must lie between 0 and 4. Each group and each gate
    // is checked both ways, so a decoration left over from another level fails as well as a
    // missing one.
    auto expectLook = [&](int level) {
        SCOPED_TRACE(level);
        engine::Scene& estate = *game->GetEngine().Services().scenes.Find("Scenes/Estate");
        engine::Transform& root = estate.Find("Prestige Looks")->GetTransform();
        for (const char* group : {"Lanterns", "Flags", "Fountain", "Banners"}) {
            const auto& wanted = looks[static_cast<std::size_t>(level)].first;
            const bool shown = std::find(wanted.begin(), wanted.end(), group) != wanted.end();
            EXPECT_EQ(root.Find(group)->Object().ActiveSelf(), shown) << group;
        }
        for (const char* gate : {"Posts", "Wooden Arch", "Grand Arch"}) {
            EXPECT_EQ(root.Find(std::string("Gate/") + gate)->Object().ActiveSelf(),
                      looks[static_cast<std::size_t>(level)].second == gate)
                << gate;
        }
    };
    // Each level is loaded from the save in its own launch, which checks the look set at start-up;
    // the purchase after the loop checks the change during play.
    for (int level = 0; level < 5; ++level) {
        preferences.SetString("prestige", R"({"CurrentLevel":)" + std::to_string(level) + "}");
        Launch();
        expectLook(level);
        Close();
    }
    preferences.SetString("prestige", R"({"CurrentLevel":1})");
    Launch();
    Grant(ResourceIDs::Soft, NextMoneyCost());
    ASSERT_TRUE(Get<game::prestige::PrestigeService>().Upgrade());
    // No frame runs between the purchase and this check, so the look has to change within the
    // Upgrade call itself.
    expectLook(2);
}

TEST_F(PrestigeGame, TheWindowsCardsFollowTheLevelAndTheirButtonFollowsTheWallet) {
    Launch();
    Windows().OpenWindowFor(screens::windows::MainButton::Prestige);
    Run(0.5);
    auto& window = Interface().GetContainer()->Resolve<screens::prestige::PrestigeWindowFactory>();
    ASSERT_TRUE(window.IsOpen());
    const auto cards = window.Layout()->Object().GetComponentsInChildren<screens::prestige::PrestigeLevelLayout>(true);
    ASSERT_EQ(cards.size(), 4U) << "one card a level after the first";
    using State = screens::prestige::PrestigeLayoutLevelState;
    // Reads the cards' states anew each time. Current marks the card that can be bought next, not
    // the level already owned: at level 0 it is the first card, and buying that one turns it to
    // Prev.
    auto states = [&] {
        std::vector<State> now;
        for (auto* card : cards) {
            now.push_back(card->State());
        }
        return now;
    };
    EXPECT_EQ(states(), (std::vector<State>{State::Current, State::Next, State::Next, State::Next}));
    EXPECT_FALSE(cards[0]->BuyButton()->Interactable()) << "a new game lacks the soft coins";
    // Brings the balance to exactly the price, which must be enough. Taking one coin away must
    // disable the button again, and no frame runs in between.
    Grant(ResourceIDs::Soft, NextMoneyCost() - Held(ResourceIDs::Soft));
    EXPECT_TRUE(cards[0]->BuyButton()->Interactable());
    ASSERT_TRUE(Wallet().Substract(ResourceIDs::Soft, 1, "a", "b"));
    EXPECT_FALSE(cards[0]->BuyButton()->Interactable()) << "without reopening the window";
    Grant(ResourceIDs::Soft, 1);

    cards[0]->BuyButton()->TryInvoke();
    Run(0.1);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(states(), (std::vector<State>{State::Prev, State::Current, State::Next, State::Next}));
    // The label of a bought card is found under the child named "Later", which now carries the
    // text for an owned level.
    const auto* owned = cards[0]->Object().GetTransform().Find("Later")->Object().GetComponent<engine::ui::Text>();
    EXPECT_EQ(owned->Content(), "OWNED");
    EXPECT_TRUE(Interface().GetContainer()->Resolve<screens::lootbox::LootboxWindowFactory>().IsOpen())
        << "a Premium chest follows the purchase";

    // A tap that buys nothing opens no chest.
    Interface().GetContainer()->Resolve<screens::lootbox::LootboxWindowFactory>().Close();
    Run(0.5);
    // The first purchase wiped the soft coins, so the second card cannot be paid for and its
    // button must do nothing.
    cards[1]->BuyButton()->TryInvoke();
    Run(0.1);
    EXPECT_EQ(Level(), 1);
    EXPECT_FALSE(Interface().GetContainer()->Resolve<screens::lootbox::LootboxWindowFactory>().IsOpen());
}

// Opens the prestige window, lets its glide finish and checks where the list stands: pulled neither down from its top
// nor past its end, at its top when `card` is -1, otherwise with that card whole in view and at the view's top, or
// as near it as the list's end allows.
void ExpectTheWindowOpensOn(PrestigeGame& game, int card) {
    game.Windows().OpenWindowFor(screens::windows::MainButton::Prestige);
    // Half a second is enough for the glide to end; measuring sooner would catch the list on its
    // way.
    game.Run(0.5);
    auto& window = game.Interface().GetContainer()->Resolve<screens::prestige::PrestigeWindowFactory>();
    ASSERT_TRUE(window.IsOpen());
    auto* scroll = window.Layout()->Object().GetComponentInChildren<engine::ui::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // Both rectangles are in screen space with y growing downwards, so a list that fills its view
    // starts at or above the view's top and ends at or below its bottom. Half a pixel is allowed
    // for rounding.
    const auto& view = scroll->Object().GetComponent<engine::ui::RectTransform>()->ScreenRect();
    const auto& list = scroll->Content()->ScreenRect();
    // With a list shorter than the view the two limits below could not both hold, and there would
    // be nothing to scroll.
    ASSERT_GT(list.height, view.height) << "a list longer than its view";
    EXPECT_LE(list.y, view.y + 0.5F) << "not pulled down from its top";
    EXPECT_GE(list.y + list.height, view.y + view.height - 0.5F) << "not scrolled past its end";
    if (card < 0) {
        EXPECT_NEAR(list.y, view.y, 0.5F);
    } else {
        const auto cards =
            window.Layout()->Object().GetComponentsInChildren<screens::prestige::PrestigeLevelLayout>(true);
        ASSERT_EQ(cards.size(), 4U);
        const auto& rect = cards[card]->Object().GetComponent<engine::ui::RectTransform>()->ScreenRect();
        EXPECT_GE(rect.y, view.y - 0.5F) << "the card whole in view";
        EXPECT_LE(rect.y + rect.height, view.y + view.height + 0.5F) << "the card whole in view";
        // A card near the end cannot always reach the top. With a view 400 high and a list of
        // 1000, the list moves 600 at most, so a card at 700 stops 100 below the top, with the
        // list's end on the view's end.
        const bool atTop = std::abs(rect.y - view.y) < 0.5F;
        const bool atEnd = std::abs(list.y + list.height - view.y - view.height) < 0.5F;
        EXPECT_TRUE(atTop || atEnd) << "as near the top as the list allows";
    }
    // The window is shut again, so that each call of this function tests a new opening.
    window.Close();
    game.Run(0.5);
}

// Each opening glides the list to the card to buy (the last card at the last level) and stops where the list ends,
// so the card stands whole in the view and no empty space opens beneath the list; a new game's list stays at its top.
// An opening after the screen changed its size while the window was shut goes by the new size.
TEST_F(PrestigeGame, TheWindowOpensOnTheCardToBuyWithTheListFillingTheView) {
    // Card i buys level i + 1, so the card to buy has the index of the present level: 1 at level
    // 1, 3 at level 3. At level 4 nothing is left to buy and the last card, index 3, is expected.
    struct Case {
        int level;
        int card;  // -1: the list's top
    };
    const std::vector<glm::vec2> screens{{540, 960}, {360, 800}, {768, 1024}};
    for (std::size_t s = 0; s < screens.size(); ++s) {
        for (const Case c : {Case{0, -1}, Case{1, 1}, Case{3, 3}, Case{4, 3}}) {
            SCOPED_TRACE(testing::Message() << screens[s].x << "x" << screens[s].y << " at level " << c.level);
            if (game) {
                Close();
            }
            preferences.SetString("prestige", R"({"CurrentLevel":)" + std::to_string(c.level) + "}");
            Launch();
            game->GetEngine().Services().ui.SetScreenSize(screens[s]);
            Run(0.5);
            // The second opening starts from wherever the first one left the list and must still
            // end in the same place.
            for (int opening = 0; opening < 2; ++opening) {
                SCOPED_TRACE(opening);
                ExpectTheWindowOpensOn(*this, c.card);
            }
            // Takes the next size in the list and wraps around, so the last, 768x1024, is followed
            // by 540x960.
            const glm::vec2 other = screens[(s + 1) % screens.size()];
            SCOPED_TRACE(testing::Message() << "reopened at " << other.x << "x" << other.y);
            // The helper has just closed the window, so the size changes while it is shut, and the
            // next opening has to measure the list and the view again.
            game->GetEngine().Services().ui.SetScreenSize(other);
            Run(0.5);
            ExpectTheWindowOpensOn(*this, c.card);
        }
    }
}

}  // namespace
