/*
 * Tests how store offers are paid for and what a payment grants: by a counter, by gems, by several
 * parts together, or by an item that is bought first and spent later. The fixture wires the
 * payment methods to a real wallet, parameters and catalogue, so a test sets the state, taps
 * through InitiatePurchase, and then reads gems, counters and parameters. A listener records the
 * events a method raises, since the order of taking, granting and reporting is part of what is
 * checked. The last test needs no store and runs the advert-free purchase command against a model
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/clock/TimeTweener.h"
#include "game/conditions/GameState.h"
#include "game/offline/OfflineBootstraper.h"
#include "game/offline/OfflineTimeLimitService.h"
#include "game/parameters/Parameters.h"
#include "game/store/ContentUnlockService.h"
#include "game/store/IAPInstaller.h"
#include "game/store/PurchaseCommands.h"
#include "game/store/payments/PaymentMethods.h"
#include "support/Launch.h"

namespace {

using game::parameters::FreeGemsAmount;
using game::parameters::IncomeMultiplication;
using game::store::payments::IPaymentMethod;
using game::store::payments::PaymentMethods;

/// One launch's wallet and parameters, with the store's payments installed over the game's own catalogue.
struct StoreFixture : ::testing::Test {
    StoreFixture() {
        container.Bind<core::startup::ICreator>().FromInstance(creator);
        container.Bind<game::wallet::PlayerResourcesModel>().FromInstance(state.wallet);
        container.Bind<game::conditions::UnitLogicFactory>().FromInstance(state.factory);
        container.Bind<game::parameters::GlobalParameters>().FromInstance(parameters);
        container.Bind<engine::IPreferences>().FromInstance(preferences);
        container.Bind<game::store::StoreConfig>().FromInstance(catalogue);
        container.Bind<game::store::PurchaseCommandFactory>();
        container.Bind<game::store::ContentUnlockService>();
        // The payment methods are resolved through a container of their own, which BindPayments
        // fills.
        container.Bind<PaymentMethods>().FromSubContainer(&game::store::IAPInstaller::BindPayments);
        // What the boosts grant into: the advert-free state, its timers and the absence limit's most.
        container.Bind<core::clock::TimeTweenerFactory>().FromInstance(launch.timers);
        container.Bind<game::ads::INoAdsModel>().FromInstance(noAds);
        offline.Bind<game::offline::OfflineServiceConfig>().FromInstance(*offlineConfig);
        offline.Bind<game::offline::OfflineTimeLimitService>();
        container.Bind<game::offline::OfflineDiContainer>().FromInstance(offline);
        // The parent starts before its child, and both only after the bindings above are in place.
        container.Start();
        offline.Start();
    }

    double Gems() { return state.wallet.GetSlotData("resources/hard").Value(); }
    const game::store::OfferConfig& Offer(const std::string& id) {
        for (const auto* offer : catalogue.AllOffers()) {
            if (offer->Id() == id) {
                return *offer;
            }
        }
        // A mistyped id ends the test with the id in the exception, instead of handing back a
        // wrong offer.
        throw std::out_of_range(id);
    }
    // The cast is on a reference, so an offer of another kind throws std::bad_cast.
    const game::store::ResourceOfferConfig& ResourceOffer(const std::string& id) {
        return dynamic_cast<const game::store::ResourceOfferConfig&>(Offer(id));
    }
    PaymentMethods& Methods() { return container.Resolve<PaymentMethods>(); }

    engine::MemoryPreferences preferences;
    // Members are built in the order they are declared, and many take an earlier one: the state
    // needs the preferences, the catalogue needs the state's assets, and the advert model needs
    // the launch's timers. Keep that order when adding one.
    game_test::GameState state{preferences};
    game::parameters::GlobalParameterList list;
    game::parameters::GlobalParameters parameters{list};
    game::store::StoreConfig& catalogue = *state.assets.Load<game::store::StoreConfig>("Configs/Store/StoreConfig");
    testing_support::ManualClock wall;
    engine::MemoryPreferences clockPreferences;
    testing_support::Launch launch{wall, clockPreferences};
    game::ads::NoAdsModel noAds{launch.timers};
    game::offline::OfflineServiceConfig* offlineConfig =
        state.assets.Load<game::offline::OfflineServiceConfig>("Configs/Offline/OfflineServiceConfig");
    engine::Container container;
    // The child container and the creator below both refer to the container above, so they are
    // declared after it and destroyed before it.
    game::offline::OfflineDiContainer offline{&container, engine::ContainerOptions{.name = "offline"}};
    core::startup::CreatorInDiContainer creator{container};
};

/// Records what a payment announces, in order.
struct Announcements {
    // The handlers capture this, so the object must stay where it was made; a copy would not
    // receive the events.
    explicit Announcements(IPaymentMethod& method) {
        method.OnAvailabilityChange().Subscribe(owner,
                                                [this](bool v) { seen.push_back(v ? "available" : "unavailable"); });
        method.OnProcessed().Subscribe(owner, [this](bool v) { seen.push_back(v ? "paid" : "refused"); });
    }
    engine::Owner owner;
    std::vector<std::string> seen;
};

TEST_F(StoreFixture, ACounterPaymentTakesOneUnitThenGrantsThenReports) {
    auto& counter = parameters.GetParameter<FreeGemsAmount>();
    counter.SetValue(1);
    auto method = Methods().GlobalParameter<FreeGemsAmount>(Offer("free_gems"));
    Announcements heard(*method);
    // Starts at -1, a balance the wallet does not have here, so that a later 0 proves the handler
    // ran and saw no gems yet.
    double gemsWhenUnavailable = -1;
    method->OnAvailabilityChange().Subscribe(heard.owner, [&](bool) { gemsWhenUnavailable = Gems(); });

    method->InitiatePurchase(true);
    EXPECT_EQ(counter.GetValue(), 0);
    EXPECT_EQ(gemsWhenUnavailable, 0) << "the unit is taken before the offer is granted";
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(heard.seen, (std::vector<std::string>{"unavailable", "paid"}));

    // The second tap adds no event at all, not even a refusal, so the list stays at two entries. A
    // resource payment differs: it reports the refusal.
    method->InitiatePurchase(true);
    EXPECT_EQ(Gems(), 10) << "an empty counter pays for nothing";
    EXPECT_EQ(heard.seen.size(), 2U);

    counter.SetValue(1);
    EXPECT_TRUE(method->IsAvailable());
    // With false the method still takes payment but leaves the granting to its caller. A composite
    // depends on this to grant once for all its parts.
    method->InitiatePurchase(false);
    EXPECT_EQ(counter.GetValue(), 0);
    EXPECT_EQ(Gems(), 10) << "paying without unlocking only takes the unit";
}

TEST_F(StoreFixture, AResourcePaymentRefusesBelowThePriceAndPaysAtIt) {
    auto method = Methods().Resource(ResourceOffer("income_x2"));
    Announcements heard(*method);
    // The offer costs 500 gems, so 499 is the highest balance that must still be refused, and one
    // more gem makes the payment exact.
    state.wallet.Add("resources/hard", 499, "test", "test");
    EXPECT_FALSE(method->IsAvailable());

    method->InitiatePurchase(true);
    EXPECT_EQ(Gems(), 499);
    EXPECT_FALSE(parameters.GetParameter<IncomeMultiplication>().GetValue());

    state.wallet.Add("resources/hard", 1, "test", "test");
    EXPECT_TRUE(method->IsAvailable());
    method->InitiatePurchase(true);
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(parameters.GetParameter<IncomeMultiplication>().GetValue());
    ASSERT_FALSE(heard.seen.empty());
    // Only the last event and the presence of a refusal are checked, because changes of
    // availability may be recorded in between.
    EXPECT_EQ(heard.seen.back(), "paid");
    EXPECT_NE(std::find(heard.seen.begin(), heard.seen.end(), "refused"), heard.seen.end());
}

TEST_F(StoreFixture, ABoostThatWouldGiveNothingIsNotSoldAndTakesNoGems) {
    constexpr float Day = 86400;
    auto& doubled = parameters.GetParameter<IncomeMultiplication>();
    auto& limit = parameters.GetParameter<game::parameters::OfflineTimeLimit>();
    const double most = offlineConfig->MaxOfflineTimeSeconds();
    ASSERT_GT(most, 7200);
    // Each row sets up one state and says whether the tap pays, and whether the method is still
    // available afterwards. All rows share one fixture, so every piece of state a row depends on
    // is set again in the loop.
    struct Case {
        const char* name;
        const char* offer;
        float runningNoAds;  // 0: no period runs
        bool doubledOn;
        bool doubledBought;
        double limit;
        bool pays;
        bool soldAfter;
    };
    // The final check after the loop reads what the last row left behind, so the row that raises
    // the limit must stay last.
    const Case cases[] = {
        {"a week without adverts while a week runs", "no_ads_7d", 7 * Day, false, false, 7200, false, false},
        {"a week without adverts over a day", "no_ads_7d", Day, false, false, 7200, true, false},
        {"the doubling once bought", "income_x2", 0, true, true, 7200, false, false},
        {"the doubling while only the campaign runs", "income_x2", 0, true, false, 7200, true, false},
        {"the absence limit at its most", "offline_limit", 0, false, false, most, false, false},
        {"the absence limit below it", "offline_limit", 0, false, false, 7200, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto method = Methods().Resource(ResourceOffer(c.offer));
        Announcements heard(*method);
        // The state changes after the payment was made: the tap looks again.
        noAds.ResetTimers();
        if (c.runningNoAds > 0) {
            noAds.SetDuration(launch.timers.CreateFromNow(c.runningNoAds), c.runningNoAds);
        }
        doubled.SetValue(c.doubledOn);
        // The doubling can be on without having been bought, so the parameter and the bought flag
        // are set apart. With the parameter on in both rows, only the flag decides whether the
        // offer is sold.
        preferences.SetInt(game::store::IncomeMultiplicationPurchaseCommand::BoughtKey, c.doubledBought ? 1 : 0);
        limit.SetValue(c.limit);
        // Tops the balance up to exactly 1000 for each row: after a refusal this adds 0, after a
        // sale it adds the price that was paid.
        state.wallet.Add("resources/hard", 1000 - Gems(), "test", "test");

        method->InitiatePurchase(true);
        ASSERT_FALSE(heard.seen.empty());
        EXPECT_EQ(heard.seen.back(), c.pays ? "paid" : "refused");
        EXPECT_EQ(Gems(), c.pays ? 1000 - ResourceOffer(c.offer).Value() : 1000);
        // After the sale, the week without adverts and the doubling would give nothing more and
        // are no longer offered. The limit has only gone from 7200 to 14400 and can be raised
        // again.
        EXPECT_EQ(method->IsAvailable(), c.soldAfter) << "the card's colour after the tap";
    }
    EXPECT_EQ(limit.GetValue(), 7200 + 7200) << "the last grant raised the limit";
}

TEST_F(StoreFixture, ACompositeIsAvailableWhileEveryPartIsAndGrantsOnTheFirstPartsSuccess) {
    auto& counter = parameters.GetParameter<FreeGemsAmount>();
    counter.SetValue(0);
    const auto& offer = Offer("free_gems");
    // The free part can always be paid, so the counter alone decides here whether the composite is
    // available.
    auto composite =
        Methods().Composite(offer, {Methods().Free(offer), Methods().GlobalParameter<FreeGemsAmount>(offer)});
    EXPECT_FALSE(composite->IsAvailable());
    composite->InitiatePurchase(true);
    EXPECT_EQ(Gems(), 0);

    counter.SetValue(2);
    EXPECT_TRUE(composite->IsAvailable());
    composite->InitiatePurchase(true);
    EXPECT_EQ(counter.GetValue(), 1);
    // One tap takes one unit, 2 to 1, and gives 10 gems. If both parts granted as well as the
    // composite, it would be 30.
    EXPECT_EQ(Gems(), 10) << "granted once, by the composite, not by its parts";
}

/// A first part that reports only when the test says: an advert that may succeed late, fail or never show.
struct AdvertStandIn : game::store::payments::PaymentMethodBase<> {
    // A composite is available only while all its parts are, so this part has to announce itself
    // as available first.
    AdvertStandIn() { SetAvailable(true); }
    // Only counts the request. The test answers later by raising OnProcessed itself, or leaves the
    // tap unanswered.
    void InitiatePurchase(bool /*unlockContent*/) override { ++asked; }
    int asked = 0;
};

