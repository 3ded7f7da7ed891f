/*
 * Tests the rules of the vineyard's fields: hiring, training and income of workers, opening and
 * wiping plots, bush growth levels, and the index that finds bushes by their view. The fixture
 * wires real models to the game's configuration, a wallet and a record store, so expected prices
 * come from the loaded progressions and not from fixed numbers. The service charges the wallet and
 * then changes the model, while the model alone changes counts and levels without payment. Several
 * tests therefore compare balance, model, saved record and achievement after one action.
 */
#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "game/RegisterTypes.h"
#include "game/quests/AchievementsChannel.h"
#include "game/vineyard/BushSystems.h"
#include "game/vineyard/FieldGrassland.h"
#include "game/vineyard/FieldsInstaller.h"
#include "game/vineyard/FieldsWorkersService.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "support/StoreWithCreator.h"

namespace {

using namespace game::vineyard;

// The asset loader gets this registry, so the types of all three layers are registered before any
// configuration is loaded.
std::unique_ptr<engine::TypeRegistry> Types() {
    auto types = std::make_unique<engine::TypeRegistry>();
    engine::RegisterEngineTypes(*types);
    core::RegisterTypes(*types);
    game::RegisterTypes(*types);
    return types;
}

/// The fields models over the game's own configuration, a real wallet and record store, starting empty.
struct FieldsFixture : ::testing::Test {
    // Members are constructed in the order they are declared, and later ones take references to
    // earlier ones: types before assets, assets before provider, the wallet and models after the
    // store. Keep that order when adding a member.
    engine::MemoryPreferences preferences;
    std::unique_ptr<engine::TypeRegistry> types = Types();
    engine::Assets assets{VENDANGE_TEST_ASSETS, *types};
    testing_support::StoreWithCreator records{preferences};
    core::startup::AssetProvider provider{assets};
    game::wallet::ResourceConfigsContainer resources{provider};
    game::wallet::PlayerResourcesModel wallet{records.creator, resources, provider, records.store};
    game::parameters::GlobalParameterList list;
    game::parameters::GlobalParameters parameters{list};
    game::quests::AchievementsContainer slots;
    game::quests::AchievementsChannel achievements{slots};
    const FieldWorkersProgression& planters = *assets.Load<FieldWorkersProgression>(FieldsInstaller::PlantersPath);
    const FieldWorkersProgression& gatherers = *assets.Load<FieldWorkersProgression>(FieldsInstaller::GatherersPath);
    // Both progressions have the same type, so the names keep planters and gatherers from being
    // swapped.
    FieldsWorkersModel model{engine::Named<"planter", const FieldWorkersProgression&>(planters),
                             engine::Named<"gatherer", const FieldWorkersProgression&>(gatherers), records.store,
                             parameters};
    FieldsWorkersService service{model, wallet, achievements};

