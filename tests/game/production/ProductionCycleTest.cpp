/*
 * Runs whole production cycles in simulated time and checks what they do to stock, money and
 * effects, then checks the barrel row and the animation speeds. A test stores the record, fills
 * the stock and calls Build, which starts a machine container under the place container; Seconds
 * then moves time on, and stock and wallet are read back. The place outlives the machine, so a
 * building can be removed and built again over the same model, stock and wallet.
 */
#include <optional>

#include "core/startup/AssetProvider.h"
#include "game/production/CellarWarehouse.h"
#include "game/production/ProductionBootstrap.h"
#include "game/production/ProductionFixture.h"
#include "game/production/ProductionInstaller.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/production/WorkAnimationViews.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace {

using namespace game::production;
using game::effects::VFXEventType;

/// Remembers the effects asked for; shows none.
struct SeenEffects : game::effects::IVFXService {
    std::vector<VFXEventType> spawned;
    engine::SceneObject* SpawnVFX(const std::string&, glm::vec3, engine::Transform*) override { return nullptr; }
    engine::SceneObject* SpawnVFX(VFXEventType type, glm::vec3, engine::Transform*) override {
        // Only this overload keeps a trace; effects asked for by name and the BoomCoin calls go
        // unrecorded. The null result means that code under test has to manage without a spawned
        // object.
        spawned.push_back(type);
        return nullptr;
    }
    void BoomCoin(const std::string&, glm::vec2) override {}
    void BoomCoin(const std::string&) override {}
    void BoomCoin(const core::resources::IResourceConfig&, glm::vec2) override {}
    void DestroyVFX(const std::string&, engine::SceneObject&) override {}
    void DestroyVFX(VFXEventType, engine::SceneObject&) override {}
    void AddLayout(const std::string&, engine::ui::RectTransform&) override {}
};

/// The sample press on its place, over the real record store, warehouses and wallet: the place's context as its
/// installer makes it, and a building (its machine's context) that can be removed and built again.
struct CycleFixture : game_testing::ProductionFixture {
    CycleFixture() : place(&launch.container), walletCreator(launch.container) {
        wallet.emplace(walletCreator, resources, provider, launch.store);
        // The bindings go in before Start and hand over the fixture's own members, so what a test
        // reads from models, wallet or effects is what the press itself used.
        place.Bind<game::warehouses::ContainerWarehouses>().FromInstance(warehouses);
        place.Bind<game::warehouses::ContainerWarehouseServices>().FromInstance(services);
        place.Bind<ProductionModelsContainer>().FromInstance(models);
        place.Bind<game::wallet::PlayerResourcesModel>().FromInstance(*wallet);
        place.Bind<IPrestigeMultiplier>().FromInstance(prestige);
        place.Bind<game::effects::IVFXService>().FromInstance(effects);
        ProductionInstaller::Bind(place, const_cast<ProductionConfig&>(*press), nullptr, nullptr);
        place.Start();
    }

    ProductionModel& Model() { return place.Resolve<ProductionModel>(); }
    game::warehouses::Warehouse& Stock() { return place.Resolve<game::warehouses::Warehouse>(); }
    const core::resources::IResourceConfig& In() { return *Model().InputResource; }
    const core::resources::IResourceConfig& Out() { return *Model().OutputResource; }
    double Held(const core::resources::IResourceConfig& r) { return Stock()[r].SlotData().Value(); }
    double Soft() { return wallet->GetSlotData("resources/soft").Value(); }
    // The reference cast throws std::bad_cast if the model's processor is of another type, so a
    // test fails there and does not read a meaningless state.
    bool Processing() { return dynamic_cast<ProductionProcessor&>(Model().Processor()).IsProcessing(); }
    // Valid only between Build and Remove, because machine is empty at other times.
    ProductionBootstrap& Bootstrap() { return machine->Resolve<ProductionBootstrap>(); }
    double Revenue() { return Model().Upgrades.ProductionAttributes.GetRevenueWithMultiplier(); }

