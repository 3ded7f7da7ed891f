/*
 * Checks that a quest tracker shows the total stock of one resource over a list of warehouse
 * configs, and that the total follows later registrations and stock changes. The fixture makes
 * real warehouses and puts them in a registry, while the goods data names the resource and the
 * configs to sum. A provider holding one factory turns that data into a tracker, whose progress is
 * read after it starts and again after each change.
 */
#include <gtest/gtest.h>

#include "engine/assets/Json.h"
#include "game/quests/TrackerProvider.h"
#include "game/quests/WarehouseTrackerFactory.h"
#include "game/warehouses/Warehouse.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "support/StoreFixture.h"

namespace {

using namespace game::quests;
using game::warehouses::SlotConfig;
using game::warehouses::Warehouse;
using game::warehouses::WarehouseConfig;
using game::warehouses::WarehouseConfigSO;

WarehouseConfigSO Named(const std::string& key) {
    WarehouseConfigSO config;
    // The key is spliced into the JSON text unescaped, so it must hold no quotes or backslashes.
    engine::json::Read(R"({"_config":{"SlotConfigs":[],"_key":")" + key + R"(","_prefixKey":""}})", config);
    return config;
}

class GoodsData : public IWarehouseTrackingData {
public:
    // Keeps a reference to the resource and raw pointers to the configs, so both must outlive this
    // object and whatever still reads them through it.
    GoodsData(const core::resources::IResourceConfig& resource, std::vector<const WarehouseConfigSO*> warehouses)
        : _resource(resource), _warehouses(std::move(warehouses)) {}
    std::string TrackerKey() const override { return "quest-tracker/quest/barrels"; }
    double TargetValue() const override { return 100; }
    TrackRelativity GetTrackRelativity() const override { return TrackRelativity::Absolute; }
    ProgressUpdateMethod UpdateMethod() const override { return ProgressUpdateMethod::SetCurrentValue; }
    const core::resources::IResourceConfig& ResourceConfig() const override { return _resource; }
    std::vector<const WarehouseConfigSO*> WarehouseConfigs() const override { return _warehouses; }

private:
    const core::resources::IResourceConfig& _resource;
    std::vector<const WarehouseConfigSO*> _warehouses;
};

struct WarehouseTrackerFixture : testing_support::StoreFixture {
    core::resources::ResourceConfig barrels{"resources/barrel", "Barrels"};
    core::resources::ResourceConfig grapes{"resources/grapes", "Grapes"};
    game::warehouses::ContainerWarehouses registry;

    // The warehouse gets a single slot, for the given resource, and is stocked before anyone can
    // observe it.
    std::shared_ptr<Warehouse> Make(const std::string& key, core::resources::ResourceConfig& resource, double amount) {
        auto warehouse = std::make_shared<Warehouse>(container->Resolve<core::startup::ICreator>(),
                                                     WarehouseConfig(key, {SlotConfig(&resource, false, 100)}));
        warehouse->Do().Add(resource, amount);
        return warehouse;
    }
};

TEST_F(WarehouseTrackerFixture, FollowsTheTotalOverTheListedWarehousesAsTheyRegister) {
    const WarehouseConfigSO cellar = Named("cellar");
    const WarehouseConfigSO press = Named("press");
    const WarehouseConfigSO field = Named("field");
    auto cellarStock = Make("cellar", barrels, 3);
    registry.AddItem(&cellar.Config(), cellarStock);
    registry.AddItem(&field.Config(), Make("field", grapes, 50));  // no slot for barrels: adds nothing

    WarehouseTrackerFactory factory(container->Resolve<core::startup::ICreator>(), registry);
    TrackerProvider provider({&factory});
    // The list holds a null entry, a warehouse for another resource, one not registered yet and a
    // repeated one. Only the cellar's 3 barrels count so far, twice, which gives 6.
    auto tracker = provider.Create(GoodsData(barrels, {&cellar, nullptr, &field, &press, &cellar}));
    ASSERT_NE(tracker, nullptr);
    tracker->StartTracking();
    EXPECT_EQ(tracker->Progress().CurrentValue(), 6) << "a warehouse listed twice counts twice";

    // A separate config object with the same key as the listed one, so a match by address would
    // miss it. Its 4 barrels take the total from 6 to 10.
    const WarehouseConfigSO pressAgain = Named("press");
    registry.AddItem(&pressAgain.Config(), Make("press", barrels, 4));  // registered later, found by its key
    EXPECT_EQ(tracker->Progress().CurrentValue(), 10);
    // The cellar now holds 5 and still counts twice: 5 + 5 + 4 = 14.
    cellarStock->Do().Add(barrels, 2);
    EXPECT_EQ(tracker->Progress().CurrentValue(), 14);
}

}  // namespace
