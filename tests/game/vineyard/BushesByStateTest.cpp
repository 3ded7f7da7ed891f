#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/quests/AchievementsChannel.h"
#include "game/vineyard/BushSystems.h"
#include "game/vineyard/FieldGrassland.h"
#include "game/vineyard/FieldsRecords.h"
#include "game/vineyard/WorkerSystems.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "support/RecordStore.h"
#include "support/SceneFixture.h"

namespace game::vineyard {
namespace {

using Group = BushesByState::Group;

/// Eight bush places of one plot in a row, a record store kept across launches, and one launch's simulation world with
/// the bush index its systems share.
class BushLife : public testing_support::WorldFixture {
protected:
    static constexpr int Places = 8;

    BushLife() {
        for (int i = 0; i < Places; ++i) {
            engine::SceneObject& place = World().CreateObject("Bush " + std::to_string(i));
            place.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
            BushView& view = place.AddComponent<BushView>();
            view.Key = "warehouse_field_test";
            view.Index = i;
            view.Levels.resize(5);
            views.push_back(&view);
        }
        grow.GrowTime = 3;
        grow.MaxLevel = 4;
        Relaunch();
    }

    /// A new launch over the same records: a new world and index, with the bush makers and growth over them.
    void Relaunch() {
        growth.reset();
        made.reset();
        index.reset();
        world = std::make_unique<engine::ecs::World>();
        store = std::make_unique<testing_support::RecordStore>(preferences, diagnostics);
        index = std::make_unique<BushesByState>(*world);
        plots = std::make_unique<FieldGrasslandModel>(plotConfig, store->store, achievements);
        grassland = std::make_unique<FieldGrasslandService>(*plots, grow);
        made =
            std::make_unique<InitBushesSystem>(*world, std::vector<BushView*>{}, warehouses, *grassland, store->store);
        made->Init();
        growth = std::make_unique<BushGrowSystem>(*index, delta, grow, store->store);
    }

    /// The bush entity of a place, found the slow way.
    engine::ecs::Entity Of(int place) {
        engine::ecs::Entity found;
        engine::ecs::Filter<BushComponent>(*world).Each([&](engine::ecs::Entity entity, BushComponent& bush) {
            if (bush.View.Get() == views[place]) {
                found = entity;
            }
        });
        EXPECT_NE(found.id, 0U) << place;
        return found;
    }
    BushComponent& Bush(int place) { return world->Get<BushComponent>(Of(place)); }

    BushComponent& Make(int place, BushState state) {
        BushComponent& bush = world->Add<BushComponent>(world->Create());
        bush.View = views[place];
        bush.State = state;
        return bush;
    }

    /// The places the index holds in a group, in its order.
    std::vector<int> Indexed(Group group) {
        std::vector<int> places;
        index->Each(group, [&](BushComponent& bush) { places.push_back(bush.View->Index); });
        return places;
    }

    /// Every group of the index is what a walk over all the bushes finds in it, in creation order.
    void ExpectFiledAsWalked() {
        for (Group group : {Group::Free, Group::Growing, Group::Grown}) {
            std::vector<int> walked;
            engine::ecs::Filter<BushComponent>(*world).Each([&](engine::ecs::Entity, BushComponent& bush) {
                if (BushesByState::GroupOf(bush.State) == group) {
                    walked.push_back(bush.View->Index);
                }
            });
            EXPECT_EQ(Indexed(group), walked) << "group " << static_cast<int>(group);
        }
    }

    void Grow(double seconds) {
        time.Advance(seconds);
        growth->Run();
    }

    std::optional<int> RecordedState(int place) {
        auto data = store->store.GetData<BushViewData>(views[place]->RecordKey());
        return data ? std::optional<int>(data->State) : std::nullopt;
    }