    /// Stock as it stands when the building is made.
    void Fill(double input, double output) {
        Stock().Do().Add(In(), input);
        Stock().Do().Add(Out(), output);
    }
    void Build() {
        // The new container has place as its parent, which is how the machine reaches the model
        // and stock that survive Remove.
        machine.emplace(&place);
        MachineToolInstaller::Bind(*machine, warehouseView, processorView);
        machine->Start();
    }
    void Remove() { machine.reset(); }
    // Time passes in frames of 0.1 s. Adding 0.5 before the cast rounds to the nearest frame, so
    // 4.1 s gives 41 frames even if the product falls a hair below 41.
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
    SeenEffects effects;
    WarehouseView warehouseView;
    ProcessorView processorView;
    // Declared last so that it is destroyed first, while the place container, the views and the
    // services it was built on still exist.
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
    // One frame short of the 4 s cycle. The next step goes one frame past it, so neither check
    // depends on what happens exactly at the boundary.
    Seconds(3.9);
    EXPECT_EQ(Held(In()), 3) << "goods move at the cycle's end";
    Seconds(0.2);
    EXPECT_EQ(Held(In()), 2);
    EXPECT_EQ(Held(Out()), 19);
    EXPECT_DOUBLE_EQ(Soft(), pay);
    // The clock now stands at 8.1 s, and the second cycle ran from 4 s to 8 s. Output went 18, 19,
    // 20 and the stock is full, so the one input left is not started on.
    Seconds(4);
    EXPECT_EQ(Held(In()), 1);
    EXPECT_EQ(Held(Out()), 20);
    EXPECT_DOUBLE_EQ(Soft(), 2 * pay);
    EXPECT_EQ(effects.spawned, std::vector<VFXEventType>(2, VFXEventType::RevenueCoint)) << "coins at every end";
    EXPECT_FALSE(Processing()) << "no room: the press waits";
    EXPECT_TRUE(Bootstrap().IsWaiting());

    Seconds(10);
    EXPECT_EQ(Held(In()), 1);
    Stock().Do().Substract(Out(), 1);  // a pickup frees room
    // No frame runs between the pickup and this check: the change in stock itself starts the
    // cycle.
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
    // 4.1 s in total, so the cycle that began at revenue level 1 has just ended, and it pays the
    // level 2 figure in full.
    Seconds(2.1);
    EXPECT_DOUBLE_EQ(Soft(), after);

    Parameters().GetParameter<game::parameters::IncomeMultiplication>().SetValue(true);
    Seconds(4);
    // The parameter doubles the second payment: one payment of after plus one of 2 * after.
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
    Build();       // its first cycle starts now and ends 4 s later
    Seconds(1.5);  // past the old cycle's end
    // The clock is at 2 + 1 + 1.5 = 4.5 s. The old cycle would have ended at 4 s, while the new
    // one began at 3 s and ends at 7 s; the step below reaches 7.1 s.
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
    // Input and room together would start a waiting press at once, so this shows that the wipe
    // also ended the wait.
    Fill(3, 0);  // stock arriving while the building's objects are still there
    EXPECT_FALSE(Processing());
    // Longer than one 4 s cycle, so a cycle started by mistake would have moved goods and paid by
    // now.
    Seconds(5);
    EXPECT_EQ(Held(In()), 3);
    EXPECT_EQ(Soft(), 0);
}

TEST_F(CycleFixture, CyclesOfNoLengthFollowOneAnotherWithoutNesting) {
    Store("production_press", ProductionData(1, 1, 1, true));
    // Set before Build, since the first cycle starts there. Dividing 4 s by infinity gives a cycle
    // length of 0.
    Model().Upgrades.SpeedAttributes.SetMultiplier(std::numeric_limits<double>::infinity());
    Fill(20, 5);
    int starts = 0;
    engine::Owner listener;
    // Subscribed before Build for the same reason: a later listener would miss the starts.
    Model().ProcessorEvents().OnStart().Subscribe(listener, [&](float duration) {
        EXPECT_EQ(duration, 0);
        ++starts;
    });
    Build();
    // No frame has been run, so every cycle took place inside Build. Room for 20 - 5 = 15 outputs
    // allows 15 cycles, which leave 20 - 15 = 5 inputs.
    EXPECT_EQ(starts, 15);
    EXPECT_EQ(Held(In()), 5);
    EXPECT_EQ(Held(Out()), 20);
    EXPECT_DOUBLE_EQ(Soft(), 15 * Revenue());
    EXPECT_TRUE(Bootstrap().IsWaiting());
}

}  // namespace

