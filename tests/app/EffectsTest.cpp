/*
 * Launches the whole game for each test and checks its pooled visual effects and the units the
 * final warehouse shows on its grid. The fixture's constructor brings the game up, and a test then
 * acts through the effects or warehouse service and moves time on with Run, whose argument is in
 * seconds. Checks on effects going home or objects vanishing come after such a run, because both
 * take game time. Some tests build a second effects service on a small configuration of their own,
 * to reach cases the game's configuration does not hold. Calling Launch again restarts the game on
 * the same preferences, so services and scenes must be fetched anew afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "core/layouts/ObjectPool.h"
#include "core/startup/AssetProvider.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/AutoPoolObject.h"
#include "game/effects/ResourceVFXLayout.h"
#include "game/effects/VFXService.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "game/warehouses/final/FinalWarehouseService.h"
#include "support/ManualClock.h"
#include "support/SaveDir.h"

namespace {

using game::effects::VFXConfig;
using game::effects::VFXEventType;
using game::effects::VFXService;

/// The real game on a first launch, stepped until its interface is up, with the effects it built.
struct EffectsGame : ::testing::Test, testing_support::RunningGame {
    using RunningGame::Run;

    EffectsGame() { Launch(); }
    ~EffectsGame() override {
        if (game) {
            Close();
        }
    }
    /// Launches the game on the preferences as they stand, after quitting a running one.
    void Launch() {
        // The running game is closed before the next one starts, so what it stored is there for
        // the new one to read. The stored stock test depends on this order.
        if (game) {
            Close();
        }
        RunningGame::Launch();
        // Four seconds bring the interface up; the burst test looks up the counters of the
        // resource bar right after the launch.
        Run(4.0);
    }

    engine::Container& Project() { return game->ProjectContainer(); }
    // The cast is to a reference, so a different implementation behind the interface throws
    // std::bad_cast here rather than giving null.
    VFXService& Effects() { return dynamic_cast<VFXService&>(Project().Resolve<game::effects::IVFXService>()); }
    engine::Scene& Estate() { return *game->GetEngine().Services().scenes.Find("Scenes/Estate"); }

    // Builds one configuration entry. The path is relative to Assets/Resources and has no
    // extension, since both are added here. The count is how many objects the pool holds ready at
    // the start: an entry with 3 gives a PooledCount of 3.
    static VFXConfig::VFXDescription Entry(std::string name, const char* path, VFXEventType type, int count = 1) {
        VFXConfig::VFXDescription entry;
        entry.name = std::move(name);
        entry.count = count;
        entry.ObjectReference.SetObjectPath(std::string("Assets/Resources/") + path + ".json");
        entry.EventType = type;
        return entry;
    }
    // Makes a service beside the game's own, sharing its asset provider and pool service but
    // without a pop-up layer. Bad entries make this call throw, so a test can check a
    // configuration without spawning anything. The configuration is passed by reference; keep it
    // alive as long as the service.
    std::unique_ptr<VFXService> MakeService(VFXConfig& config) {
        return std::make_unique<VFXService>(config, Project().Resolve<core::startup::AssetProvider>(),
                                            Project().Resolve<core::layouts::IPoolService>(), noPopup,
                                            Project().Resolve<game::wallet::ResourceConfigsContainer>());
    }

    // Always answers null, which stands for an interface whose pop-up layer is not there yet. It
    // is a fixture member so that it outlives the services the tests make with it.
    struct NoPopup : game::effects::IPopupRootProvider {
        core::layouts::ILayout* PopupRoot() const override { return nullptr; }
    } noPopup;
};

TEST_F(EffectsGame, EveryMomentOfPlayHasAPooledEffectThatGoesHomeAfterThreeSeconds) {
    engine::SceneObject& building = Estate().CreateObject("Building");
    building.GetTransform().SetPosition({4, 0, -2});
    for (VFXEventType type : {VFXEventType::ObjectUnlocked, VFXEventType::ObjectUpgraded, VFXEventType::RevenueCoint}) {
        // The three effects start without any run between them, so one clock serves them all in
        // the checks below.
        engine::SceneObject* vfx = Effects().SpawnVFX(type, {4, 1, -2}, &building.GetTransform());
        ASSERT_NE(vfx, nullptr) << static_cast<int>(type);
        EXPECT_TRUE(vfx->ActiveInHierarchy());
        EXPECT_NEAR(vfx->GetTransform().Position().y, 1, 1e-5);
        ASSERT_NE(vfx->GetComponent<game::effects::AutoPoolObject>(), nullptr);
    }
    EXPECT_EQ(Effects().SpawnVFX("NoSuchEffect", {}, nullptr), nullptr);

    core::layouts::ObjectPool& coins = *Effects().Pool("RevenueCoint");
    // Counted while the coin effect is already out, which is why the pool must hold one more than
    // this once it returns.
    const std::size_t waiting = coins.PooledCount();
    // 2.8 seconds is just short of the three an effect lasts, and the further 0.4 makes 3.2, just
    // past it. The two checks together pin the return time between those values.
    Run(2.8);
    EXPECT_EQ(coins.AliveCount(), 1U);
    Run(0.4);
    EXPECT_EQ(coins.AliveCount(), 0U);
    EXPECT_EQ(coins.PooledCount(), waiting + 1);

    // Handed out again, it is fresh: switched on, with one return of its own.
    engine::SceneObject* again = Effects().SpawnVFX(VFXEventType::RevenueCoint, {0, 0, 0}, nullptr);
    ASSERT_NE(again, nullptr);
    Run(0.1);
    // A return component left over from the first use would make two here, and the older one could
    // send the effect home at the wrong time.
    EXPECT_EQ(again->GetComponents<game::effects::AutoPoolObject>().size(), 1U);
    Run(3.1);
    EXPECT_FALSE(again->ActiveSelf());
    // The return component is gone once the effect is home, which keeps the next use from
    // collecting a second one.
    EXPECT_TRUE(again->GetComponents<game::effects::AutoPoolObject>().empty());
}

TEST_F(EffectsGame, AnEffectOutlivesTheBuildingItWasShownOn) {
    engine::SceneObject& building = Estate().CreateObject("Building");
    engine::SceneObject* vfx = Effects().SpawnVFX(VFXEventType::ObjectUpgraded, {1, 2, 3}, &building.GetTransform());
    ASSERT_NE(vfx, nullptr);
    // The effect was spawned with this building as its target. If it were destroyed along with the
    // building, the pool would lose an object it still counts on.
    building.Destroy();
    Run(0.5);
    ASSERT_FALSE(vfx->Destroying());
    Run(3);
    // 3.5 seconds have passed since the spawn, so the effect went home on its own timer although
    // its building is gone.
    EXPECT_FALSE(vfx->ActiveSelf());
    EXPECT_NE(Effects().SpawnVFX(VFXEventType::ObjectUpgraded, {}, nullptr), nullptr);
}

TEST_F(EffectsGame, TypesServeTheFirstPoolNamesReachEveryPoolAndBadConfigurationsFail) {
    VFXConfig config;
    // Both entries carry the same type on purpose: a spawn by type has to choose between them,
    // while a name still picks exactly one.
    config.VFX = {Entry("First", "Templates/Effects/RevenueCoint", VFXEventType::RevenueCoint),
                  Entry("Second", "Templates/Effects/ObjectUpgraded", VFXEventType::RevenueCoint, 3)};
    auto service = MakeService(config);
    EXPECT_EQ(service->Pool("Second")->PooledCount(), 3U);
    engine::SceneObject* byType = service->SpawnVFX(VFXEventType::RevenueCoint, {}, nullptr);
    EXPECT_EQ(service->Pool("First")->AliveCount(), 1U);
    engine::SceneObject* byName = service->SpawnVFX("Second", {}, nullptr);
    EXPECT_EQ(service->Pool("Second")->AliveCount(), 1U);
    ASSERT_TRUE(byType && byName);
    // The entries use different templates, so differing object names show that the two spawns came
    // from different pools.
    EXPECT_NE(byType->Name(), byName->Name());

    engine::ui::RectTransform& counter = Estate().CreateObject("Counter").AddComponent<engine::ui::RectTransform>();
    service->AddLayout("resources/soft", counter);
    // A resource takes one counter only, and registering it again throws even when the counter is
    // the same one.
    EXPECT_THROW(service->AddLayout("resources/soft", counter), std::invalid_argument);
    // No pop-up layer yet: a burst shows nothing.
    service->BoomCoin("resources/soft");
    // The one object still out is the spawn by type from above.
    EXPECT_EQ(service->Pool("First")->AliveCount(), 1U);

    VFXConfig twice;
    // The name alone must be unique: these two entries differ in template and type and are still
    // refused.
    twice.VFX = {Entry("Same", "Templates/Effects/RevenueCoint", VFXEventType::RevenueCoint),
                 Entry("Same", "Templates/Effects/ObjectUnlocked", VFXEventType::ObjectUnlocked)};
    EXPECT_THROW(MakeService(twice), std::invalid_argument);
    VFXConfig missing;
    missing.VFX = {Entry("Lost", "Templates/Effects/NoSuchEffect", VFXEventType::None)};
    // A template that cannot be found fails when the service is built, not at the first spawn.
    EXPECT_THROW(MakeService(missing), std::runtime_error);
}

/// The burst icons shown now, by the counter they fly to, each with the nearest it came to that counter.
struct Flight {
    engine::SceneObject* icon;
    const engine::ui::RectTransform* counter;
    // Starts far above any distance on screen, so the first measurement replaces it.
    float nearest = 1e9F;
};

TEST_F(EffectsGame, ARewardBurstsFifteenIconsPerResourceThatReachTheirOwnCounterWithinTheFlightTime) {
    engine::Scene* interface = game->GetEngine().Services().scenes.Find("Scenes/Interface");
    ASSERT_NE(interface, nullptr);
    auto counterOf = [&](const std::string& entry) {
        return interface->Find("Wallet Canvas/Resource Bar/" + entry + "/Value/Icon")
            ->GetComponent<engine::ui::RectTransform>();
    };
    const engine::ui::RectTransform* coins = counterOf("Coins");
    const engine::ui::RectTransform* gems = counterOf("Gems");
    ASSERT_TRUE(coins && gems);
    core::layouts::ObjectPool& pool = *Effects().Pool("BoomCoin");

    // The bar registered its counters: a second registration of the coins fails.
    EXPECT_THROW(Effects().AddLayout("resources/soft", *counterOf("Coins")), std::invalid_argument);

    // Collects the burst icons now in the air. Icons are roots of the project scene, and those
    // waiting in the pool are switched off, so the active check leaves them out.
    auto shown = [&] {
        std::vector<engine::SceneObject*> icons;
        for (engine::SceneObject* root : game->GetEngine().Services().scenes.ProjectScene().Roots()) {
            if (root->GetComponent<game::effects::ResourceVFXLayout>() && root->ActiveSelf()) {
                icons.push_back(root);
            }
        }
        return icons;
    };
    Effects().BoomCoin("resources/soft");
    std::vector<Flight> flights;
    for (engine::SceneObject* icon : shown()) {
        flights.push_back({icon, coins});
    }
    Effects().BoomCoin("resources/hard");
    for (engine::SceneObject* icon : shown()) {
        // After the second burst the list holds the icons of both. Those not already recorded
        // belong to the gems; without this filter the coin icons would be entered twice, with the
        // wrong counter.
        if (std::none_of(flights.begin(), flights.end(), [&](const Flight& f) { return f.icon == icon; })) {
            flights.push_back({icon, gems});
        }
    }
    ASSERT_EQ(flights.size(), 30U);
    EXPECT_EQ(pool.AliveCount(), 30U);
    EXPECT_EQ(
        interface->Find("Wallet Canvas/Resource Bar/Coins/Value/Icon")->GetComponent<engine::ui::Image>()->Sprite(),
        flights.front().icon->GetComponentInChildren<engine::ui::Image>()->Sprite());

    double elapsed = 0;
    // The three second limit makes an icon that never goes home fail the checks below instead of
    // hanging the test.
    while (pool.AliveCount() > 0 && elapsed < 3) {
        Run(1.0 / 60);
        elapsed += 1.0 / 60;
        for (Flight& flight : flights) {
            // An icon that is home keeps the nearest distance it had in flight; where it lies in
            // the pool does not count.
            if (flight.icon->ActiveSelf()) {
                const auto* rect = flight.icon->GetComponentInChildren<engine::ui::Image>()
                                       ->Object()
                                       .GetComponent<engine::ui::RectTransform>();
                // Icon and counter live in different scenes, so their centres are compared on the
                // screen rather than by their own positions.
                flight.nearest = std::min(flight.nearest,
                                          glm::length(game::effects::ResourceVFXLayout::ScreenCentre(*rect) -
                                                      game::effects::ResourceVFXLayout::ScreenCentre(*flight.counter)));
            }
        }
    }
    // The 0.05 seconds of slack are three steps of 1/60.
    EXPECT_LE(elapsed, game::effects::ResourceVFXLayout::FlightSeconds + 0.05);
    for (const Flight& flight : flights) {
        EXPECT_LT(flight.nearest, 2.0F);
    }
    // Every icon is home again, and the two bursts needed none beyond the 45 the pool makes ahead.
    EXPECT_EQ(pool.AliveCount(), 0U);
    EXPECT_EQ(pool.PooledCount(), 45U);
}

TEST_F(EffectsGame, TheFinalWarehouseShowsEachUnitBoxesStackedBarrelsAColumnEachAndLetsThemGoAtPickup) {
    using game::warehouses::final::FinalWarehouseService;
    using game::warehouses::final::ProductionItem;
    auto* service = dynamic_cast<FinalWarehouseService*>(
        Project().Resolve<game::warehouses::ContainerWarehouseServices>().FinalWarehouse.Value());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->Key(), "final_warehouse");
    auto& resources = Project().Resolve<game::wallet::ResourceConfigsContainer>();
    const auto& aged = resources.Resource("resources/barrel_aged");
    const auto& packs = resources.Resource("resources/bottles_pack");
    const auto& bottles = resources.Resource("resources/bottles");
    engine::SceneObject* origin = Estate().Find("Final Warehouse/Grid Origin");
    ASSERT_NE(origin, nullptr);

    service->AddToWarehouse(packs, 2.7);  // two whole units shown
    service->AddToWarehouse(aged, 2);
    service->AddToWarehouse(bottles, 1);
    // Two packs, two barrels and one bottle make five objects; the 0.7 left of the packs shows
    // nothing.
    EXPECT_EQ(origin->GetTransform().Children().size(), 5U);
    const auto& grid = service->Matrix().Matrix();
    // Packs and bottles both count as boxes and share one column: the two packs and the bottle
    // fill heights 0 to 2.
    EXPECT_EQ(grid.At(0, 0, 0).Item, ProductionItem::Box);
    EXPECT_EQ(grid.At(0, 1, 0).Item, ProductionItem::Box);
    EXPECT_EQ(grid.At(0, 2, 0).Item, ProductionItem::Box);
    // A barrel marks its column at every height, so nothing can be stacked on it and the second
    // barrel needs a column of its own.
    for (int y = 0; y < grid.Y; ++y) {
        EXPECT_EQ(grid.At(0, y, 1).Item, ProductionItem::Barrel);
        EXPECT_EQ(grid.At(1, y, 0).Item, ProductionItem::Barrel);
    }
    EXPECT_LT(grid.At(0, 1, 0).SceneObject->GetTransform().Position().y,
              grid.At(0, 1, 0).Position().y);  // a box sits on the one below

    // Pickup: reserved units stay shown until they leave the reserve.
    service->MoveToReserve(aged, 1);
    EXPECT_EQ(origin->GetTransform().Children().size(), 5U);
    service->SubstractFromReserve(aged, 1);
    // Taking 2 of the 2.7 packs leaves 0.7, less than a whole unit, so both pack objects go.
    service->SubstractFromWarehouse(packs, 2);
    Run(0.1);
    // Of the five objects one barrel and two packs have left, which leaves one barrel and the
    // bottle's box.
    EXPECT_EQ(origin->GetTransform().Children().size(), 2U);
    EXPECT_EQ(grid.At(1, 0, 0).Item, ProductionItem::Free);
    EXPECT_EQ(grid.At(0, 0, 1).Item, ProductionItem::Barrel);
}

TEST_F(EffectsGame, FinalWarehouseUnitsWithoutAPlaceAreRememberedAndTakenWithoutFailing) {
    using game::warehouses::final::FinalWarehouseService;
    auto* service = dynamic_cast<FinalWarehouseService*>(
        Project().Resolve<game::warehouses::ContainerWarehouseServices>().FinalWarehouse.Value());
    ASSERT_NE(service, nullptr);
    const auto& bottles = Project().Resolve<game::wallet::ResourceConfigsContainer>().Resource("resources/bottles");
    const auto& grid = service->Matrix().Matrix();
    const int places = grid.X * grid.Y * grid.Z;
    // Each box takes one cell, so filling every cell and adding three more leaves three units
    // stored but without an object.
    service->AddToWarehouse(bottles, places + 3);
    EXPECT_EQ(service->UnplacedCount(), 3U);
    service->SubstractFromWarehouse(bottles, places + 3);
    EXPECT_EQ(service->UnplacedCount(), 0U);
    Run(0.1);
    EXPECT_TRUE(Estate().Find("Final Warehouse/Grid Origin")->GetTransform().Children().empty());
    // The stock is empty by now; taking one more must not throw.
    EXPECT_NO_THROW(service->SubstractFromWarehouse(bottles, 1));
}

TEST_F(EffectsGame, AgentsReachTheFinalWarehouseThroughTriggersFacingItsDockAndUnseenByRays) {
    auto* service = Project().Resolve<game::warehouses::ContainerWarehouseServices>().FinalWarehouse.Value();
    ASSERT_NE(service, nullptr);
    engine::SceneObject* warehouse = Estate().Find("Final Warehouse");
    ASSERT_NE(warehouse, nullptr);
    const glm::vec3 centre = warehouse->GetTransform().Position();
    engine::Navigation& navigation = game->GetEngine().Services().navigation;
    // The walk starts in a corner of the yard, off the building, as the start must be a point
    // agents can stand on.
    const glm::vec3 yardCorner = centre + glm::vec3(7.5F, 0, 5);
    for (game::transport::DestinationTrigger* point : {service->TriggerInput(), service->TriggerOutput()}) {
        ASSERT_NE(point, nullptr);
        engine::SceneObject& object = point->Object();
        auto* volume = object.GetComponent<engine::Collider>();
        ASSERT_NE(volume, nullptr) << object.Path();
        EXPECT_TRUE(volume->IsTrigger());
        EXPECT_EQ(object.Layer(), engine::Physics::IgnoreRaycastLayer);
        const glm::vec3 at = object.GetTransform().Position();
        EXPECT_LT(std::abs(at.x - centre.x), 8.3F);  // on the pad
        EXPECT_LT(std::abs(at.z - centre.z), 5.5F);
        // A forward z below -0.9 allows about 25 degrees either side of straight towards negative
        // z.
        EXPECT_LT(object.GetTransform().Forward().z, -0.9F);  // arrivals face the dock
        const auto path = navigation.FindPath(yardCorner, at);
        ASSERT_TRUE(path.has_value()) << object.Path();
        // A path may end short of its goal, so finding one is not enough; its last point must lie
        // within half a unit of the trigger.
        EXPECT_LT(glm::distance(path->back(), at), 0.5F) << object.Path();
    }
    EXPECT_NE(service->TriggerInput(), service->TriggerOutput());
    // The building itself is no way through.
    const auto blocked = navigation.FindPath(yardCorner, centre + glm::vec3(-1.5F, 0, -1.5F));
    // Either answer will do: no path at all, or one that stops more than a unit away from the
    // point inside the building.
    EXPECT_TRUE(!blocked || glm::distance(blocked->back(), centre + glm::vec3(-1.5F, 0, -1.5F)) > 1.0F);
}

TEST_F(EffectsGame, StoredFinalStockIsShownAgainAtTheNextLaunch) {
    using game::warehouses::final::FinalWarehouseService;
    using game::warehouses::final::ProductionItem;
    // Looked up at each call, because the relaunch below replaces the game and the service with
    // it.
    auto finalService = [&] {
        return dynamic_cast<FinalWarehouseService*>(
            Project().Resolve<game::warehouses::ContainerWarehouseServices>().FinalWarehouse.Value());
    };
    auto& resources = Project().Resolve<game::wallet::ResourceConfigsContainer>();
    finalService()->AddToWarehouse(resources.Resource("resources/barrel_aged"), 1);
    finalService()->AddToWarehouse(resources.Resource("resources/bottles"), 3);
    Launch();
    ASSERT_NE(finalService(), nullptr);
    // One barrel and three bottles give four objects, rebuilt from the stored stock alone.
    EXPECT_EQ(Estate().Find("Final Warehouse/Grid Origin")->GetTransform().Children().size(), 4U);
    const auto& grid = finalService()->Matrix().Matrix();
    // Placed again in slot order: the barrel first, then the boxes.
    EXPECT_EQ(grid.At(0, 0, 0).Item, ProductionItem::Barrel);
    // The barrel fills the whole first column, so the boxes stack in the next one, with the third
    // at height 2.
    EXPECT_EQ(grid.At(0, 2, 1).Item, ProductionItem::Box);
}

}  // namespace