    double Soft() { return wallet.GetSlotData("resources/soft").Value(); }
    // Reads the workers back from the store, so a test sees what was saved and not only what the
    // model holds.
    std::shared_ptr<WorkersData> Record() { return records.store.GetData<WorkersData>(WorkerModel::Key); }
};

TEST_F(FieldsFixture, ANewGameHasNoWorkersAndHiresArePricedByTheCountHired) {
    EXPECT_EQ(model.Planters.Amount(), 0);
    EXPECT_EQ(model.Gatherer.Level.Value(), 0);
    EXPECT_EQ(model.Gatherer.GetHireCost().Value, gatherers.AmountComponent().GetValue(0));
    for (int i = 0; i < 3; ++i) {
        // Hiring through the model takes no payment: the wallet is never filled in this test.
        model.Gatherer.Hire();
    }
    // The price is looked up by the number already hired, so after three hires the next one costs
    // entry 3.
    EXPECT_EQ(model.Gatherer.GetHireCost().Value, gatherers.AmountComponent().GetValue(3));
    EXPECT_EQ(model.Gatherer.GetHireCost().Resource, &resources.Resource("resources/soft"));
    EXPECT_EQ(model.Gatherer.CountWorkers.Value(), 3);
    EXPECT_EQ(Record()->AmountGatherers, 3);
    EXPECT_EQ(Record()->AmountPlanters, 0);
}

TEST_F(FieldsFixture, IncomeIsDoubledWhileTheParameterHolds) {
    auto& doubled = parameters.GetParameter<game::parameters::IncomeMultiplication>();
    const double single = planters.SoftComponent().GetValue(0);
    EXPECT_EQ(model.Planters.GetIncome().Value, single);
    doubled.SetValue(true);
    // The same model answers single, double and single again, so the parameter has to be read at
    // each call and not kept from construction.
    EXPECT_EQ(model.Planters.GetIncome().Value, 2 * single);
    doubled.SetValue(false);
    EXPECT_EQ(model.Planters.GetIncome().Value, single);
}

TEST_F(FieldsFixture, AHireIsPaidFirstAndNothingHappensWhenTheWalletRefuses) {
    wallet.Add("resources/soft", 5, "test", "test");  // below the first gatherer's price
    EXPECT_FALSE(service.HireGatherer());
    EXPECT_EQ(Soft(), 5);
    EXPECT_EQ(model.Gatherer.Amount(), 0);
    EXPECT_EQ(achievements.GetValue("hired_workers"), 0);
    // Training goes through the wallet as well, and a refusal leaves the level at 0.
    EXPECT_FALSE(service.TrainGatherer());
    EXPECT_EQ(model.Gatherer.Level.Value(), 0);

    // The price is read before paying, because the hire itself moves it on to the next entry. The
    // balance goes from 5 to 5 + price and back to 5.
    const double price = model.Gatherer.GetHireCost().Value;
    wallet.Add("resources/soft", price, "test", "test");
    EXPECT_TRUE(service.HireGatherer());
    EXPECT_EQ(Soft(), 5);
    EXPECT_EQ(model.Gatherer.Amount(), 1);
    EXPECT_EQ(achievements.GetValue("hired_workers"), 1);
}

TEST_F(FieldsFixture, TheSixteenthHireChargesAndCountsNothing) {
    // Far more than the hires cost, so the refusal below can only come from the limit on workers.
    wallet.Add("resources/soft", 1e12, "test", "test");
    for (int i = 0; i < WorkerModel::MaxAmount; ++i) {
        ASSERT_TRUE(service.HirePlanter());
    }
    const double before = Soft();
    EXPECT_FALSE(service.HirePlanter());
    // The model refuses as well, so the limit of 15 holds for a caller that does not go through
    // the service.
    EXPECT_FALSE(model.Planters.Hire());
    EXPECT_EQ(Soft(), before);
    EXPECT_EQ(model.Planters.Amount(), 15);
    EXPECT_EQ(achievements.GetValue("hired_workers"), 15);
}

TEST_F(FieldsFixture, TheResetLeavesOneWorkerOfEachKindAtLevelOneAndRunsTheAddedActions) {
    int refreshed = 0;
    model.AddWipeAction([&] { ++refreshed; });
    // Moves the gatherers off their starting level, so that level 1 afterwards is the work of the
    // reset.
    model.Gatherer.Upgrade();
    model.Gatherer.Upgrade();
    // The reset does not return to the empty start: planters, who had no worker and no level, go
    // up to one of each.
    model.WipeData();
    auto data = Record();
    EXPECT_EQ(
        (std::vector<int>{data->GatherersLevel, data->PlantersLevel, data->AmountGatherers, data->AmountPlanters}),
        (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(model.Planters.CountWorkers.Value(), 1);
    EXPECT_EQ(model.Gatherer.Level.Value(), 1);
    EXPECT_EQ(refreshed, 1);
}

TEST_F(FieldsFixture, OpeningAPlotCountsItAndOpensItsWarehouseBeforeItsBushes) {
    FieldGrasslandModel plots(*assets.Load<FieldGrasslandConfig>(FieldsInstaller::GrassPath), records.store,
                              achievements);
    FieldGrasslandService grassland(plots, *assets.Load<GrowConfig>(FieldsInstaller::GrowPath));
    // With no plot open yet, both halves of the pair are null, so a caller has to check them
    // before use.
    const auto before = grassland.GetFieldsByIndex(0);
    EXPECT_EQ(before.first, nullptr);
    EXPECT_EQ(before.second, nullptr);
    std::vector<int> opened;
    grassland.OpenedWarehouse.Subscribe(grassland, [&](int count) { opened.push_back(count); });
    grassland.OpenNewField();
    grassland.OpenNewField();
    // The event carries the number of plots open after the change, so the first opening reports 1
    // and not 0.
    EXPECT_EQ(opened, (std::vector<int>{1, 2}));
    EXPECT_EQ(achievements.GetValue("plantation_level"), 2);
    int refreshed = 0;
    grassland.OnRefresh.Subscribe(grassland, [&] { ++refreshed; });
    // A wipe leaves one plot open, not none. The achievement has to follow it down from 2 to 1, so
    // its value is set and not only added to.
    grassland.Wipe();
    EXPECT_EQ(plots.GetOpenedFields(), 1);
    EXPECT_EQ(achievements.GetValue("plantation_level"), 1);
    EXPECT_EQ(refreshed, 1);
}

TEST(BushGrowth, ShowsLevelOneAtOnceThenOneMoreEachThirdAndGrownAtTheGrowTimeAndLevelOneBeforeTimeZero) {
    GrowConfig config;
    config.GrowTime = 30;
    config.MaxLevel = 4;
    // With a grow time of 30 and four levels, each level lasts 10: 9.99 still shows 1, 10 shows 2,
    // 20 shows 3 and 30 shows 4. The extremes check the limits: 1e30 does not fit an int, so it
    // has to be capped before any conversion, and times below zero stay at level 1.
    const std::vector<std::pair<float, int>> cases{{0.016F, 1}, {9.99F, 1}, {10, 2},    {19.99F, 2}, {20, 3},
                                                   {29.99F, 3}, {30, 4},    {1e30F, 4}, {-0.5F, 1},  {-999999, 1}};
    for (const auto& [timer, level] : cases) {
        EXPECT_EQ(BushGrowSystem::LevelAt(timer, config), level) << timer;
    }
}

}  // namespace

// Workers find the live bush of the copy they carry through an index by view, which must follow every remake of the
// bushes (the first plot, the prestige) and never give a bush of a view that is gone.
TEST(BushesByViewIndex, FollowsRemadeBushesAndKeepsCreationOrderAndForgetsViewsThatAreGone) {
    engine::ecs::World world;
    BushView first;
    BushView second;
    auto make = [&](BushView& view, BushState state) {
        BushComponent& bush = world.Add<BushComponent>(world.Create());
        bush.View = &view;
        bush.State = state;
    };
    // Made while the world holds no bushes, so everything it finds later comes from following the
    // world.
    BushesByView index(world);
    auto states = [&](const engine::Ref<BushView>& view) {
        std::vector<BushState> found;
        index.Each(view, [&](BushComponent& bush) { found.push_back(bush.State); });
        return found;
    };
    make(first, BushState::Free);
    make(second, BushState::Level0);
    EXPECT_EQ(states(&first), (std::vector<BushState>{BushState::Free}));
    EXPECT_EQ(index.First(&second)->State, BushState::Level0);

    for (engine::ecs::Entity entity : engine::ecs::Filter<BushComponent>(world).Entities()) {
        world.Destroy(entity);
    }
    // The view still exists but its bush does not, so the lookup gives null and not the destroyed
    // component.
    EXPECT_EQ(index.First(&first), nullptr);
    make(first, BushState::MaxLevel);
    make(second, BushState::MaxLevel);
    make(first, BushState::Level2);
    // Two bushes share this view. They come in creation order, without the other view's bush made
    // between them, and First gives the earlier one.
    EXPECT_EQ(states(&first), (std::vector<BushState>{BushState::MaxLevel, BushState::Level2}));
    EXPECT_EQ(index.First(&first)->State, BushState::MaxLevel);

    // On the heap so that the view can end while its bush stays in the world.
    auto gone = std::make_unique<BushView>();
    const engine::Ref<BushView> goneRef(gone.get());
    make(*gone, BushState::Free);
    EXPECT_EQ(states(goneRef).size(), 1U);
    gone.reset();
    EXPECT_TRUE(states(goneRef).empty());
    // A bush whose view is gone must not turn up under the null view either.
    EXPECT_TRUE(states(nullptr).empty());
    EXPECT_EQ(states(&second), (std::vector<BushState>{BushState::MaxLevel}));
}
