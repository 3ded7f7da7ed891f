/*
 * Checks the entity world through its filters: which entities match, in what order, what a walk
 * does when entities die or appear inside it, and when a filter's version moves. A filter built on
 * a world follows later changes without being rebuilt. The last part drives two systems sharing
 * one world and one log, so the log shows the order of their calls.
 */
#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ecs/Filter.h"
#include "engine/ecs/Systems.h"

namespace {

using engine::ecs::Entity;
using engine::ecs::Filter;
using engine::ecs::World;

struct Bush {
    int level = 0;
    float timer = 0;
};
struct Worker {
    std::string name;
};

// Keeps the order it is given, so comparing two results checks order as well as membership.
std::vector<std::uint64_t> Ids(const std::vector<Entity>& entities) {
    std::vector<std::uint64_t> ids;
    for (Entity e : entities) {
        ids.push_back(e.id);
    }
    return ids;
}

TEST(EcsWorld, FiltersListEntitiesInCreationOrderWhateverTheOrderOfAdding) {
    World world;
    Entity a = world.Create();
    Entity b = world.Create();
    Entity c = world.Create();
    world.Add<Bush>(c, {.level = 3});
    world.Add<Bush>(a, {.level = 1});
    world.Add<Worker>(b, {"b"});
    world.Add<Worker>(a, {"a"});
    world.Add<Bush>(b, {.level = 2});

    // Built after the components were added, so a filter has to pick up matches that already
    // exist; it then follows the Remove and Destroy below.
    Filter<Bush> bushes(world);
    Filter<Bush, Worker> working(world);
    EXPECT_EQ(Ids(bushes.Entities()), (std::vector<std::uint64_t>{a.id, b.id, c.id}));
    std::vector<std::string> seen;
    working.Each([&](Entity, Bush& bush, Worker& worker) { seen.push_back(worker.name + std::to_string(bush.level)); });
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b2"}));

    world.Remove<Worker>(a);
    EXPECT_EQ(Ids(working.Entities()), (std::vector<std::uint64_t>{b.id}));
    world.Destroy(b);
    EXPECT_TRUE(working.Empty());
    EXPECT_EQ(Ids(bushes.Entities()), (std::vector<std::uint64_t>{a.id, c.id}));
    EXPECT_FALSE(world.Alive(b));
    EXPECT_FALSE(world.Has<Bush>(b));
}

TEST(EcsWorld, AWalkSkipsWhatDiesDuringItAndLeavesWhatIsBornForTheNext) {
    World world;
    std::vector<Entity> made;
    for (int i = 0; i < 4; ++i) {
        made.push_back(world.Create());
        world.Add<Bush>(made.back(), {.level = i});
    }
    Filter<Bush> bushes(world);
    std::vector<int> visited;
    bushes.Each([&](Entity e, Bush& bush) {
        visited.push_back(bush.level);
        if (bush.level == 0) {
            world.Destroy(made[2]);  // later in the walk: skipped
        }
        if (bush.level == 1) {
            world.Destroy(e);  // the one being visited: its value stays readable until the walk ends
            for (int i = 0; i < 64; ++i) {
                world.Add<Bush>(world.Create(), {.level = 10 + i});  // enough to grow the pool
            }
            // Written through the reference taken before the 64 additions: if growing the pool
            // moved the values already in it, that reference would dangle here.
            bush.timer = 1;
            EXPECT_EQ(bush.level, 1);
        }
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 3}));
    // Four bushes, less the two destroyed, plus the 64 added during the walk: 4 - 2 + 64 = 66.
    EXPECT_EQ(bushes.Count(), 66U);

    // Slots freed by the walk are reused once it is over; the newcomers come after the survivors.
    world.Add<Bush>(world.Create(), {.level = 99});
    std::vector<int> levels;
    bushes.Each([&](Entity, Bush& bush) { levels.push_back(bush.level); });
    ASSERT_EQ(levels.size(), 67U);
    EXPECT_EQ(levels[0], 0);
    EXPECT_EQ(levels[1], 3);
    EXPECT_EQ(levels[2], 10);
    EXPECT_EQ(levels.back(), 99);
}