namespace {

/// The barrel row over the sample's stock, keyed on its main record, as a cellar's template sets it.
struct CellarFixture : CycleFixture {
    // Each view has its own allocation, so the raw pointers in row stay valid while this vector
    // grows. The cellar is declared after the views and so is destroyed before them.
    std::vector<std::unique_ptr<BarrelView>> barrels;
    std::optional<CellarWarehouse> cellar;

    void Open(int views) {
        std::vector<BarrelView*> row;
        for (int i = 0; i < views; ++i) {
            row.push_back(barrels.emplace_back(std::make_unique<BarrelView>()).get());
        }
        cellar.emplace(Stock(), place.Resolve<game::warehouses::ReserveWarehouse>(), row, launch.store,
                       Stock().Config().GetKey());
    }
    std::string States() {
        std::string states;
        for (const auto& barrel : barrels) {
            // One letter for each barrel in row order: N for normal, A for aged, and a dash for
            // any other state.
            states += barrel->State == BarrelState::Normal ? 'N' : barrel->State == BarrelState::Aged ? 'A' : '-';
        }
        return states;
    }
};

TEST_F(CellarFixture, TheRowStartsFromTheStockItCanHold) {
    Fill(3, 2);
    Open(5);
    EXPECT_EQ(States(), "NNN--") << "aged barrels are not shown at start";
}

TEST_F(CellarFixture, StockBeyondTheRowFillsItWithoutGoingPast) {
    Fill(28, 0);  // deliveries that skip the capacity check
    Open(5);
    EXPECT_EQ(States(), "NNNNN");
    // Stock drops from 28 to 3 in a single change, so the row now shows four barrels for three
    // held: it follows the number of changes, not their size.
    Stock().Do().Substract(In(), 25);
    EXPECT_EQ(States(), "-NNNN") << "one barrel moves per change";
}

TEST_F(CellarFixture, BarrelsAgeInTurnAndLeaveAsTheRecordShows) {
    Fill(3, 0);
    Open(5);
    Stock().Do().Substract(In(), 1);  // a cycle takes a barrel
    EXPECT_EQ(States(), "-NN--");
    Stock().Do().Add(Out(), 1);  // and yields it aged
    // The aged barrel appears in slot 0, the one that the first withdrawal emptied.
    EXPECT_EQ(States(), "ANN--");
    Stock().Do().Substract(In(), 1);
    Stock().Do().Add(Out(), 1);
    // The stock holds one input and two outputs here. Slot 1 was emptied by the second withdrawal
    // and stays blank, as the second aged barrel is not drawn.
    EXPECT_EQ(States(), "A-N--") << "the ageing queue's head stays the one aged barrel shown";

    Stock().Do().Substract(Out(), 1);
    EXPECT_EQ(States(), "A-N--") << "one left, one shown";
    Stock().Do().Substract(Out(), 1);
    EXPECT_EQ(States(), "--N--");

    cellar->Dispose();
    // After Dispose the row no longer follows the stock, so three new inputs change nothing.
    Stock().Do().Add(In(), 3);
    EXPECT_EQ(States(), "--N--");
}

TEST(PressAnimation, TheWorkClipFillsTheCycleAndNeverStopsOrRunsBackwards) {
    struct Case {
        float duration, speed;
    };
    // The speeds fit 10 / (duration - 1 - 1): 12 s leaves 10 s for the clip and gives 1, and 7 s
    // leaves 5 s and gives 2. From 2 s down no time is left, and the result is 100, not infinite
    // or negative.
    for (Case c : {Case{12, 1}, Case{7, 2}, Case{2, 100}, Case{1, 100}, Case{0, 100}}) {
        EXPECT_FLOAT_EQ(PressAnimationView::WorkSpeed(c.duration, 1, 10, 1), c.speed) << c.duration << " s";
    }
}

TEST(BottlingAnimation, TheClipFillsTheCycleAndACycleOfNoLengthStaysFinite) {
    struct Case {
        float duration, speed;
    };
    // The speeds fit 2 / duration: 2 / 4 = 0.5 and 2 / 1 = 2. A duration of 0 gives 20 and no
    // division by zero.
    for (Case c : {Case{4, 0.5F}, Case{1, 2}, Case{0, 20}}) {
        EXPECT_FLOAT_EQ(BottlingAnimationView::WorkSpeed(c.duration, 2), c.speed) << c.duration << " s";
    }
}

}  // namespace
