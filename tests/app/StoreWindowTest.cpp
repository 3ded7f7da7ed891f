/*
 * Drives the store of the running game by taps, wallet changes and parameter changes, and reads
 * back what the item views show. The fixture launches the game and opens the store before the test
 * body starts, so the views are already built; tests pick one by its offer's id and look at its
 * texts, button colours and payment. Wallet, parameters and chest count live as long as the test's
 * game, so later steps in a test build on the balances left by earlier ones. Prices and captions
 * come from the shipped catalogue, so a change there has to be followed here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "core/layouts/ILayoutBuilderService.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Colour.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/ads/NoAdsModel.h"
#include "game/lootboxes/LootboxService.h"
#include "game/parameters/GlobalParameters.h"
#include "game/parameters/Parameters.h"
#include "game/store/Products.h"
#include "game/store/StoreConfig.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "screens/exchange/NotEnoughWindowFactory.h"
#include "screens/marketing/VipClubBanner.h"
#include "screens/store/StoreContentLayout.h"
#include "screens/store/StoreWindowFactory.h"
#include "screens/windows/CommonUIService.h"
#include "support/ManualClock.h"

namespace {

using screens::store::StoreItemLayout;

/// The real game with its store opened from the main interface.
struct StoreWindowTest : ::testing::Test, testing_support::RunningGame {
    using RunningGame::Run;

    // Subscribes the chest count before the store opens, so no opening is missed. Each raise of
    // OnOpenWindow adds one, which lets a test see that a chest was given without looking at the
    // chest's window.
    StoreWindowTest() {
        Launch();
        Run(4);
        Get<game::lootboxes::LootboxService>().OnOpenWindow.Subscribe(owner, [this] { ++chests; });
        interface = FindScene("Scenes/Interface");
        interface->GetContainer()->Resolve<screens::windows::CommonUIService>().OpenWindowFor(
            screens::windows::MainButton::Store);
        Run(1);
    }
    // Closes the game in the destructor's body, while `owner` and `chests` are still alive:
    // members are destroyed only after the body ends, and the subscription writes to `chests`
    // through `this`.
    ~StoreWindowTest() override {
        if (game) {
            Close();
        }
    }
    template <class T>
    T& Parameter() {
        // Returns the live parameter, so SetValue in a test reaches whatever in the game listens
        // to it.
        return Get<game::parameters::GlobalParameters>().GetParameter<T>();
    }
    // Collects components under the common canvas, switched-off objects included, so a view is
    // found whether or not it is visible at the moment.
    template <class T>
    std::vector<T*> All() {
        engine::SceneObject* canvas = interface->Find("Common Canvas");
        return canvas->GetComponentsInChildren<T>(true);
    }
    // Looks the layout up anew on every call and takes the first one; the canvas must hold at
    // least one.
    screens::store::StoreContentLayout& Content() { return *All<screens::store::StoreContentLayout>().front(); }
    // Finds the view by its offer's id. An unknown id throws instead of giving null, so a renamed
    // offer fails the test at once with the id in the message.
    StoreItemLayout& Item(const std::string& id) {
        for (StoreItemLayout* item : Content().Items()) {
            if (item->Offer()->Id() == id) {
                return *item;
            }
        }
        throw std::out_of_range(id);
    }
    // Gathers the texts under a component that are active in the hierarchy, so words on a hidden
    // part of a view do not count as shown.
    static std::vector<std::string> Texts(engine::Component& root) {
        std::vector<std::string> texts;
        for (auto* text : root.Object().GetComponentsInChildren<engine::ui::Text>()) {
            if (text->Object().ActiveInHierarchy()) {
                texts.push_back(text->Content());
            }
        }
        return texts;
    }
    // Compares whole texts, not parts of them: "x1" is not found in a view that shows "x10".
    static bool Shows(engine::Component& root, const std::string& words) {
        for (const std::string& text : Texts(root)) {
            if (text == words) {
                return true;
            }
        }
        return false;
    }
    // Counts the direct children of "Effects" that are switched on by their own flag, whatever the
    // state of their parents. A view without an "Effects" node counts as 0.
    static int LitEffects(StoreItemLayout& item) {
        int lit = 0;
        if (engine::Transform* effects = item.Object().GetTransform().Find("Effects")) {
            for (int i = 0; i < effects->ChildCount(); ++i) {
                lit += effects->Child(i).Object().ActiveSelf() ? 1 : 0;
            }
        }
        return lit;
    }

    engine::Scene* interface = nullptr;
    engine::Owner owner;
    int chests = 0;
};

TEST_F(StoreWindowTest, EachGroupIsASectionAndEachItemTakesItsViewFromItsFirstProduct) {
    ASSERT_EQ(Content().Sections().size(), 4U);
    EXPECT_TRUE(Shows(Item("freechest"), "Free chest"));
    EXPECT_TRUE(Shows(Item("freechest"), "Open"));
    EXPECT_TRUE(Shows(Item("premiumchest"), "Premium chest"));
    // Prices are compared as bare numbers, so the currency has to be drawn apart from this text.
    EXPECT_TRUE(Shows(Item("premiumchest"), "200"));
    EXPECT_TRUE(Shows(Item("soonchest"), "Soon"));
    EXPECT_TRUE(Shows(Item("free_gems"), "Free"));
    EXPECT_TRUE(Shows(Item("free_gems"), "10"));
    EXPECT_TRUE(Shows(Item("no_ads_7d"), "300")) << "an offer of no chest, gems or machine gets its price";
    // A priced product of no resource is named by its own kind.
    for (const auto& [id, caption] : {std::pair<std::string, std::string>{"no_ads_7d", "No adverts"},
                                      {"income_x2", "Income x2"},
                                      {"offline_limit", "+2 h away"}}) {
        EXPECT_TRUE(Shows(Item(id), caption)) << id;
    }

    // Effects follow the item's place in a group that draws them, and a locked chest shows none.
    EXPECT_EQ(LitEffects(Item("freechest")), 1);
    // Both of these chests light exactly one effect, so an item's place selects a single child of
    // "Effects" instead of adding to the ones before it.
    EXPECT_EQ(LitEffects(Item("premiumchest")), 1);
    EXPECT_EQ(LitEffects(Item("soonchest")), 0);
    EXPECT_EQ(LitEffects(Item("time_machine_1")), 0);
}

TEST_F(StoreWindowTest, TheFreeChestCounterFollowsItsParameterAndTheButtonItsAvailability) {
    auto& counter = Parameter<game::parameters::FreeLootboxesAmount>();
    // No frame is run between SetValue and the checks: the counter's text and the payment's
    // availability have to change inside the SetValue call itself.
    counter.SetValue(3);
    EXPECT_TRUE(Shows(Item("freechest"), "x3"));
    EXPECT_TRUE(Item("freechest").Payment()->IsAvailable());
    counter.SetValue(0);
    EXPECT_TRUE(Shows(Item("freechest"), "x0"));
    EXPECT_FALSE(Item("freechest").Payment()->IsAvailable());
    Item("freechest").PurchaseButton()->TryInvoke();
    // A long wait, so that a chest opened late would still be counted before the check for 0.
    Run(8);
    EXPECT_EQ(chests, 0) << "a grey button's tap reaches a payment that refuses";
}

// Two rounds of buying and using one machine, because a listener left over from the first round
// would show only in the second, as a double purchase, a double use or a button painted by the
// wrong payment. The 60 gems pay for both rounds: 60 - 30 leaves 30 after the first purchase and 0
// after the second.
TEST_F(StoreWindowTest, ATimeMachineSwitchesBetweenItsPriceAndGetWithoutPilingUpListeners) {
    StoreItemLayout& machine = Item("time_machine_1");
    auto& wallet = Get<game::wallet::PlayerResourcesModel>();
    EXPECT_TRUE(Shows(machine, "30"));
    EXPECT_TRUE(Shows(machine, "x0"));
    EXPECT_TRUE(Shows(machine, "1 hour of income"));
    ASSERT_TRUE(wallet.Add("resources/hard", 60, "test", "test"));
    for (int round = 0; round < 2; ++round) {
        machine.PurchaseButton()->TryInvoke();
        EXPECT_EQ(wallet.GetSlotData("resources/time_machine_1").Value(), 1);
        EXPECT_TRUE(Shows(machine, "GET"));
        EXPECT_TRUE(Shows(machine, "x1"));
        // The price's payment no longer paints the button: gems coming and going leave "GET" green.
        const glm::vec4 green = machine.PurchaseButton()->Object().GetComponent<engine::ui::Panel>()->Top();
        // Adding and taking the same 100 gems leaves the balance as it was but raises two wallet
        // changes, which would repaint the button if the price's payment were still listening.
        ASSERT_TRUE(wallet.Add("resources/hard", 100, "test", "test"));
        ASSERT_TRUE(wallet.Substract("resources/hard", 100, "test", "test"));
        EXPECT_EQ(machine.PurchaseButton()->Object().GetComponent<engine::ui::Panel>()->Top(), green);
        // Pins the colour itself; the comparison above would also hold for a button that was grey
        // all along.
        EXPECT_EQ(green, *engine::ParseColour("9BE34A"));
        // The same button now uses the machine instead of buying one, so the soft balance is noted
        // just before the tap.
        const double before = wallet.GetSlotData("resources/soft").Value();
        machine.PurchaseButton()->TryInvoke();
        EXPECT_EQ(wallet.GetSlotData("resources/time_machine_1").Value(), 0) << "one tap uses one machine";
        // Only the rise is checked, because the sum depends on the income the estate makes at that
        // moment.
        EXPECT_GT(wallet.GetSlotData("resources/soft").Value(), before);
        EXPECT_TRUE(Shows(machine, "30"));
    }
    EXPECT_EQ(wallet.GetSlotData("resources/hard").Value(), 0);
    // With 0 gems left the button is back to its price, and the tap must not bring the slot to 1.
    machine.PurchaseButton()->TryInvoke();
    EXPECT_EQ(wallet.GetSlotData("resources/time_machine_1").Value(), 0) << "no gems, no machine";
}

TEST_F(StoreWindowTest, APriceTheWalletCannotPayIsPinkOnGreyAndWhiteOnGreenOnceItCan) {
    StoreItemLayout& machine = Item("time_machine_1");
    // Both lambdas read the colours anew at each call, so the same pair serves before and after
    // the wallet changes.
    const auto price = [&machine] {
        engine::Transform* value = machine.PurchaseButton()->Object().GetTransform().Find("Plate/Value");
        return value->Object().GetComponent<engine::ui::Text>()->Colour();
    };
    const auto top = [&machine] { return machine.PurchaseButton()->Object().GetComponent<engine::ui::Panel>()->Top(); };
    // The wallet starts without enough gems for the price of 30, so the first look is the
    // unpayable one.
    EXPECT_EQ(top(), *engine::ParseColour("D3CBC6"));
    EXPECT_EQ(price(), *engine::ParseColour("FFB0A8"));
    // Exactly the price, which checks the boundary: a balance equal to the price is enough. The
    // colours are read straight after, with no frame run.
    ASSERT_TRUE(Get<game::wallet::PlayerResourcesModel>().Add("resources/hard", 30, "test", "test"));
    EXPECT_EQ(top(), *engine::ParseColour("9BE34A"));
    EXPECT_EQ(price(), *engine::ParseColour("FFFFFF"));
}

TEST_F(StoreWindowTest, ABoostThatWouldGiveNothingIsGreyUntilTheStoreShowsItWouldGiveAgain) {
    StoreItemLayout& noAds = Item("no_ads_7d");
    auto& wallet = Get<game::wallet::PlayerResourcesModel>();
    const auto top = [&noAds] { return noAds.PurchaseButton()->Object().GetComponent<engine::ui::Panel>()->Top(); };
    // Enough for three purchases at 300, so a grey button later on cannot come from a lack of
    // gems.
    ASSERT_TRUE(wallet.Add("resources/hard", 1000, "test", "test"));
    EXPECT_EQ(top(), *engine::ParseColour("9BE34A"));
    noAds.PurchaseButton()->TryInvoke();
    // 1000 - 300 = 700.
    EXPECT_EQ(wallet.GetSlotData("resources/hard").Value(), 700);
    EXPECT_EQ(top(), *engine::ParseColour("D3CBC6")) << "grey while the week runs, with gems to pay";
    // The remaining 700 would pay for another 300, so an unchanged balance shows that the payment
    // refuses because the boost is running.
    noAds.PurchaseButton()->TryInvoke();
    EXPECT_EQ(wallet.GetSlotData("resources/hard").Value(), 700);

    // The week ends while the store is closed: it is for sale again as soon as the store shows.
    auto& store = interface->GetContainer()->Resolve<screens::store::StoreWindowFactory>();
    // The store has to be closed before the timers are reset. With it open, a green button could
    // come from a reaction to the reset instead of from the refresh on showing.
    store.Close();
    Run(1);
    Get<game::ads::INoAdsModel>().ResetTimers();
    interface->GetContainer()->Resolve<screens::windows::CommonUIService>().OpenWindowFor(
        screens::windows::MainButton::Store);
    Run(1);
    // `top` still reads the view found before the store closed, so the check relies on the store
    // keeping its item views between closing and opening.
    EXPECT_EQ(top(), *engine::ParseColour("9BE34A"));
}

TEST_F(StoreWindowTest, TheVipBannerGivesOneFreeChestAndFollowsItsCounter) {
    auto* banner = All<screens::marketing::VipBannerView>().front();
    auto& vip = Parameter<game::parameters::VipClubFreeLootboxesAmount>();
    // The test needs a VIP counter that starts at 1: one tap takes it to 0, and the second tap
    // then has nothing to give.
    ASSERT_EQ(vip.GetValue(), 1);
    EXPECT_EQ(banner->State(), screens::marketing::VipBannerView::TakeState);
    banner->Button(1)->TryInvoke();
    Run(1);
    EXPECT_EQ(vip.GetValue(), 0);
    EXPECT_EQ(chests, 1);
    EXPECT_EQ(banner->State(), screens::marketing::VipBannerView::EmptyState);
    // Raised on the event itself, past the button, while the banner is already in its empty state.
    // The refusal therefore has to come from the code that handles the click, not from a button
    // that is no longer shown.
    banner->Clicked.Raise(1);
    EXPECT_EQ(chests, 1) << "a stale tap in the take state opens nothing";
    EXPECT_EQ(vip.GetValue(), 0);

    vip.SetValue(1);
    EXPECT_EQ(banner->State(), screens::marketing::VipBannerView::TakeState) << "the counter's rise shows at once";
    // The counter falls while the banner is switched off. Once switched on again the banner has to
    // show the right state immediately, with no frame run in between.
    banner->Object().SetActive(false);
    vip.SetValue(0);
    banner->Object().SetActive(true);
    EXPECT_EQ(banner->State(), screens::marketing::VipBannerView::EmptyState);
}

TEST_F(StoreWindowTest, AnOfferThatCannotBePaidShowsSoonAndTapsIntoNothing) {
    // Builds two items by hand from the store's own template: an offer without products, and a
    // resource offer that has neither products nor a payment resource.
    auto& builder = interface->GetContainer()->Resolve<core::layouts::ILayoutBuilderService>();
    const auto* itemTemplate = game->GetEngine().Services().assets.Load<engine::SceneTemplate>("Templates/Store/Item");
    game::store::OfferConfig empty;
    empty.SetId("empty");
    game::store::ResourceOfferConfig unpriced;
    unpriced.SetId("unpriced");
    // The casts give both pointers one type, which the braced list needs in order to be looped
    // over.
    for (const game::store::OfferConfig* offer : {static_cast<const game::store::OfferConfig*>(&empty),
                                                  static_cast<const game::store::OfferConfig*>(&unpriced)}) {
        auto* item = builder.BuildLayout<StoreItemLayout>(Content(), *itemTemplate);
        ASSERT_NE(item, nullptr);
        int reported = 0;
        // The callback counts reported purchases. It holds `reported` by reference, so the item is
        // destroyed at the end of the round, before that variable goes out of scope.
        item->Initialize(*offer, -1, [&](const auto&) { ++reported; });
        EXPECT_TRUE(Shows(*item, "Soon")) << offer->Id();
        // Callers may use Payment() without a null check, so an offer that cannot be paid still
        // gets a payment, one that refuses.
        ASSERT_NE(item->Payment(), nullptr) << "every item has a payment";
        item->PurchaseButton()->TryInvoke();
        EXPECT_EQ(reported, 0);
        item->Destroy();
    }
}

TEST_F(StoreWindowTest, AnExchangeTheWalletCannotPayOpensTheStoreAndComesBackAfter) {
    auto& windows = interface->GetContainer()->Resolve<screens::windows::CommonUIService>();
    auto& store = interface->GetContainer()->Resolve<screens::store::StoreWindowFactory>();
    auto& exchange = interface->GetContainer()->Resolve<screens::exchange::NotEnoughWindowFactory>();
    // The fixture leaves the store open; it is closed first so that finding it open later can only
    // be the work of the refused exchange.
    store.Close();
    Run(1);
    const auto& resources = Get<game::wallet::ResourceConfigsContainer>();
    auto offer = std::make_shared<screens::exchange::ResourcesWindowContext>();
    // "Input" is what the player receives and "output" what the wallet pays: this offer gives 10
    // manager coins for 5 gems, as the balances at the end confirm.
    offer->AddInputResorces(resources.Resource("resources/manager_coin"), 10);
    offer->AddOutputResorces(resources.Resource("resources/hard"), 5);
    windows.OpenWindow(exchange, offer, 0);
    Run(1);
    ASSERT_NE(exchange.Layout(), nullptr);
    // Returns false when the wallet cannot pay. The exchange then makes way for the store, so only
    // one of the two is open afterwards.
    EXPECT_FALSE(exchange.Layout()->OnBuyClick());
    Run(1);
    EXPECT_TRUE(store.IsOpen()) << "no gems: the store opens";
    EXPECT_FALSE(exchange.IsOpen());
    store.Close();
    Run(1);
    // Nothing passes the offer in again, so the window has to be restored with the context it was
    // first opened with. An assertion, because the layout is used right after.
    ASSERT_TRUE(exchange.IsOpen()) << "the exchange comes back with its offer";
    ASSERT_TRUE(Get<game::wallet::PlayerResourcesModel>().Add("resources/hard", 5, "test", "test"));
    // Exactly the 5 gems asked for are there now, so the purchase goes through and the 10 coins
    // arrive.
    EXPECT_TRUE(exchange.Layout()->OnBuyClick());
    EXPECT_EQ(Get<game::wallet::PlayerResourcesModel>().GetSlotData("resources/manager_coin").Value(), 10);
}

// Walks the whole shipped catalogue instead of chosen items, so a new offer is held to the same
// rules. The id goes into the messages, since one loop covers them all.
TEST_F(StoreWindowTest, TheShippedCatalogueKeepsItsRules) {
    const auto& catalogue = Get<game::store::StoreConfig>();
    EXPECT_EQ(Content().DrawSettings().size(), catalogue.Groups().size()) << "one draw setting a group";
    std::set<std::string> ids;
    bool freeGems = false;
    for (const game::store::OfferConfig* offer : catalogue.AllOffers()) {
        const std::string& id = offer->Id();
        // `insert` reports false in `second` when the id is already in the set, which catches a
        // duplicate.
        EXPECT_TRUE(ids.insert(id).second) << "two offers named " << id;
        // Ids are lower case without slashes, dashes or stars; digits and underscores pass, as in
        // "no_ads_7d".
        EXPECT_EQ(id.find_first_of("/-*ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << id;
        ASSERT_FALSE(offer->Products().empty()) << id;
        // An item is judged by its first product, the same one its view is drawn from, so the
        // order of products in an offer matters.
        const auto* first = offer->Products().front();
        const auto* lootbox = dynamic_cast<const game::store::LootBoxProductConfig*>(first);
        const auto* resource = dynamic_cast<const game::store::ResourceProductConfig*>(first);
        const bool free = (lootbox != nullptr && lootbox->LootBoxType() == game::lootboxes::TypeLootbox::Free) ||
                          (resource != nullptr && resource->IsFree());
        // A chest of type None is locked and so needs no price, like a free one. Any other offer
        // must be a resource offer with a payment resource.
        const bool locked = lootbox != nullptr && lootbox->LootBoxType() == game::lootboxes::TypeLootbox::None;
        // Gathered over the loop and checked once after it: the catalogue needs at least one free
        // resource, not one in a given place.
        freeGems = freeGems || (resource != nullptr && resource->IsFree());
        if (!free && !locked) {
            const auto* priced = dynamic_cast<const game::store::ResourceOfferConfig*>(offer);
            ASSERT_NE(priced, nullptr) << id << " is priced";
            EXPECT_NE(priced->PaymentResource(), nullptr) << id;
        }
        if (const auto* machine = dynamic_cast<const game::store::TimeMachineProductConfig*>(first)) {
            ASSERT_NE(machine->OfferResource(), nullptr) << id;
            // Adding one piece returns true only when the wallet has a slot for the resource, so a
            // machine whose slot was forgotten fails here.
            EXPECT_TRUE(Get<game::wallet::PlayerResourcesModel>().Add(*machine->OfferResource(), 1, "test", "test"))
                << id << " has its item's wallet slot";
            ASSERT_NE(machine->PaymentResource(), nullptr);
            EXPECT_EQ(machine->PaymentResource()->GetKey(), "resources/soft");
        }
    }
    EXPECT_TRUE(freeGems);
}

}  // namespace