TEST(EcsWorld, MisuseIsReportedAndDeadEntitiesStayDead) {
    World world;
    Entity e = world.Create();
    world.Add<Bush>(e);
    EXPECT_THROW(world.Add<Bush>(e), std::logic_error);
    EXPECT_THROW(world.Get<Worker>(e), std::out_of_range);
    world.Destroy(e);
    world.Destroy(e);
    EXPECT_EQ(world.TryGet<Bush>(e), nullptr);
    EXPECT_THROW(world.Add<Bush>(e), std::logic_error);
    Entity next = world.Create();
    EXPECT_NE(next.id, e.id) << "numbers are never reused";
    EXPECT_EQ(world.Count(), 1U);
}

TEST(EcsWorld, AFiltersVersionMovesWithEveryChangeOfItsMatchesAndOnlyThen) {
    World world;
    Filter<Bush, Worker> working(world);
    Entity a = world.Create();
    std::uint64_t seen = working.Version();
    // Compares with the version seen at the previous call and then stores the new one, so each
    // check covers only what happened since the check before it.
    auto changed = [&] {
        const bool moved = working.Version() != seen;
        seen = working.Version();
        return moved;
    };
    world.Add<Bush>(a);
    // A Bush alone does not make a match yet, but the version moves already. The Destroy at the
    // end likewise moves it for an entity that holds only a Bush.
    EXPECT_TRUE(changed());
    world.Add<Worker>(a, {"a"});
    EXPECT_TRUE(changed());
    world.Get<Bush>(a).level = 5;
    world.Add<int>(world.Create());
    EXPECT_FALSE(changed()) << "a value changed, another type added";
    world.Remove<Worker>(a);
    EXPECT_TRUE(changed());
    world.Remove<Worker>(a);
    EXPECT_FALSE(changed()) << "nothing to remove";
    world.Destroy(a);
    EXPECT_TRUE(changed());
}

/// Grows every bush, then marks the grown ones; the second system must see the first one's changes.
struct GrowSystem : engine::ecs::ISystem {
    explicit GrowSystem(World& world, std::vector<std::string>& log) : world(world), bushes(world), log(log) {}
    void Init() override { log.push_back("init grow"); }
    void Run() override {
        bushes.Each([](Entity, Bush& bush) { ++bush.level; });
    }
    void Destroy() override { log.push_back("destroy grow"); }
    World& world;
    Filter<Bush> bushes;
    // Held by reference, so the log must outlive the system, whose Destroy still writes to it.
    std::vector<std::string>& log;
};
// Removes the Bush from entities at level 2 or more while walking the very filter they match,
// which relies on a walk allowing removals.
struct HarvestSystem : engine::ecs::ISystem {
    explicit HarvestSystem(World& world, std::vector<std::string>& log) : world(world), bushes(world), log(log) {}
    void Init() override { log.push_back("init harvest"); }
    void Run() override {
        bushes.Each([&](Entity e, Bush& bush) {
            if (bush.level >= 2) {
                log.push_back("harvest " + std::to_string(e.id));
                world.Remove<Bush>(e);
            }
        });
    }
    void Destroy() override { log.push_back("destroy harvest"); }
    World& world;
    Filter<Bush> bushes;
    std::vector<std::string>& log;
};

TEST(EcsSystems, RunInOrderAndSeeEachOthersChangesInTheSameFrame) {
    World world;
    std::vector<std::string> log;
    Entity young = world.Create();
    Entity old = world.Create();
    world.Add<Bush>(young, {.level = 0});
    world.Add<Bush>(old, {.level = 1});
    {
        // Lives in an inner block so that the systems' Destroy calls come before the log is
        // checked, while the log and the world still exist.
        engine::ecs::Systems systems;
        systems.Add<GrowSystem>(world, log);
        systems.Add<HarvestSystem>(world, log);
        systems.Init();
        // Levels 0 and 1 grow to 1 and 2, so only old reaches the harvest limit; the second Run
        // brings young from 1 to 2.
        systems.Run();
        EXPECT_EQ(log.back(), "harvest " + std::to_string(old.id)) << "grown to 2 by the system before, same frame";
        EXPECT_FALSE(world.Has<Bush>(old));
        systems.Run();
        EXPECT_EQ(log.back(), "harvest " + std::to_string(young.id));
    }
    // Init follows the order of adding, Destroy the reverse.
    EXPECT_EQ(log,
              (std::vector<std::string>{"init grow", "init harvest", "harvest " + std::to_string(old.id),
                                        "harvest " + std::to_string(young.id), "destroy harvest", "destroy grow"}));
}

}  // namespace