TEST_F(StoreFixture, ACompositePaysItsLaterPartsOnlyAfterTheFirstSucceedsForATapOfItsOwn) {
    auto& counter = parameters.GetParameter<FreeGemsAmount>();
    counter.SetValue(2);
    const auto& offer = Offer("free_gems");
    auto advert = std::make_shared<AdvertStandIn>();
    auto composite = Methods().Composite(offer, {advert, Methods().GlobalParameter<FreeGemsAmount>(offer)});
    Announcements heard(*composite);

    composite->InitiatePurchase(true);
    composite->InitiatePurchase(true);
    EXPECT_EQ(advert->asked, 2);
    EXPECT_EQ(counter.GetValue(), 2) << "taps whose advert failed or never showed cost nothing";
    EXPECT_EQ(Gems(), 0);

    // A failure of the first part must leave the later parts unpaid: the counter stays at 2.
    advert->OnProcessed().Raise(false);
    EXPECT_EQ(counter.GetValue(), 2);

    advert->OnProcessed().Raise(true);
    EXPECT_EQ(counter.GetValue(), 1);
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(std::count(heard.seen.begin(), heard.seen.end(), "paid"), 1);

    // Both taps have had their answer by now, one failure and one success, so this further success
    // belongs to no tap.
    advert->OnProcessed().Raise(true);
    EXPECT_EQ(counter.GetValue(), 1) << "a success no tap asked for grants nothing";
    EXPECT_EQ(Gems(), 10);

    counter.SetValue(1);
    // While the tap waits, the counter goes from 1 to 0, back to 1 and to 0 again. What matters is
    // its value when the success arrives, not when the tap was made.
    composite->InitiatePurchase(true);
    counter.SetValue(0);
    counter.SetValue(1);
    parameters.GetParameter<FreeGemsAmount>().SetValue(0);
    advert->OnProcessed().Raise(true);
    EXPECT_EQ(Gems(), 10) << "a counter emptied while the advert played pays for nothing";
    EXPECT_EQ(counter.GetValue(), 0);
}

