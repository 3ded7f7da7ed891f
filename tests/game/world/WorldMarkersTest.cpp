/*
 * Checks the markers that hold places in a scene and the factory that builds objects for them. A
 * marker takes a key from its place in the scene, reads its record under that key and can take an
 * object as its child. The factory builds from a template, a path or a reference, injects from the
 * world container and announces some of those builds, which the fixture collects. Opening levels
 * are dealt out by a separate assigner whose random results are checked over many seeds.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/startup/AssetProvider.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Json.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneTemplate.h"
#include "game/production/buildings/ProductSpawnPoint.h"
#include "game/world/GameObjectFactory.h"
#include "game/world/InfoObjectMarker.h"
#include "game/world/MarkersOpenLevelAssigner.h"
#include "game/world/ObjectMarker.h"
#include "support/RecordStore.h"
#include "support/SceneFixture.h"

namespace {

using game::world::DataMarker;
using game::world::GameObjectFactory;
using game::world::MarkersOpenLevelAssigner;
using game::world::ObjectMarker;

/// Remembers the container it was injected from.
class Injected : public engine::Component {
public:
    void Inject(engine::Container& container) override { from = &container; }
    engine::Container* from = nullptr;
};

/// Markers in a scene named Main, over a record store, beside the game's object factory.
class WorldMarkers : public testing_support::SceneFixture {
protected:
    // Component types are registered before the template is read, because the strict read looks up
    // "Injected" by name. Prepare then readies the template before a test builds from it.
    // Subscribing to the factory comes last, and the handler keeps plain pointers to objects it
    // does not own.
    WorldMarkers() {
        engine::RegisterEngineTypes(types);
        types.Register<Injected, engine::Component>("Injected");
        types.Register<ObjectMarker, engine::Component>("ObjectMarker");
        diagnostics.SetLogEnabled(false);
        world.Bind<core::storage::IDataStorageService>().FromInstance(*records.store);
        world.Bind<engine::Diagnostics>().FromInstance(diagnostics);
        world.Bind<game::world::IGameObjectFactory>().FromInstance(factory);
        world.Start();
        engine::json::Read(R"({"name": "Barn", "components": [{"type": "Injected"}], "children": [{"name": "Door"}]})",
                           barn, engine::json::ReadOptions{.strict = true, .types = &types, .assets = &assets});
        barn.Prepare(assets);
        factory.OnObjectCreated.Subscribe(listener,
                                          [this](engine::SceneObject& object) { created.push_back(&object); });
    }

    // Puts the marker's object under Farm in the Main scene, which is why keys in these tests
    // start with "Main/Farm/". Without a key the marker stays unkeyed until InitMarker is called.
    ObjectMarker& MakeMarker(const std::string& name, const std::string& key = "") {
        engine::SceneObject& object = main.CreateObject(name, &farm.GetTransform());
        auto& marker = object.AddComponent<ObjectMarker>();
        if (!key.empty()) {
            // The key is pasted into the JSON without escaping, so it must hold no quotes or
            // backslashes.
            engine::json::Read(R"({"_key": ")" + key + R"("})", marker, engine::json::ReadOptions{.strict = true});
        }
        return marker;
    }

    testing_support::StoreOnPreferences records;
    // Members are built in the order they are declared, and the later ones depend on it: farm
    // needs the scene, world points at the scene, and the factory takes both the provider and
    // world. Moving one of them up would hand out something not yet constructed.
    engine::Scene main{services, "Scenes/Main"};
    engine::SceneObject& farm = main.CreateObject("Farm");
    engine::Container world{nullptr, engine::ContainerOptions{.name = "world", .scene = &main}};
    core::startup::AssetProvider provider{assets};
    GameObjectFactory factory{provider, world, diagnostics};
    engine::SceneTemplate barn;
    engine::Owner listener;
    std::vector<engine::SceneObject*> created;
};

TEST_F(WorldMarkers, AMarkerIsKeyedByItsSceneParentAndNameAndFollowsItsRecord) {
    ObjectMarker& gate = MakeMarker("Gate");
    // The key is the scene, the parent and the object's own name joined by slashes: Main, Farm and
    // Gate.
    gate.InitMarker();
    EXPECT_EQ(gate.GetKey(), "Main/Farm/Gate");
    EXPECT_EQ(game::world::InfoObjectMarker(gate).name, "Gate Main/Farm/Gate");

    // Stored before Inject, because injection is where the marker first reads its record.
    records.store->SetData("Main/Farm/Gate", std::make_shared<DataMarker>(true));
    gate.Inject(world);
    ASSERT_NE(gate.Data(), nullptr);
    EXPECT_TRUE(gate.Data()->isEnable);
    // Replaces the record without injecting again. The marker has to pick up the new one from the
    // store, so do not keep an earlier Data() result across a write.
    records.store->SetData("Main/Farm/Gate", std::make_shared<DataMarker>(false));
    EXPECT_FALSE(gate.Data()->isEnable);

    // With nothing stored the record is a new one, switched off; nothing is written.
    ObjectMarker& well = MakeMarker("Well", "Main/Farm/Well");
    well.Inject(world);
    ASSERT_NE(well.Data(), nullptr);
    EXPECT_FALSE(well.Data()->isEnable);
    EXPECT_FALSE(records.preferences.HasKey("Main/Farm/Well"));
    EXPECT_EQ(diagnostics.ErrorCount(), 0);
}

TEST_F(WorldMarkers, AMarkerWithoutAKeyNamesWhereItStandsThenFailsOnTheRead) {
    std::vector<std::string> errors;
    // The message arrives as a view, so its text is copied into the vector instead of being kept
    // by reference.
    diagnostics.SetErrorHook([&](std::string_view message) { errors.emplace_back(message); });
    ObjectMarker& lost = MakeMarker("Lost");
    EXPECT_ANY_THROW(lost.Inject(world));
    // The place is named from the object outwards, the reverse of a key: Lost, then Farm, then
    // Main. The report comes first and the throw follows, which leaves a readable trace even if
    // the exception is caught elsewhere.
    EXPECT_EQ(errors, (std::vector<std::string>{"error: Lost:Farm:Main"}));
}

TEST_F(WorldMarkers, APlacedObjectBecomesTheMarkersChildWhereItStandsAtScaleOne) {
    ObjectMarker& gate = MakeMarker("Gate", "Main/Farm/Gate");
    // Farm at (10, 0, 0) plus the local (1, 2, 3) puts the gate at (11, 2, 3) in the world. The
    // cart starts elsewhere, unrotated and at scale 3, so each of these has to be changed by
    // SetGameObject for the checks to pass.
    farm.GetTransform().SetPosition({10, 0, 0});
    gate.GetTransform().SetLocalPosition({1, 2, 3});
    gate.GetTransform().SetLocalEuler({0, 90, 0});
    engine::SceneObject& cart = main.CreateObject("Cart");
    cart.GetTransform().SetPosition({-5, -5, -5});
    cart.GetTransform().SetLocalScale(glm::vec3(3.0F));
    EXPECT_FALSE(gate.HasObject());

    gate.SetGameObject(cart);
    EXPECT_TRUE(gate.HasObject());
    EXPECT_EQ(cart.GetTransform().Parent(), &gate.GetTransform());
    EXPECT_LT(glm::distance(cart.GetTransform().Position(), glm::vec3(11, 2, 3)), 1e-5F);
    EXPECT_LT(glm::length(cart.GetTransform().LocalPosition()), 1e-5F);
    // A quaternion and its negative describe the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so 0.9999 allows about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(cart.GetTransform().Rotation(), gate.GetTransform().Rotation())), 0.9999F);
    EXPECT_EQ(cart.GetTransform().LocalScale(), glm::vec3(1.0F));
}

TEST_F(WorldMarkers, MarkersOpenInEvenGroupsOneLevelAfterAnother) {
    struct Case {
        int count;
        int levels;
        std::vector<std::vector<int>> allowed;  // every outcome the random trade may give
    };
    // Levels start at 1 and are dealt in marker order. Seven markers over three levels come out as
    // groups of 3, 2 and 2, or as 4, 1 and 2 after a trade; the last group keeps its two either
    // way. Two markers over four levels leave the higher levels without any.
    const std::vector<Case> cases = {
        {6, 3, {{1, 1, 2, 2, 3, 3}}},
        {5, 1, {{1, 1, 1, 1, 1}}},
        {4, 2, {{1, 1, 2, 2}}},  // the last group trades with nobody
        {7, 3, {{1, 1, 1, 2, 2, 3, 3}, {1, 1, 1, 1, 2, 3, 3}}},
        {1, 3, {{1}}},  // a group of none may give one more away than it has
        {2, 4, {{1, 2}, {1, 1}}},
    };
    for (const Case& c : cases) {
        std::map<std::vector<int>, int> seen;
        // Each pass seeds the generator itself, so the same 40 results come back on every run.
        // Fresh markers are made for each pass, so no level is carried over from the one before;
        // repeated names do no harm because the assigner works on the list it is given.
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            std::vector<ObjectMarker*> markers;
            for (int i = 0; i < c.count; ++i) {
                markers.push_back(&MakeMarker("M" + std::to_string(i)));
            }
            random.Seed(seed);
            MarkersOpenLevelAssigner assigner(markers, c.levels);
            assigner.Assign(random, diagnostics);
            std::vector<int> levels;
            for (ObjectMarker* marker : markers) {
                levels.push_back(marker->OpenLevel());
            }
            ++seen[levels];
        }
        // Works in both directions: an allowed outcome has to turn up at least once in 40 seeds
        // and is then removed. Whatever is left in the map was never allowed.
        for (const std::vector<int>& outcome : c.allowed) {
            EXPECT_TRUE(seen.contains(outcome)) << c.count << " markers over " << c.levels;
            seen.erase(outcome);
        }
        EXPECT_TRUE(seen.empty()) << c.count << " markers over " << c.levels << " gave another outcome";
    }
    // Zero levels is refused with an exception even when there are no markers to place.
    EXPECT_ANY_THROW(MarkersOpenLevelAssigner({}, 0).Assign(random, diagnostics));
}

TEST_F(WorldMarkers, TheFactoryAnnouncesWhatItBuildsFromTemplatesAndReferencesButNotByPath) {
    engine::SceneObject& built = factory.Create(barn);
    EXPECT_EQ(built.Name(), "Barn");
    // The built object's components are injected from the factory's own container, not from one
    // passed by the caller.
    EXPECT_EQ(built.GetComponent<Injected>()->from, &world);
    EXPECT_EQ(created, (std::vector<engine::SceneObject*>{&built}));

    engine::SceneObject& shed = factory.Create("Templates/Shed", &farm.GetTransform());
    EXPECT_EQ(shed.GetTransform().Parent(), &farm.GetTransform());
    EXPECT_NE(shed.GetTransform().Find("Roof"), nullptr);
    // Still 1 from the template build: creating by path returns the object without raising
    // OnObjectCreated, so code that relies on the announcement does not learn of the shed. A path
    // that cannot be loaded throws.
    EXPECT_EQ(created.size(), 1U);
    EXPECT_ANY_THROW(factory.Create("Templates/Nothing", nullptr));

    engine::SceneObject* handed = nullptr;
    // The reference form answers through a callback, which has already run when Create returns
    // here. Unlike the path form, it announces the object as well.
    factory.Create(
        "Templates/Shed", [&](engine::SceneObject* object) { handed = object; }, farm);
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->Name(), "Shed");
    EXPECT_EQ(created.back(), handed);
    EXPECT_EQ(diagnostics.ErrorCount(), 0);
}

TEST_F(WorldMarkers, AFailedReferenceNamesTheMarkerAndHandsBackNothing) {
    std::vector<std::string> errors;
    diagnostics.SetErrorHook([&](std::string_view message) { errors.emplace_back(message); });
    ObjectMarker& gate = MakeMarker("Gate", "Main/Farm/Gate");
    bool called = false;
    // Starts as a non-null pointer so that the null found later must have come from the callback.
    // The separate flag shows that the callback ran at all.
    engine::SceneObject* handed = &farm;
    factory.Create(
        "Templates/Nothing", [&](engine::SceneObject* object) { called = true, handed = object; }, gate.Object());
    EXPECT_TRUE(called);
    EXPECT_EQ(handed, nullptr);
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(errors, (std::vector<std::string>{"error: Please check addressable asset reference on Main/Farm/Gate"}));
}

TEST_F(WorldMarkers, AProductIsRaisedOnItsMarkerThroughTheFactory) {
    // Must come before the template is read, since the strict read resolves the component's type
    // by name.
    types.Register<game::production::buildings::ProductSpawnPoint, engine::Component>("ProductSpawnPoint");
    engine::SceneTemplate place;
    // "#pad" refers to the child by its id, not by its name "Pad". The place at x = 1 and the pad
    // at (3, 0, -2) inside it put the product at (4, 0, -2).
    engine::json::Read(R"({"name": "Place", "transform": {"position": [1, 0, 0]},
                           "components": [{"type": "ProductSpawnPoint", "_productionMarker": "#pad",
                                           "productionPrefab": "Templates/Shed"}],
                           "children": [{"id": "pad", "name": "Pad",
                                         "transform": {"position": [3, 0, -2], "rotation": [0, 45, 0]}}]})",
                       place, engine::json::ReadOptions{.strict = true, .types = &types, .assets = &assets});
    place.Prepare(assets);
    // Instantiated with the world container, where the factory is bound, so the spawn point can
    // reach it.
    engine::SceneObject& built = main.Instantiate(place, nullptr, world);
    engine::Transform& pad = *built.GetTransform().Find("Pad");
    // Emptied so that the final comparison covers just what CreateProduct causes. Seeing the
    // product in the list proves that it was built through the factory in a form that announces.
    created.clear();

    engine::SceneObject& product =
        built.GetComponent<game::production::buildings::ProductSpawnPoint>()->CreateProduct();
    EXPECT_EQ(product.Name(), "Shed");
    EXPECT_EQ(product.GetTransform().Parent(), &pad);
    EXPECT_LT(glm::distance(product.GetTransform().Position(), glm::vec3(4, 0, -2)), 1e-5F);
    EXPECT_GT(std::abs(glm::dot(product.GetTransform().Rotation(), pad.Rotation())), 0.9999F);
    EXPECT_EQ(created, (std::vector<engine::SceneObject*>{&product}));
}

}  // namespace
