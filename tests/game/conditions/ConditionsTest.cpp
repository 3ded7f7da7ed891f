/*
 * Checks the unlock conditions that the factory makes, each against the part of the shared game
 * state it follows. A test builds a condition, changes its source through the wallet, a warehouse,
 * a manager, a stored record, a parameter or a prestige purchase, and then reads the verdict.
 * Where the announcements matter too, the condition first passes through a helper that logs them.
 * Several tests create the source after the condition, to show that the condition waits for it.
 * Others dispose the condition and show that its last verdict stays.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/conditions/GameState.h"
#include "game/orders/OrderConditions.h"
#include "game/parameters/Parameters.h"
#include "game/production/ProductionModel.h"

namespace {

using game::production::ProductionData;

struct Conditions : ::testing::Test {
    /// Records every announcement of a condition.
    template <class T>
    std::shared_ptr<T> Heard(std::shared_ptr<T> condition) {
        // The log starts with the subscription, so a verdict reached while the factory built the
        // condition is not in it. Conditions passed through here share one log, in order of
        // arrival, and a test that cares clears it first.
        condition->OnChangeAvailable.Subscribe(listener, [this](bool value) { heard.push_back(value); });
        return condition;
    }

    void StoreLevels(const std::string& key, int current, int revenue) {
        // A new record object goes in each time, through the store itself. Conditions on stored
        // levels are expected to notice this without being told.
        records().store.SetData<ProductionData>(key, std::make_shared<ProductionData>(current, revenue, 0, true));
    }
    void StorePrestige(int level) {
        auto data = std::make_shared<game::prestige::PrestigeData>();
        data->CurrentLevel = level;
        // This changes the level behind the prestige service's back: nothing is bought, so the
        // service does not announce an upgrade. The prestige model still sees it, since it reads
        // the stored record.
        records().store.SetData<game::prestige::PrestigeData>(state.prestige.Key(), data);
    }
    // A failed assertion here leaves this helper but not the calling test, which goes on with its
    // remaining checks.
    void BuyPrestige() { ASSERT_TRUE(state.BuyPrestige()); }
    testing_support::StoreWithCreator& records() { return state.records; }

    engine::MemoryPreferences preferences;
    game_test::GameState state{preferences};
    game::conditions::UnitLogicFactory& factory = state.factory;
    engine::Owner listener;
    std::vector<bool> heard;
};

TEST_F(Conditions, AWalletConditionHoldsAtExactlyTheAmountAndReannouncesEveryChange) {
    state.wallet.Add("resources/hard", 100, "test", "test");
    auto gems = Heard(factory.CreateCheckerResource("resources/hard", 100));
    EXPECT_TRUE(gems->IsAvailable());
    // The wallet goes from 100 to 99 and then to 98. The second step does not alter the verdict,
    // yet it is announced again, so listeners must bear repeated values.
    state.wallet.Substract("resources/hard", 1, "test", "test");
    state.wallet.Substract("resources/hard", 1, "test", "test");
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
    gems->SetNewValue(98);  // a lower price is met at once
    EXPECT_TRUE(gems->IsAvailable());
    // An unknown resource key is refused when the condition is made; it does not yield a condition
    // that simply stays closed.
    EXPECT_THROW(factory.CreateCheckerResource("resources/nothing", 1), std::out_of_range);
    EXPECT_THROW(factory.CreateCheckerForFinalWarehouse("resources/nothing", 1), std::out_of_range);
    EXPECT_THROW(factory.CheckingEmptySpaceInWarehouse("resources/nothing", 1, "cellar"), std::out_of_range);
}

TEST_F(Conditions, TheFinalWarehouseConditionWaitsForTheFinalWarehouse) {
    auto bottles = Heard(factory.CreateCheckerForFinalWarehouse("resources/grapes_pack", 3));
    EXPECT_FALSE(bottles->IsAvailable());
    heard.clear();

    auto config = state.StockConfig("final_warehouse", "resources/grapes_pack", 10);
    game::warehouses::Warehouse warehouse(records().creator, config);
    // Stocked before it is registered, so registration alone has to bring the verdict: 4 in stock
    // against the 3 required.
    warehouse.Do().Add(state.resources.Resource("resources/grapes_pack"), 4);
    game_test::PlainFinalWarehouseService final(warehouse);
    state.services.AddItem(config, final);
    EXPECT_EQ(heard, std::vector<bool>{true});

    // Two remain. That is too few for the condition of 3, while a new condition of 2, made with
    // the warehouse already registered, holds at once.
    final.SubstractFromWarehouse(state.resources.Resource("resources/grapes_pack"), 2);
    EXPECT_FALSE(bottles->IsAvailable());
    EXPECT_TRUE(factory.CreateCheckerForFinalWarehouse("resources/grapes_pack", 2)->IsAvailable());
}

TEST_F(Conditions, AFreeSpaceConditionBindsOnlyToTheStockPointItNames) {
    auto room = Heard(factory.CheckingEmptySpaceInWarehouse("resources/grapes", 4, "press"));
    heard.clear();
    auto cellarConfig = state.StockConfig("cellar", "resources/grapes", 10);
    game::warehouses::Warehouse cellarWarehouse(records().creator, cellarConfig);
    game_test::PlainWarehouseService cellar(cellarWarehouse);
    // The cellar has 10 free for the same resource, more than the 4 asked for. It must be passed
    // over purely because its key differs.
    state.services.AddItem(cellarConfig, cellar);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(room->IsAvailable());

    auto pressConfig = state.StockConfig("press", "resources/grapes", 10);
    game::warehouses::Warehouse pressWarehouse(records().creator, pressConfig);
    game_test::PlainWarehouseService press(pressWarehouse);
    press.AddToWarehouse(state.resources.Resource("resources/grapes"), 6);
    state.services.AddItem(pressConfig, press);
    EXPECT_EQ(heard, std::vector<bool>{true});  // 4 free of 10
    // With 7 stored, 3 places are free. The two fresh conditions below put the limit between 3,
    // which fits, and 4, which does not.
    press.AddToWarehouse(state.resources.Resource("resources/grapes"), 1);
    EXPECT_FALSE(room->IsAvailable());
    EXPECT_TRUE(factory.CheckingEmptySpaceInWarehouse("resources/grapes", 3, "press")->IsAvailable());
    EXPECT_FALSE(factory.CheckingEmptySpaceInWarehouse("resources/grapes", 4, "press")->IsAvailable());
}

TEST_F(Conditions, AManagerConditionHoldsWhileAnyManagerIsHired) {
    game::managers::WarehouseManagerConfig managerConfig;
    game::managers::ManagerModel first;
    game::managers::ManagerModel second;
    // A level above 0 counts as hired. The second manager keeps its initial level.
    first.SetLevel(2);
    state.managers.Add(first, managerConfig);
    state.managers.Add(second, managerConfig);
    auto hired = factory.CreateHasManagerChecker();
    EXPECT_TRUE(hired->IsAvailable());
    second.SetLevel(0);  // the last announcement is of a manager not hired; the first still is
    EXPECT_TRUE(hired->IsAvailable());
    first.SetLevel(0);
    EXPECT_FALSE(hired->IsAvailable());

    // A manager registered after the condition was made has to be followed as well. Joining
    // unhired leaves the verdict closed, and the first level opens it.
    game::managers::ManagerModel later;
    state.managers.Add(later, managerConfig);
    EXPECT_FALSE(hired->IsAvailable());
    later.SetLevel(1);
    EXPECT_TRUE(hired->IsAvailable());
    second.SetLevel(0);
    EXPECT_TRUE(hired->IsAvailable());
}

TEST_F(Conditions, LevelConditionsFollowTheirOwnerOrTheStoredRecord) {
    // This kind holds strictly below the limit: 5 against 5 is closed, 4 is open. Its level comes
    // from the owner through a call, not from the store.
    auto below = factory.CreateChekerMaxLevel(5, 5);
    EXPECT_FALSE(below->IsAvailable());
    below->SetCurrentLevel(4);
    EXPECT_TRUE(below->IsAvailable());

    game::production::ProductionConfig press;
    press.SetKey("press");
    auto built = factory.CreateBuildingTrigger(1, "press");
    auto revenue = factory.CreateProductionRevenueLevel(3, press);
    EXPECT_FALSE(built->IsAvailable());  // no record: nothing built
    EXPECT_FALSE(revenue->IsAvailable());
    // The record says level 1 and revenue level 2, so the building condition of 1 opens while the
    // revenue condition of 3 waits for the next record.
    StoreLevels("press", 1, 2);
    EXPECT_TRUE(built->IsAvailable());
    EXPECT_FALSE(revenue->IsAvailable());
    StoreLevels("press", 1, 3);
    EXPECT_TRUE(revenue->IsAvailable());
    // Level 0 would close the building condition if the condition did not compare the record's key
    // with its own.
    StoreLevels("cellar", 0, 0);  // another building's record changes nothing
    EXPECT_TRUE(built->IsAvailable());
}

TEST_F(Conditions, PrestigeConditionsCompareReachedAndAbove) {
    auto reached = factory.CreatePrestigeTrigger(1);
    auto above = factory.CreatePrestigeLevelOver(1);
    EXPECT_FALSE(reached->IsAvailable());
    EXPECT_FALSE(above->IsAvailable());
    // At level 1 the two kinds differ: one accepts a level equal to its number, the other needs a
    // greater one.
    BuyPrestige();
    EXPECT_TRUE(reached->IsAvailable());
    EXPECT_FALSE(above->IsAvailable());
    EXPECT_TRUE(factory.CreatePrestigeTrigger(1)->IsAvailable());  // read at construction
    EXPECT_FALSE(factory.CreatePrestigeTrigger(2)->IsAvailable());
    StorePrestige(2);
    EXPECT_FALSE(above->IsAvailable()) << "a record stored otherwise is read by the next check only";
    EXPECT_TRUE(factory.CreatePrestigeLevelOver(1)->IsAvailable());  // read at construction
    // The level is set back to 1 so that the purchase leads to level 2. Buying announces the
    // upgrade, and this makes the older condition read the level again.
    StorePrestige(1);
    BuyPrestige();
    EXPECT_TRUE(above->IsAvailable());
}

// The level reached is told when a level is bought: after the new level is stored and its buildings unlocked, and
// before the economy is reset. A record stored otherwise is read by the next check only.
TEST_F(Conditions, APrestigeTriggerOpensInTheLevelUpOnceItsBuildingsAreUnlockedAndBeforeTheReset) {
    auto reached = Heard(factory.CreatePrestigeTrigger(1));
    int wiped = 0;
    state.wipe.Wiped.Subscribe(listener, [&] { ++wiped; });
    struct Moment {
        int level;
        bool pressTwoUnlocked;
        int wiped;
    };
    std::vector<Moment> moments;
    // A second listener on the same condition takes a snapshot from inside the announcement.
    // Looking after the purchase could not show the order of unlocking, announcing and resetting.
    reached->OnChangeAvailable.Subscribe(listener, [&](bool) {
        // The record may be absent, so the pointer is tested before its flag is read. An absent
        // record counts as still locked.
        const auto press = records().store.GetData<ProductionData>("press_production_2");
        moments.push_back({state.prestige.GetLevel(), press && press->IsUnlocked, wiped});
    });
    BuyPrestige();
    ASSERT_EQ(moments.size(), 1U);
    EXPECT_EQ(moments[0].level, 1);
    EXPECT_TRUE(moments[0].pressTwoUnlocked);
    // No reset had been heard when the condition opened, and exactly one had been when the
    // purchase returned. The announcement therefore falls between the unlocks and the reset.
    EXPECT_EQ(moments[0].wiped, 0);
    EXPECT_EQ(wiped, 1);
    EXPECT_EQ(heard, (std::vector<bool>{true}));

    auto second = factory.CreatePrestigeTrigger(2);
    // The stored level already satisfies the new trigger, but it stays closed until a purchase
    // announces itself. That purchase starts from the stored 2 and ends at 3.
    StorePrestige(2);
    EXPECT_FALSE(second->IsAvailable());
    BuyPrestige();
    EXPECT_TRUE(second->IsAvailable());
    EXPECT_EQ(state.prestige.GetLevel(), 3);
}

TEST_F(Conditions, DisposingAConditionEndsItsSubscriptions) {
    game::managers::WarehouseManagerConfig managerConfig;
    game::managers::ManagerModel manager;
    state.managers.Add(manager, managerConfig);
    auto& soft = state.resources.Resource("resources/soft");
    auto& slotChange = state.wallet.GetObservable(soft).Observable().SlotChange();
    // Takes the number of listeners on six signals afresh at each call. The record store is not
    // among them, so the building trigger is judged further down by its behaviour.
    auto counts = [&] {
        return std::vector<std::size_t>{slotChange.Count(),
                                        state.services.FinalWarehouse.OnInit.Count(),
                                        state.services.OnItemAdded.Count(),
                                        state.managers.OnDataAdded().Count(),
                                        manager.OnLevelChange().Count(),
                                        state.prestigeService.OnUpgradePrestige.Count()};
    };
    // The comparison is with this starting point and not with zero, because other parts of the
    // shared state may be listening as well.
    const std::vector<std::size_t> before = counts();

    // A panel rebuilt on every click makes its conditions anew each time; none of the old ones may stay behind,
    // even while something still holds them.
    std::vector<std::shared_ptr<core::conditions::UnitLogic>> kept;
    for (int click = 0; click < 3; ++click) {
        std::vector<std::shared_ptr<core::conditions::UnitLogic>> made{
            factory.CreateCheckerResource(soft, 10),
            factory.CreateCheckerForFinalWarehouse("resources/grapes_pack", 1),
            factory.CheckingEmptySpaceInWarehouse("resources/grapes", 1, "press"),
            factory.CreateHasManagerChecker(),
            factory.CreateBuildingTrigger(1, "press"),
            factory.CreatePrestigeTrigger(1),
        };
        for (const auto& condition : made) {
            condition->Dispose();
            // Holding a pointer keeps the condition from being destroyed during the comparison, so
            // the counts can return to their start only through the disposal.
            kept.push_back(condition);
        }
    }
    EXPECT_EQ(counts(), before);

    // A disposed condition that is still held hears nothing more of its source.
    auto built = factory.CreateBuildingTrigger(1, "press");
    auto reached = factory.CreatePrestigeTrigger(1);
    auto rich = factory.CreateCheckerResource(soft, 10);
    built->Dispose();
    reached->Dispose();
    rich->Dispose();
    // Each change would meet one of the three conditions: building level 1, prestige level 1 and
    // 10 coins. A verdict still closed afterwards shows that the source was not heard.
    StoreLevels("press", 1, 1);
    BuyPrestige();
    state.wallet.Add(soft, 10, "test", "test");
    EXPECT_FALSE(built->IsAvailable());
    EXPECT_FALSE(reached->IsAvailable());
    EXPECT_FALSE(rich->IsAvailable());
}

}  // namespace

TEST_F(Conditions, OrderConditionsFollowTheSalesSwitchAndTheOrdersFeature) {
    // A reference to the live parameter, so setting it is the very change the condition follows.
    auto& autoOrders = state.parameters.GetParameter<game::parameters::AutoOrdersEnabled>();
    auto enabled = Heard(factory.CreateCheckerAutoOrder());
    EXPECT_FALSE(enabled->IsAvailable());
    autoOrders.SetValue(true);
    EXPECT_TRUE(enabled->IsAvailable());

    // Orders exist once the orders stage has begun and an aged-barrel production stands, in either order.
    auto available = factory.CreateOrdersAvailable();
    EXPECT_FALSE(available->IsAvailable());
    game::production::ProductionConfig cellarConfig;
    cellarConfig.SetKey("cellar_production_1");
    auto cellar = std::make_shared<game::production::ProductionModel>(nullptr, nullptr, cellarConfig, records().store,
                                                                      nullptr, state.prestige, state.parameters);
    // The output resource marks this production as one of aged barrels. It is set before
    // registration, so it is there when the production joins the container.
    cellar->OutputResource = &state.resources.Resource("resources/barrel_aged");
    StoreLevels("cellar_production_1", 1, 1);
    // The production now stands, but the orders stage has not begun. One half of the rule must not
    // open the condition alone.
    state.productions.AddItem("cellar_production_1", cellar);
    EXPECT_FALSE(available->IsAvailable());
    state.parameters.GetParameter<game::parameters::FtueOrdersStageStarted>().SetValue(true);
    EXPECT_TRUE(available->IsAvailable());

    enabled->Dispose();
    available->Dispose();
    heard.clear();
    // The switch goes off after the disposal. Nothing is logged, and the condition keeps its last
    // verdict, open, although the parameter now says otherwise.
    autoOrders.SetValue(false);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(enabled->IsAvailable());
}