TEST_F(StoreFixture, AnUnlockGrantsTheCatalogueOfferWithTheSameIdAndNothingForAnUnknownOne) {
    auto& unlock = container.Resolve<game::store::ContentUnlockService>();
    // The copy carries nothing but an id, so the 10 gems can only come from the catalogue's own
    // offer with that id.
    game::store::OfferConfig copy;
    copy.SetId("free_gems");
    unlock.UnlockContent(copy);
    EXPECT_EQ(Gems(), 10);

    // An unknown id is passed over without an exception and without a grant.
    copy.SetId("no_such_offer");
    unlock.UnlockContent(copy);
    EXPECT_EQ(Gems(), 10);
}

TEST_F(StoreFixture, TheItemStrategyBuysAnItemThenSpendsItAndReportsWhatItsInnerPaymentDid) {
    const auto& item = state.resources.Resource("resources/time_machine_1");
    // Three taps take the strategy through its states: with no item and no gems it refuses, with
    // 500 gems it buys the item, and with the item in hand it spends it and grants the offer.
    game::store::payments::PaymentMethodStrategy strategy(ResourceOffer("income_x2"), item, Methods(), state.wallet);
    Announcements heard(strategy);

    strategy.InitiatePurchase(true);
    EXPECT_EQ(heard.seen, (std::vector<std::string>{"refused"})) << "no gems, no item";

    state.wallet.Add("resources/hard", 500, "test", "test");
    strategy.InitiatePurchase(true);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(state.wallet.GetSlotData(item).Value(), 1);
    // Buying the item is reported as paid, yet the offer itself is not granted until the next tap.
    EXPECT_FALSE(parameters.GetParameter<IncomeMultiplication>().GetValue());

    strategy.InitiatePurchase(true);
    EXPECT_EQ(state.wallet.GetSlotData(item).Value(), 0);
    EXPECT_TRUE(parameters.GetParameter<IncomeMultiplication>().GetValue());
    EXPECT_EQ(heard.seen, (std::vector<std::string>{"refused", "paid", "paid"}));
}