    std::vector<BushView*> views;
    GrowConfig grow;
    FieldGrasslandConfig plotConfig;
    DeltaTimeProvider delta{time};
    engine::MemoryPreferences preferences;
    quests::AchievementsContainer slots;
    quests::AchievementsChannel achievements{slots};
    warehouses::ContainerWarehouseServices warehouses;
    std::unique_ptr<engine::ecs::World> world;
    std::unique_ptr<testing_support::RecordStore> store;
    std::unique_ptr<BushesByState> index;
    std::unique_ptr<FieldGrasslandModel> plots;
    std::unique_ptr<FieldGrasslandService> grassland;
    std::unique_ptr<InitBushesSystem> made;
    std::unique_ptr<BushGrowSystem> growth;
};

// A bush goes round its whole life, the bushes are made again and more are made: at every step the index holds what a
// walk over every bush would find, in creation order whatever order the bushes came back in.
TEST_F(BushLife, TheIndexFollowsEveryChangeOfStateAndEveryBushMadeOrRemoved) {
    Make(0, BushState::Free);
    Make(1, BushState::Level2);
    Make(2, BushState::MaxLevel);
    Make(3, BushState::MaxLevel);
    ExpectFiledAsWalked();
    EXPECT_EQ(Indexed(Group::Grown), (std::vector<int>{2, 3}));

    index->Set(Bush(3), BushState::Taken);  // gatherers take 3, then 2
    index->Set(Bush(2), BushState::Taken);
    EXPECT_TRUE(Indexed(Group::Grown).empty());
    Bush(3).Reset();  // 3 is harvested first
    index->Set(Bush(3), BushState::Free);
    Bush(2).Reset();
    index->Set(Bush(2), BushState::Free);
    ExpectFiledAsWalked();
    EXPECT_EQ(Indexed(Group::Free), (std::vector<int>{0, 2, 3}));

    index->Set(Bush(0), BushState::Taken);  // a planter takes 0 and plants it
    EXPECT_EQ(Indexed(Group::Free), (std::vector<int>{2, 3}));
    index->Set(Bush(0), BushState::Level0);
    ExpectFiledAsWalked();
    EXPECT_EQ(Indexed(Group::Growing), (std::vector<int>{0, 1}));

    // A worker's copy of a bush is not the bush: setting its state leaves the index and the bush alone.
    BushComponent copy = Bush(1);
    index->Set(copy, BushState::Taken);
    EXPECT_EQ(copy.State, BushState::Taken);
    EXPECT_EQ(Bush(1).State, BushState::Level2);
    ExpectFiledAsWalked();

    // A plot bought: its bushes are made from their records (none yet: empty places), then one is taken at once,
    // before anything walked the index again.
    grassland->OpenedField.Raise(std::vector<BushView*>{views[4], views[5]});
    index->Set(Bush(5), BushState::Taken);
    ExpectFiledAsWalked();
    EXPECT_EQ(Indexed(Group::Free), (std::vector<int>{2, 3, 4}));

    world->Destroy(Of(0));
    ExpectFiledAsWalked();
    EXPECT_EQ(Indexed(Group::Growing), (std::vector<int>{1}));

    // The prestige: every bush removed, those of the first plot made grown.
    made->WipeBushes({views[6], views[7], views[0]});
    ExpectFiledAsWalked();
    EXPECT_TRUE(Indexed(Group::Free).empty());
    EXPECT_TRUE(Indexed(Group::Growing).empty());
    EXPECT_EQ(Indexed(Group::Grown), (std::vector<int>{6, 7, 0}));
}

// Growth walks the planted bushes alone and hands each one to the gatherers in the frame it is grown; the states
// saved on the way bring the bushes back to the same groups at the next launch, a taken bush as it was saved.
TEST_F(BushLife, AGrownBushIsOfferedInTheFrameItGrowsAndEveryBushComesBackToItsGroupAfterARelaunch) {
    Make(0, BushState::Free);
    index->Set(Make(1, BushState::Free), BushState::Level0);  // just planted
    SaveBush(store->store, *views[1], BushState::Level0, 0, 0);
    Make(2, BushState::MaxLevel);
    SaveBush(store->store, *views[2], BushState::MaxLevel, 4, 0);
    index->Set(Bush(2), BushState::Taken);

    Grow(1.0 / 60);
    EXPECT_EQ(Bush(1).State, BushState::Level1);
    EXPECT_EQ(Bush(0).State, BushState::Free);  // an empty place does not grow
    EXPECT_EQ(Bush(0).Timer, 0);
    Grow(1.5);
    EXPECT_EQ(Bush(1).State, BushState::Level2);
    EXPECT_TRUE(Indexed(Group::Grown).empty());
    Grow(1.5);
    EXPECT_EQ(Bush(1).State, BushState::MaxLevel);
    EXPECT_EQ(Indexed(Group::Grown), (std::vector<int>{1}));
    EXPECT_TRUE(Indexed(Group::Growing).empty());
    EXPECT_EQ(RecordedState(1), 4);
    const float grown = Bush(1).Timer;
    Grow(1);
    EXPECT_EQ(Bush(1).Timer, grown);  // a grown bush grows no more
    ExpectFiledAsWalked();

    Relaunch();
    made->CreateBush(*views[0]);
    made->CreateBush(*views[1]);
    made->CreateBush(*views[2]);
    ExpectFiledAsWalked();
    EXPECT_EQ(Indexed(Group::Free), (std::vector<int>{0}));
    EXPECT_EQ(Indexed(Group::Grown), (std::vector<int>{1, 2}));
}

// Of equally near open bushes the first made is chosen; a bush that was taken and came back is first again.
TEST_F(BushLife, OfEquallyNearBushesTheFirstMadeIsChosenAlsoOnceItCameBack) {
    Make(2, BushState::Free);  // places 2 and 4 stand 1 from a worker at 3
    Make(4, BushState::Free);
    Make(0, BushState::Free);
    OpenBushes open;
    auto nearest = [&] {
        open.Gather(*index, Group::Free, [](const BushComponent& bush) { return bush.State == BushState::Free; });
        const BushComponent* chosen = open.Nearest({3, 0, 0});
        return chosen ? chosen->View->Index : -1;
    };
    EXPECT_EQ(nearest(), 2);
    index->Set(Bush(2), BushState::Taken);
    EXPECT_EQ(nearest(), 4);
    index->Set(Bush(4), BushState::Taken);
    EXPECT_EQ(nearest(), 0);
    index->Set(Bush(4), BushState::Free);
    index->Set(Bush(2), BushState::Free);
    EXPECT_EQ(nearest(), 2);
    index->Set(Bush(0), BushState::Taken);
    index->Set(Bush(2), BushState::Taken);
    index->Set(Bush(4), BushState::Taken);
    EXPECT_EQ(nearest(), -1);
}

}  // namespace
}  // namespace game::vineyard
