#include <optional>

#include "core/startup/AssetProvider.h"
#include "game/production/ProductionBootstrap.h"
#include "game/production/ProductionFixture.h"
#include "game/production/ProductionInstaller.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace {

using namespace game::production;

/// The sample press on its place, over the real record store, warehouses and wallet: the place's context as its
/// installer makes it, and a building (its machine's context) that can be removed and built again.
struct CycleFixture : game_testing::ProductionFixture {
    CycleFixture() : place(&launch.container), walletCreator(launch.container) {
        wallet.emplace(walletCreator, resources, provider, launch.store);
        place.Bind<game::warehouses::ContainerWarehouses>().FromInstance(warehouses);
        place.Bind<game::warehouses::ContainerWarehouseServices>().FromInstance(services);
        place.Bind<ProductionModelsContainer>().FromInstance(models);
        place.Bind<game::wallet::PlayerResourcesModel>().FromInstance(*wallet);
        place.Bind<IPrestigeMultiplier>().FromInstance(prestige);
        ProductionInstaller::Bind(place, const_cast<ProductionConfig&>(*press), nullptr, nullptr);
        place.Start();
    }

    ProductionModel& Model() { return place.Resolve<ProductionModel>(); }
    game::warehouses::Warehouse& Stock() { return place.Resolve<game::warehouses::Warehouse>(); }
    const core::resources::IResourceConfig& In() { return *Model().InputResource; }
    const core::resources::IResourceConfig& Out() { return *Model().OutputResource; }
    double Held(const core::resources::IResourceConfig& r) { return Stock()[r].SlotData().Value(); }
    double Soft() { return wallet->GetSlotData("resources/soft").Value(); }
    bool Processing() { return dynamic_cast<ProductionProcessor&>(Model().Processor()).IsProcessing(); }
    ProductionBootstrap& Bootstrap() { return machine->Resolve<ProductionBootstrap>(); }
    double Revenue() { return Model().Upgrades.ProductionAttributes.GetRevenueWithMultiplier(); }

    /// Stock as it stands when the building is made.
    void Fill(double input, double output) {
        Stock().Do().Add(In(), input);
        Stock().Do().Add(Out(), output);
    }
    void Build() {
        machine.emplace(&place);
        MachineToolInstaller::Bind(*machine, warehouseView, processorView);
        machine->Start();
    }
    void Remove() { machine.reset(); }
    void Seconds(double seconds) { launch.Frames(static_cast<int>(seconds * 10 + 0.5), 0.1); }

    engine::Assets gameAssets{VENDANGE_TEST_ASSETS, types};
    core::startup::AssetProvider provider{gameAssets};
    game::wallet::ResourceConfigsContainer resources{provider};
    game::warehouses::ContainerWarehouses warehouses;
    game::warehouses::ContainerWarehouseServices services;
    ProductionModelsContainer models;
    engine::Container place;
    core::startup::CreatorInDiContainer walletCreator;
    std::optional<game::wallet::PlayerResourcesModel> wallet;
    WarehouseView warehouseView;
    ProcessorView processorView;
    std::optional<engine::Container> machine;
};

// The press's cycle lasts 4 s at every speed level; its stock holds 20 of each.