TEST(NoAdsPurchase, ALongerPeriodReplacesAShorterOneAndNothingFollowsUnlimited) {
    constexpr float Day = 86400;
    struct Case {
        bool unlimitedBefore;
        float running;
        bool ended;
        bool product;
        float productDuration;
        bool unlimitedAfter;
        float durationAfter;
    };
    // A running week stays when a day is bought, and a running day gives way to a week. Once a
    // week has ended, even a shorter day replaces it. Buying the unlimited product leaves the old
    // duration as it was, and buying a week on top of unlimited leaves it at 0. These durations
    // are whole numbers a float holds exactly, so they can be compared for equality.
    const Case cases[] = {
        {false, 7 * Day, false, false, Day, false, 7 * Day}, {false, Day, false, false, 7 * Day, false, 7 * Day},
        {false, 7 * Day, true, false, Day, false, Day},      {false, Day, false, true, 0, true, Day},
        {true, 0, false, false, 7 * Day, true, 0},
    };
    testing_support::ManualClock wall;
    engine::MemoryPreferences preferences;
    testing_support::Launch launch(wall, preferences);
    for (const Case& c : cases) {
        game::ads::NoAdsModel model(launch.timers);
        if (c.unlimitedBefore) {
            model.MakeUnlimited();
        } else {
            // An ended period began long enough ago to be over.
            const double ago = c.ended ? c.running + Day : 0;
            auto start = std::make_shared<core::clock::Time>(
                launch.clock.Now().AddMilliseconds(-static_cast<std::int64_t>(ago * 1000)));
            model.SetDuration(launch.timers.Create(start, c.running), c.running);
        }
        game::store::NoAdsPurchaseCommand(c.product, c.productDuration, model, launch.timers).Execute();
        EXPECT_EQ(model.IsUnlimited(), c.unlimitedAfter);
        EXPECT_EQ(model.DurationTime(), c.durationAfter);
        EXPECT_EQ(model.IsActive() || model.IsUnlimited(), true) << "an ended period is followed by a new one";
    }
}

}  // namespace
