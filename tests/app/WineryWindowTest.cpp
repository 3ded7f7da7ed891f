/*
 * Plays the winery party window in the real game, from picking an offer to taking the reward. The
 * fixture writes a saved state, launches the game and opens the window; the tests then press its
 * buttons, stock the bar's warehouse and run game time forward. A party goes from SelectNew to
 * WaitContinue, then alternates between InProgress and WaitContinue over three stages until
 * Completed, and taking the reward leads back to SelectNew. Results are read from the model, the
 * wallet, the saved preferences and the visible layouts. The last tests follow the barrel order
 * that an accepted party posts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "core/layouts/Layout.h"
#include "engine/assets/Assets.h"
#include "engine/container/ObjectContext.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/IAdvertsDriver.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/Scenes.h"
#include "game/orders/OrderQueue.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "game/winery/WineryModel.h"
#include "screens/windows/CommonUIService.h"
#include "screens/winery/RootWineryViewModel.h"
#include "screens/winery/WineryLayouts.h"
#include "screens/winery/WineryOrderLayout.h"
#include "support/ManualClock.h"

namespace {

using game::winery::PartyStatus;
using game::winery::WineryModel;
using screens::winery::RootWineryViewModel;
using screens::winery::WineryOrderWindow;

/// Adverts that reward by themselves after their countdown.
class RewardingAdverts : public engine::IAdvertsDriver {
public:
    engine::AdvertMode Mode() const override { return engine::AdvertMode::Reward; }
};

/// The real game with the bar open and its party window shown.
struct WineryWindowGame : ::testing::Test, testing_support::RunningGame {
    using RunningGame::Run;

    // The saved state and the advert driver are set before Launch so that the game starts with
    // them. Gtest's ASSERT macros return from the function and cannot be used in a constructor, so
    // whether the window was found is left for a test to check.
    WineryWindowGame() {
        preferences.SetString("prestige", R"({"CurrentLevel":2})");
        // Two nested dictionaries, each stored as parallel key and value lists: the entry at one
        // index of m_keys belongs to the same index of m_values.
        preferences.SetString("GlobalParameters",
                              R"({"serializableParams":{"m_keys":["Boolean"],"m_values":[{"m_keys":)"
                              R"(["FtueOrdersStageStarted/Boolean"],"m_values":["True"]}]}})");
        preferences.SetString("cellar_production_3",
                              R"({"CurrentLevel":1,"UpgradeRevenueLevel":1,"UpgradeSpeedLevel":1,"IsUnlocked":true})");
        // The offers as the bar made them, whatever the configuration offers now: each needs 9 barrels, 3
        // cheese and 3 glasses.
        preferences.SetString("WineryData", R"({"Orders":[)"
                                            R"({"Level":0,"Name":"Garden party 1","LengthInMins":30,"Barrels":9,)"
                                            R"("Cheese":3,"Glasses":3,"RewardSoft":5000,"RewardHard":10},)"
                                            R"({"Level":0,"Name":"Garden party 1","LengthInMins":30,"Barrels":9,)"
                                            R"("Cheese":3,"Glasses":3,"RewardSoft":5000,"RewardHard":10},)"
                                            R"({"Level":0,"Name":"Garden party 1","LengthInMins":30,"Barrels":9,)"
                                            R"("Cheese":3,"Glasses":3,"RewardSoft":5000,"RewardHard":10}],)"
                                            R"("SelectedOrderIndex":0})");
        seams.adverts = &adverts;
        Launch();
        // Run is the one from RunningGame. ::testing::Test has a private member of that name, so
        // without the using-declaration the call would be ambiguous. The interface scene must be
        // there once these seconds have passed, as it is used right after.
        Run(4);
        auto* interface = FindScene("Scenes/Interface");
        interface->GetContainer()->Resolve<screens::windows::CommonUIService>().OpenWindowFor(
            screens::windows::MainButton::Winery);
        Run(0.5);
        window = interface->Find("Common Canvas")->GetComponentInChildren<WineryOrderWindow>();
    }
    // The game is closed here, in the destructor body, because it was given a pointer to adverts.
    // Members of this fixture are destroyed before the RunningGame base, so leaving the closing to
    // the base would let the game outlive its advert driver.
    ~WineryWindowGame() override {
        if (game) {
            Close();
        }
    }
    WineryModel& Model() { return game->ProjectContainer().Resolve<WineryModel>(); }
    PartyStatus Status() { return Model().GetPartyProgress().GetStatus(); }
    // Puts goods straight into the bar's warehouse, with no order and no carrying. It runs no
    // frames, and some tests read the continue button directly after it, so the button has to
    // follow the stock at once.
    void Stock(const std::string& id, double amount) {
        auto& resources = game->ProjectContainer().Resolve<game::wallet::ResourceConfigsContainer>();
        Model().WarehouseService().Warehouse()->Do().Add(resources.Resource(id), amount);
    }
    // Looks at the whole hierarchy, so a group also counts as hidden when a parent of it is
    // inactive.
    static bool Shown(const engine::Ref<core::layouts::Layout>& group) { return group->Object().ActiveInHierarchy(); }
    // A failed ASSERT leaves this helper but not the test that called it, so later steps still run
    // after a bad press. The short run gives the window frames in which to follow the change.
    void Press(core::widgets::ButtonLayout* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->Object().ActiveInHierarchy());
        button->TryInvoke();
        Run(0.1);
    }

    RewardingAdverts adverts;
    // Found once and used for the whole test, also across several parties. The scene owns it, so
    // it must not be used after the game is closed.
    WineryOrderWindow* window = nullptr;
};

TEST_F(WineryWindowGame, EachStatusShowsItsGroupsAndContinueOpensAtEachThirdOfTheGoods) {
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->characterSwitcher->Object().ActiveInHierarchy());
    EXPECT_TRUE(Shown(window->TakeLayout));
    EXPECT_TRUE(Shown(window->RefreshLayout));
    EXPECT_FALSE(Shown(window->ProgressLayout));

    Press(window->OrderInfoLayout->AcceptButton.Get());
    EXPECT_EQ(Status(), PartyStatus::WaitContinue);
    EXPECT_FALSE(window->characterSwitcher->Object().ActiveInHierarchy()) << "switched without reopening";
    EXPECT_TRUE(Shown(window->ContinueLayout));
    EXPECT_FALSE(Shown(window->TakeLayout));

    // The offer needs 9 barrels, 3 cheese and 3 glasses: thirds of 5, 10 and 15.
    auto* proceed = window->WineryContinueLayout->ButtonContinue.Get();
    // Barrels count up to their need of 9, so 20 of them give 9 points, enough for the first third
    // of 5. The label shows the uncapped stock instead, over a third of the barrels: 9 / 3 = 3.
    Stock("resources/barrel_aged", 20);
    EXPECT_TRUE(proceed->Interactable()) << "9 of 5";
    EXPECT_EQ(window->WineryContinueLayout->BarrelCount->Content(), "20/3");
    Press(proceed);
    EXPECT_EQ(Status(), PartyStatus::InProgress);
    EXPECT_TRUE(Shown(window->SkipLayout));
    // Ends the stage in the model directly, without gems or an advert, as this test is about the
    // goods that open the next stage.
    Model().GetPartyProgress().SkipStage();
    Run(0.1);
    EXPECT_FALSE(proceed->Interactable()) << "barrels beyond their need do not count: 9 of 10";
    Stock("resources/cheese", 1);
    EXPECT_TRUE(proceed->Interactable()) << "10 of 10";
    Press(proceed);
    Model().GetPartyProgress().SkipStage();
    Run(0.1);
    EXPECT_FALSE(proceed->Interactable()) << "10 of 15";
    // The thirds are running totals over all goods: 9 barrels, 1 + 2 cheese and 3 glasses make the
    // 15 that the last stage asks for.
    Stock("resources/cheese", 2);
    Stock("resources/wineglass", 3);
    EXPECT_TRUE(proceed->Interactable()) << "15 of 15";
    Press(proceed);
    Model().GetPartyProgress().SkipStage();
    Run(0.1);
    EXPECT_EQ(Status(), PartyStatus::Completed);
    EXPECT_TRUE(Shown(window->CompleteLayout));
}

TEST_F(WineryWindowGame, AnAdvertSkipCountsOnlyForTheStageItWasAskedFor) {
    Press(window->OrderInfoLayout->AcceptButton.Get());
    Stock("resources/barrel_aged", 9);
    Stock("resources/cheese", 3);
    Stock("resources/wineglass", 3);
    Press(window->WineryContinueLayout->ButtonContinue.Get());
    // The party lasts 30 minutes in three stages, so a stage is 600 seconds and this leaves about
    // 400 of them.
    Run(200);
    Press(window->SkipPartButton.Get());
    Run(10);  // the advert holds the game's frame time, which the countdown follows between its ends
    const double left = Model().GetPartyProgress().UpdateTimer().Get().LeftTime;
    // The two bounds allow for the advert's time being counted or not. With none of the 10 seconds
    // counted, 600 - 200 - 300 = 100 are left; with all of them, 90. One second of slack is added
    // on either side.
    EXPECT_LT(left, 600 - 200 - 300 + 1) << "five minutes off";
    EXPECT_GT(left, 600 - 200 - 10 - 300 - 1);

    Run(left - 3);  // three seconds left when the next advert starts, which ends after the stage
    Press(window->SkipPartButton.Get());
    Run(8);
    EXPECT_EQ(Status(), PartyStatus::WaitContinue);
    // Stage indexes start at 0, so 1 is the second stage, which waits for its continue press.
    EXPECT_EQ(Model().GetPartyProgress().GetIndexStage(), 1);
    EXPECT_TRUE(Model().GetPartyProgress().Data().Stages[1].StartTime->IsNull()) << "the next stage is untouched";
    Press(window->WineryContinueLayout->ButtonContinue.Get());
    Run(1);
    EXPECT_EQ(Status(), PartyStatus::InProgress);
    // Had the late advert reward gone to this stage, 300 seconds would be missing and about 299
    // left.
    EXPECT_GT(Model().GetPartyProgress().UpdateTimer().Get().LeftTime, 590) << "the next stage keeps its full time";
}

TEST_F(WineryWindowGame, NewOffersReplaceOnlyOffersStillWaitingForAPick) {
    const std::string first = preferences.GetString(WineryModel::WineryDataKey);
    Press(window->OrderInfoLayout->RefreshButton.Get());
    // Long enough for the advert to finish, since the new offers come after it.
    Run(8);
    EXPECT_NE(preferences.GetString(WineryModel::WineryDataKey), first) << "three new offers";
    EXPECT_EQ(Status(), PartyStatus::SelectNew);

    const std::string second = preferences.GetString(WineryModel::WineryDataKey);
    Press(window->OrderInfoLayout->RejectButton.Get());
    // Press runs a mere 0.1 seconds, so the advert started by the reject press is still playing
    // and its reward arrives after the party has been accepted.
    Press(window->OrderInfoLayout->AcceptButton.Get());  // accepted while the advert plays
    Run(8);
    EXPECT_EQ(Status(), PartyStatus::WaitContinue) << "a late refresh keeps the accepted party";
    // The whole saved text is compared, so a change to the selected index would fail here just as
    // a replaced offer would.
    EXPECT_EQ(preferences.GetString(WineryModel::WineryDataKey), second);
}

TEST_F(WineryWindowGame, GemsFinishTheStageAtTheTimersPriceAndTakeStartsANewCycle) {
    auto& wallet = game->ProjectContainer().Resolve<game::wallet::PlayerResourcesModel>();
    int runs = 0;
    engine::Owner listener;
    Model().OnRunParty.Subscribe(listener, [&] { ++runs; });
    // Going round three times on the same window would reveal a button handler added again with
    // each party: the run count, reset per cycle, would then exceed 1.
    for (int cycle = 0; cycle < 3; ++cycle) {
        runs = 0;
        Press(window->OrderInfoLayout->AcceptButton.Get());
        EXPECT_EQ(runs, 1) << "one press, one party, cycle " << cycle;
        Stock("resources/barrel_aged", 30);
        Stock("resources/cheese", 10);
        Stock("resources/wineglass", 10);
        for (int stage = 0; stage < 3; ++stage) {
            Press(window->WineryContinueLayout->ButtonContinue.Get());
            EXPECT_FALSE(window->SkipFullButton->Interactable()) << "no gems";
            // Exactly the price of a whole stage, so the wallet is back at 0 after the skip and
            // the next stage again begins with a disabled button.
            wallet.Add("resources/hard", 31, "test", "test");
            Run(0.1);
            EXPECT_EQ(window->SkipFullButton->Text->Content(), "31");
            EXPECT_TRUE(window->SkipFullButton->Interactable());
            Press(window->SkipFullButton.Get());
            EXPECT_EQ(wallet.GetSlotData("resources/hard").Value(), 0);
        }
        EXPECT_EQ(Status(), PartyStatus::Completed);
        const double coins = wallet.GetSlotData("resources/prestice_coin").Value();
        // Read before the press, because completing goes back to picking offers and the current
        // order may then be another one. RewardHard is paid in resources/prestice_coin, not in the
        // resources/hard that the skips cost.
        const double reward = Model().PartyOrders().CurrentOrder().RewardHard;
        Press(window->CompleteButton.Get());
        EXPECT_EQ(wallet.GetSlotData("resources/prestice_coin").Value(), coins + reward);
        EXPECT_EQ(Status(), PartyStatus::SelectNew);
        EXPECT_TRUE(Shown(window->TakeLayout));
    }
}

// The gem skip is paid before it acts: a skip that the wallet cannot pay leaves the stage running and the gems held.
TEST_F(WineryWindowGame, AGemSkipThatCannotBePaidLeavesTheStageRunning) {
    auto& wallet = game->ProjectContainer().Resolve<game::wallet::PlayerResourcesModel>();
    // The view model comes from the window's own container. OnSkip is called on it directly
    // because the skip button is disabled while gems are short, and the payment itself is what is
    // tested here.
    auto& root = window->Object().GetComponent<engine::ObjectContext>()->GetContainer()->Resolve<RootWineryViewModel>();
    Press(window->OrderInfoLayout->AcceptButton.Get());
    // 3 + 1 + 1 = 5 goods, exactly the first third of 15.
    Stock("resources/barrel_aged", 3);
    Stock("resources/cheese", 1);
    Stock("resources/wineglass", 1);
    Press(window->WineryContinueLayout->ButtonContinue.Get());
    ASSERT_EQ(Status(), PartyStatus::InProgress);
    EXPECT_EQ(root.GetCostSkip(), 31);
    // One gem short of the price of 31.
    wallet.Add("resources/hard", 30, "test", "test");
    const double left = Model().GetPartyProgress().UpdateTimer().Get().LeftTime;

    root.OnSkip();
    Run(0.1);
    EXPECT_EQ(Status(), PartyStatus::InProgress);
    EXPECT_EQ(Model().GetPartyProgress().GetIndexStage(), 0);
    // Time may pass during the short run but no more than a second of it. Together with the
    // unchanged index and the 30 gems still held, this shows that the refused skip had no partial
    // effect.
    EXPECT_LE(Model().GetPartyProgress().UpdateTimer().Get().LeftTime, left);
    EXPECT_GT(Model().GetPartyProgress().UpdateTimer().Get().LeftTime, left - 1) << "the stage kept its time";
    EXPECT_EQ(wallet.GetSlotData("resources/hard").Value(), 30);

    wallet.Add("resources/hard", 1, "test", "test");
    root.OnSkip();
    Run(0.1);
    EXPECT_EQ(wallet.GetSlotData("resources/hard").Value(), 0);
    EXPECT_EQ(Status(), PartyStatus::WaitContinue);
    EXPECT_EQ(Model().GetPartyProgress().GetIndexStage(), 1);
}

TEST_F(WineryWindowGame, AcceptingAPartyPostsAWineBarOrderForItsBarrels) {
    auto& slot = game->ProjectContainer().Resolve<game::orders::OrderContainer>().WineryOrderSlot();
    EXPECT_EQ(slot.CurrentOrder(), nullptr);
    Press(window->OrderInfoLayout->AcceptButton.Get());
    Run(1);
    // The slot is empty until a party is accepted; the second of game time before this gives the
    // order time to be posted.
    const game::orders::OrderPtr order = slot.CurrentOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->OrderData().TransportationsData().Key, "resources/barrel_aged");

    auto* interface = game->GetEngine().Services().scenes.Find("Scenes/Interface");
    const auto* source = game->GetEngine().Services().assets.Load<engine::SceneTemplate>("Templates/Winery/OrderCard");
    ASSERT_NE(source, nullptr);
    // The card is built from its template under the canvas, with the scene's container passed in,
    // so its two states can be checked apart from the lists that would normally show it.
    engine::SceneObject& card =
        interface->Instantiate(*source, &interface->Find("Common Canvas")->GetTransform(), *interface->GetContainer());
    auto* layout = card.GetComponent<screens::winery::WineryOrderLayout>();
    ASSERT_NE(layout, nullptr);
    layout->SetAvailable(*order);
    Run(0.1);
    // Each path must exist in the template and lead to an object with a Text component, as the
    // result is used without a null check.
    auto text = [&](const char* path) {
        return card.GetTransform().Find(path)->Object().GetComponent<engine::ui::Text>()->Content();
    };
    EXPECT_EQ(text("Caption/Text"), "WINE BAR ORDER");
    EXPECT_EQ(text("Required/Amount"), "1") << "nothing in the final warehouse yet: one barrel";
    EXPECT_EQ(text("Name"), "Aged barrels");
    // ActiveSelf reads the switch on the object itself, so the result does not depend on whether
    // the card's parents are shown.
    EXPECT_TRUE(layout->ButtonAccept()->Object().ActiveSelf());
    EXPECT_FALSE(layout->OrderProgress()->Object().ActiveSelf());
    layout->SetAccepted(*order);
    EXPECT_EQ(text("Caption/Text"), "ORDER QUEUE");
    EXPECT_FALSE(layout->ButtonAccept()->Object().ActiveSelf());
    EXPECT_TRUE(layout->OrderProgress()->Object().ActiveSelf());
}

TEST_F(WineryWindowGame, AnAcceptedWineBarOrderIsCarriedFromTheFinalWarehouseToTheBar) {
    auto& resources = game->ProjectContainer().Resolve<game::wallet::ResourceConfigsContainer>();
    auto& services = game->ProjectContainer().Resolve<game::warehouses::ContainerWarehouseServices>();
    // final is a keyword in C++ only in certain places, so it is a valid variable name here.
    auto* final = services.GetItem(std::string("final_warehouse"));
    ASSERT_NE(final, nullptr);
    // Stocked before the party is accepted, because the order's amount follows what this warehouse
    // holds: 3 here, although the party needs 9 barrels. With an empty warehouse the amount is 1,
    // as the previous test shows.
    final->AddToWarehouse(resources.Resource("resources/barrel_aged"), 3);
    Press(window->OrderInfoLayout->AcceptButton.Get());
    Run(1);
    auto& slot = game->ProjectContainer().Resolve<game::orders::OrderContainer>().WineryOrderSlot();
    const game::orders::OrderPtr order = slot.CurrentOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->OrderData().TransportationsData().TargetValue, 3) << "what the final warehouse holds";
    order->Accept();
    // Three barrels at one a trip leave up to 140 seconds for each trip.
    Run(420);  // one barrel a trip, and a long way from the final warehouse to the bar
    EXPECT_EQ(Model().WarehouseService().GetActualResource().second, 3) << "carried into the bar";
    // Checked together with the 3 in the bar: the barrels were moved, not added a second time.
    EXPECT_EQ(final->GetResourceInMainWarehouse(resources.Resource("resources/barrel_aged")), 0);
}

}  // namespace