TEST_F(CycleFixture, CyclesRunBackToBackUntilRoomRunsOutAndResumeTheMomentItFrees) {
    Store("production_press", ProductionData(1, 1, 1, true));
    Fill(3, 18);
    Build();
    EXPECT_TRUE(Processing()) << "input and room at construction start the first cycle at once";
    EXPECT_FALSE(Bootstrap().IsWaiting());
    EXPECT_EQ(models.GetItem("production_press").get(), &Model());

    const double pay = Revenue();
    Seconds(3.9);
    EXPECT_EQ(Held(In()), 3) << "goods move at the cycle's end";
    Seconds(0.2);
    EXPECT_EQ(Held(In()), 2);
    EXPECT_EQ(Held(Out()), 19);
    EXPECT_DOUBLE_EQ(Soft(), pay);
    Seconds(4);
    EXPECT_EQ(Held(In()), 1);
    EXPECT_EQ(Held(Out()), 20);
    EXPECT_DOUBLE_EQ(Soft(), 2 * pay);
    EXPECT_FALSE(Processing()) << "no room: the press waits";
    EXPECT_TRUE(Bootstrap().IsWaiting());

    Seconds(10);
    EXPECT_EQ(Held(In()), 1);
    Stock().Do().Substract(Out(), 1);  // a pickup frees room
    EXPECT_TRUE(Processing());
    Seconds(4.1);
    EXPECT_EQ(Held(In()), 0);
    EXPECT_EQ(Held(Out()), 20);
    EXPECT_FALSE(Processing());
    Stock().Do().Substract(Out(), 1);
    EXPECT_FALSE(Processing()) << "room again, but no input";
    Stock().Do().Add(In(), 1);
    EXPECT_TRUE(Processing());
}

TEST_F(CycleFixture, TheCyclePaysTheRevenueInForceAtItsEnd) {
    Store("production_press", ProductionData(1, 1, 1, true));
    Fill(5, 0);
    Build();
    const double before = Revenue();
    Seconds(2);
    Model().SetLevel(1, 2, 1, true);  // a revenue upgrade mid-cycle
    const double after = Revenue();
    ASSERT_NE(before, after);
    Seconds(2.1);
    EXPECT_DOUBLE_EQ(Soft(), after);

    Parameters().GetParameter<game::parameters::IncomeMultiplication>().SetValue(true);
    Seconds(4);
    EXPECT_DOUBLE_EQ(Soft(), after + 2 * after);
}

TEST_F(CycleFixture, ABuildingBoughtAgainAfterTheWipeDoesNotFinishTheOldCycle) {
    Store("production_press", ProductionData(1, 1, 1, true));
    Fill(4, 0);
    Build();
    Seconds(2);
    Model().WipeProduction();
    EXPECT_FALSE(Processing()) << "the wipe stops the running cycle without its end";
    Remove();

    Seconds(1);
    Model().BuyProduction();
    Build();  // its first cycle starts now and ends 4 s later
    Seconds(1.5);  // past the old cycle's end
    EXPECT_EQ(Held(In()), 4);
    EXPECT_EQ(Held(Out()), 0);
    EXPECT_EQ(Soft(), 0);
    Seconds(2.6);
    EXPECT_EQ(Held(In()), 3);
    EXPECT_EQ(Held(Out()), 1);
    EXPECT_DOUBLE_EQ(Soft(), Revenue());
}

TEST_F(CycleFixture, AWipedBuildingNoLongerWaitsForStock) {
    Store("production_press", ProductionData(1, 1, 1, true));
    Build();  // empty: it waits
    EXPECT_TRUE(Bootstrap().IsWaiting());
    Model().WipeProduction();
    EXPECT_FALSE(Bootstrap().IsWaiting());
    Fill(3, 0);  // stock arriving while the building's objects are still there
    EXPECT_FALSE(Processing());
    Seconds(5);
    EXPECT_EQ(Held(In()), 3);
    EXPECT_EQ(Soft(), 0);
}

TEST_F(CycleFixture, CyclesOfNoLengthFollowOneAnotherWithoutNesting) {
    Store("production_press", ProductionData(1, 1, 1, true));
    Model().Upgrades.SpeedAttributes.SetMultiplier(std::numeric_limits<double>::infinity());
    Fill(20, 5);
    int starts = 0;
    engine::Owner listener;
    Model().ProcessorEvents().OnStart().Subscribe(listener, [&](float duration) {
        EXPECT_EQ(duration, 0);
        ++starts;
    });
    Build();
    EXPECT_EQ(starts, 15);
    EXPECT_EQ(Held(In()), 5);
    EXPECT_EQ(Held(Out()), 20);
    EXPECT_DOUBLE_EQ(Soft(), 15 * Revenue());
    EXPECT_TRUE(Bootstrap().IsWaiting());
}

}  // namespace
