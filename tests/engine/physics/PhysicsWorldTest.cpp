#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/StayRelay.h"
#include "engine/scene/SceneObject.h"
#include "support/SceneFixture.h"

namespace engine::test {
namespace {

using testing_support::WorldFixture;

/// Writes every trigger call into a shared log as "Gate enter Truck".
class TriggerLog : public Component {
public:
    explicit TriggerLog(std::vector<std::string>& log) : _log(log) {}
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }

private:
    void Write(const char* what, Collider& other) {
        _log.push_back(Object().Name() + " " + what + " " + other.Object().Name());
    }
    std::vector<std::string>& _log;
};

using Log = std::vector<std::string>;

// The log outlives the world, which still tells the colliders that overlap at its shutdown that they part.
struct TriggerLogHolder {
    Log log;
};

class PhysicsWorldTest : protected TriggerLogHolder, public WorldFixture {
protected:
    SceneObject& Box(const std::string& name, glm::vec3 position, bool trigger = false) {
        SceneObject& object = World().CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<BoxCollider>().SetTrigger(trigger);
        return object;
    }
    Log Take() { return std::exchange(log, {}); }
};

TEST_F(PhysicsWorldTest, TriggerHearsMoversFromActivationUntilTheyLeave) {
    SceneObject& gate = Box("Gate", {0, 0, 0}, true);
    gate.AddComponent<TriggerLog>(log);
    SceneObject& truck = Box("Truck", {0.5F, 0, 0});  // already inside when it appears
    truck.AddComponent<TriggerLog>(log);
    Frame();
    EXPECT_EQ(Take(), (Log{"Gate enter Truck", "Truck enter Gate"}));
    Frame();
    Frame();
    EXPECT_EQ(Take(), (Log{"Gate stay Truck", "Truck stay Gate", "Gate stay Truck", "Truck stay Gate"}));
    EXPECT_TRUE(physics.Touching(*gate.GetComponent<Collider>(), *truck.GetComponent<Collider>()));

    truck.SetActive(false);  // leaves at once, without waiting for a step
    EXPECT_EQ(Take(), (Log{"Gate exit Truck", "Truck exit Gate"}));
    Frame();
    EXPECT_EQ(Take(), Log{});

    truck.SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (Log{"Gate enter Truck", "Truck enter Gate"}));
    truck.GetTransform().SetPosition({3, 0, 0});  // driving out
    Frame();
    EXPECT_EQ(Take(), (Log{"Gate exit Truck", "Truck exit Gate"}));

    truck.GetTransform().SetPosition({0, 0, 0});
    Frame();
    Take();
    truck.Destroy();
    Frame();
    EXPECT_EQ(Take(), (Log{"Gate exit Truck", "Truck exit Gate"}));
    Frame();
    EXPECT_EQ(Take(), Log{});
    EXPECT_EQ(physics.ColliderCount(), 1U);
}

TEST_F(PhysicsWorldTest, SolidsAloneDoNotTouchAndADisabledColliderLeaves) {
    SceneObject& wall = Box("Wall", {0, 0, 0});
    wall.AddComponent<TriggerLog>(log);
    Box("Crate", {0.5F, 0, 0});
    SceneObject& gate = Box("Gate", {0, 0, 0.5F}, true);
    gate.AddComponent<TriggerLog>(log);
    Frame();
    EXPECT_EQ(Take(), (Log{"Wall enter Gate", "Gate enter Wall", "Gate enter Crate"}));
    gate.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(Take(), (Log{"Wall exit Gate", "Gate exit Wall", "Gate exit Crate"}));
}

// Pairs are found whatever order the colliders joined in and wherever they stand along x, and the events still come
// in order of joining.
TEST_F(PhysicsWorldTest, OverlapsAreFoundAcrossTheWorldInOrderOfJoining) {
    SceneObject& gate = Box("Gate", {3.2F, 0, 0}, true);
    gate.AddComponent<TriggerLog>(log);
    const std::vector<std::pair<std::string, float>> crates{{"Far", 10.0F}, {"East", 3.9F}, {"Home", 0.0F},
                                                            {"West", 2.5F}, {"Mid", 3.0F},  {"Back", -0.4F}};
    for (const auto& [name, x] : crates) {
        Box(name, {x, 0, 0});
    }
    Box("Pond", {0.3F, 0, 0}, true).AddComponent<TriggerLog>(log);
    Frame();
    EXPECT_EQ(Take(),
              (Log{"Gate enter East", "Gate enter West", "Gate enter Mid", "Pond enter Home", "Pond enter Back"}));
    gate.GetTransform().SetPosition({-0.2F, 0, 0});
    Frame();
    EXPECT_EQ(Take(), (Log{"Gate exit East", "Gate exit West", "Gate exit Mid", "Gate enter Home", "Gate enter Back",
                           "Gate enter Pond", "Pond enter Gate", "Pond stay Home", "Pond stay Back"}));
}

// Colliders that stand still keep their overlaps from step to step, until one of them moves or stops being a trigger.
TEST_F(PhysicsWorldTest, StillCollidersStayUntilOneMovesOrChangesKind) {
    SceneObject& gate = Box("Gate", {0, 0, 0}, true);
    gate.AddComponent<TriggerLog>(log);
    Box("Crate", {0.5F, 0, 0});
    Frame();
    Frame();
    EXPECT_EQ(Take(), (Log{"Gate enter Crate", "Gate stay Crate"}));
    gate.GetComponent<Collider>()->SetTrigger(false);
    Frame();
    EXPECT_EQ(Take(), (Log{"Gate exit Crate"}));
    gate.GetComponent<Collider>()->SetTrigger(true);
    Frame();
    EXPECT_EQ(Take(), (Log{"Gate enter Crate"}));
    gate.GetTransform().SetPosition({1.2F, 0, 0});
    Frame();
    EXPECT_EQ(Take(), (Log{"Gate stay Crate"}));
    gate.GetTransform().SetPosition({1.6F, 0, 0});
    Frame();
    Frame();
    EXPECT_EQ(Take(), (Log{"Gate exit Crate"}));
}

// Many movers at once are swept along x, a few are each tried against every collider: both find every overlap.
TEST_F(PhysicsWorldTest, OverlapsAreFoundWhetherManyOrFewMove) {
    constexpr int Count = 20;
    std::vector<Collider*> gates;
    std::vector<SceneObject*> crates;
    for (int i = 0; i < Count; ++i) {
        gates.push_back(Box("Gate" + std::to_string(i), {2.0F * i, 0, 0}, true).GetComponent<Collider>());
        crates.push_back(&Box("Crate" + std::to_string(i), {2.0F * i + 0.4F, 0, 0}));
    }
    auto expectTouching = [&](const char* when) {
        for (Collider* gate : gates) {
            for (SceneObject* crate : crates) {
                const float apart = gate->Object().GetTransform().Position().x - crate->GetTransform().Position().x;
                EXPECT_EQ(physics.Touching(*gate, *crate->GetComponent<Collider>()), std::abs(apart) < 1)
                    << when << ": " << gate->Object().Name() << " and " << crate->Name();
            }
        }
    };
    Frame();
    expectTouching("all new");
    for (SceneObject* crate : crates) {
        crate->GetTransform().SetPosition(crate->GetTransform().Position() + glm::vec3(0.9F, 0, 0));
    }
    Frame();
    expectTouching("all moved");
    for (int i : {0, 5, 19}) {
        crates[static_cast<std::size_t>(i)]->GetTransform().SetPosition({2.0F * i + 0.3F, 0, 0});
    }
    Frame();
    expectTouching("three moved");
}

// A mover that is no trigger is tried against the triggers only: it still meets those that moved in the same step,
// whether they joined before or after it, and parts from one that stops being a trigger as it moves on.
TEST_F(PhysicsWorldTest, SolidMoverMeetsTriggersThatMovedWithItAndPartsFromOneThatStopsBeingOne) {
    SceneObject& early = Box("Early", {0, 0, 0}, true);
    SceneObject& crate = Box("Crate", {5, 0, 0});
    crate.AddComponent<TriggerLog>(log);
    SceneObject& late = Box("Late", {10, 0, 0}, true);
    Frame();
    EXPECT_EQ(Take(), Log{});
    early.GetTransform().SetPosition({4.5F, 0, 0});
    crate.GetTransform().SetPosition({5.1F, 0, 0});
    late.GetTransform().SetPosition({5.5F, 0, 0});
    Frame();
    EXPECT_EQ(Take(), (Log{"Crate enter Early", "Crate enter Late"}));
    late.GetComponent<Collider>()->SetTrigger(false);
    crate.GetTransform().SetPosition({5.2F, 0, 0});
    Frame();
    EXPECT_EQ(Take(), (Log{"Crate exit Late", "Crate stay Early"}));
    EXPECT_TRUE(physics.Touching(*early.GetComponent<Collider>(), *late.GetComponent<Collider>()));
}

/// Switches its own object's collider off when it first hears a stay.
class LeaveOnStay : public Component {
public:
    void OnTriggerStay(Collider&) override {
        if (auto* collider = Object().GetComponent<Collider>(); collider && collider->Enabled()) {
            collider->SetEnabled(false);
        }
    }
};

// A collider that leaves inside a callback is told its exits then, and none of the step's events that were still to
// come for it, though they are looked up from the same step.
TEST_F(PhysicsWorldTest, ColliderThatLeavesInACallbackHearsNothingMoreThatStep) {
    SceneObject& gate = Box("Gate", {0, 0, 0}, true);
    gate.AddComponent<TriggerLog>(log);
    gate.AddComponent<LeaveOnStay>();
    Box("Truck", {0.5F, 0, 0}).AddComponent<TriggerLog>(log);
    Box("Crate", {-0.5F, 0, 0}).AddComponent<TriggerLog>(log);
    Frame();
    EXPECT_EQ(Take(), (Log{"Gate enter Truck", "Truck enter Gate", "Gate enter Crate", "Crate enter Gate"}));
    Frame();
    EXPECT_EQ(Take(),
              (Log{"Gate stay Truck", "Gate exit Truck", "Truck exit Gate", "Gate exit Crate", "Crate exit Gate"}));
    Frame();
    EXPECT_EQ(Take(), Log{});
}

/// Hears entries only; its stays and exits are those of `Component`, which do nothing.
class EnterLog : public Component {
public:
    explicit EnterLog(std::vector<std::string>& log) : _log(log) {}
    void OnTriggerEnter(Collider& other) override {
        _log.push_back(Object().Name() + " enter " + other.Object().Name());
    }

private:
    std::vector<std::string>& _log;
};

// A component found not to hear a call is passed by from then on, and so is an object none of whose components
// hears it, without keeping a listener that comes later on that object from hearing it, nor the component from
// hearing the calls it does.
TEST_F(PhysicsWorldTest, CallsAComponentDoesNotHearAreSkippedAndOthersStillHeard) {
    SceneObject& gate = Box("Gate", {0, 0, 0}, true);
    EnterLog& entries = gate.AddComponent<EnterLog>(log);
    SceneObject& truck = Box("Truck", {0.5F, 0, 0});
    Frame();
    Frame();
    EXPECT_EQ(Take(), Log{"Gate enter Truck"});
    EXPECT_TRUE(entries.Hears(TriggerCall::Enter));
    EXPECT_FALSE(entries.Hears(TriggerCall::Stay));
    Frame();  // no component of the gate hears a stay now

    gate.AddComponent<TriggerLog>(log);
    Frame();
    EXPECT_EQ(Take(), Log{"Gate stay Truck"});
    truck.GetTransform().SetPosition({5, 0, 0});
    Frame();
    EXPECT_EQ(Take(), Log{"Gate exit Truck"});
    EXPECT_FALSE(entries.Hears(TriggerCall::Exit));
    truck.GetTransform().SetPosition({0.5F, 0, 0});
    Frame();
    EXPECT_EQ(Take(), (Log{"Gate enter Truck", "Gate enter Truck"}));
}

// A collider keeps the shape it was given while its object's matrix and its own fields stay as they were: a new size
// or radius, or a parent that moves, is seen at the next step.
TEST_F(PhysicsWorldTest, ShapeIsWorkedOutAgainWhenItsFieldsOrAParentChange) {
    Box("Gate", {0, 0, 0}, true).AddComponent<TriggerLog>(log);
    SceneObject& yard = World().CreateObject("Yard");
    SceneObject& crate = World().CreateObject("Crate", &yard.GetTransform());
    crate.GetTransform().SetLocalPosition({3, 0, 0});
    BoxCollider& box = crate.AddComponent<BoxCollider>();
    SceneObject& ball = World().CreateObject("Ball");
    ball.GetTransform().SetPosition({0, 0, 3});
    SphereCollider& sphere = ball.AddComponent<SphereCollider>();
    Frame();
    Frame();
    EXPECT_EQ(Take(), Log{});

    box.SetSize({5, 1, 1});  // reaches the gate from where it stands
    sphere.SetRadius(2.6F);
    Frame();
    EXPECT_EQ(Take(), (Log{"Gate enter Crate", "Gate enter Ball"}));
    box.SetCenter({3, 0, 0});
    Frame();
    EXPECT_EQ(Take(), (Log{"Gate exit Crate", "Gate stay Ball"}));
    yard.GetTransform().SetPosition({-6, 0, 0});  // the crate is carried back over the gate
    Frame();
    EXPECT_EQ(Take(), (Log{"Gate enter Crate", "Gate stay Ball"}));
}

/// Passes stays on only while `listening`, as a component that raises them to listeners of its own.
class StayLog : public StayRelay {
public:
    explicit StayLog(std::vector<std::string>& log) : _log(log) {}
    bool ListensToStay() const override { return listening; }
    void OnTriggerStay(Collider& other) override { _log.push_back(Object().Name() + " stay " + other.Object().Name()); }
    bool listening = false;

private:
    std::vector<std::string>& _log;
};

// No stay is built for a pair neither of whose objects has anyone to tell; once one has, the next step tells it.
TEST_F(PhysicsWorldTest, StaysAreToldOnlyWhileARelayHasListeners) {
    StayLog& relay = Box("Gate", {0, 0, 0}, true).AddComponent<StayLog>(log);
    Box("Truck", {0.5F, 0, 0});
    Frame();
    Frame();  // the truck's collider is not yet known to hear nothing, so the pair's stay is built once
    EXPECT_EQ(Take(), Log{"Gate stay Truck"});
    Frame();
    Frame();
    EXPECT_EQ(Take(), Log{});
    relay.listening = true;
    Frame();
    EXPECT_EQ(Take(), Log{"Gate stay Truck"});
    World().Find("Truck")->GetTransform().SetPosition({0.6F, 0, 0});  // moved, and still inside
    Frame();
    EXPECT_EQ(Take(), Log{"Gate stay Truck"});
    relay.listening = false;
    Frame();
    EXPECT_EQ(Take(), Log{});
}

TEST_F(PhysicsWorldTest, RayMeetsTheNearestColliderItMaySee) {
    Box("Near", {0, 0, 5});
    SceneObject& middle = Box("Middle", {0, 0, 10});
    middle.SetLayer(8);
    Box("Far", {0, 0, 15}).AddComponent<SphereCollider>().SetRadius(2);
    Box("Screen", {0, 0, 2}).SetLayer(Physics::IgnoreRaycastLayer);
    const Ray ray{{0, 0, 0}, {0, 0, 1}};

    std::optional<RaycastHit> hit = physics.Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().Name(), "Near");
    EXPECT_NEAR(hit->distance, 4.5, 1e-4);
    EXPECT_NEAR(hit->point.z, 4.5, 1e-4);

    World().Find("Near")->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(physics.Raycast(ray)->collider->Object().Name(), "Middle");
    hit = physics.Raycast(ray, 1000, Physics::AllLayers & ~(1U << 8));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().Name(), "Far");
    EXPECT_NEAR(hit->distance, 13, 1e-4);  // the sphere on Far reaches further than its box
    EXPECT_FALSE(physics.Raycast(ray, 9));
    EXPECT_FALSE(physics.Raycast(Ray{{0, 0, 0}, {0, 0, -1}}));
}

TEST_F(PhysicsWorldTest, BoxBoundsFollowTheObject) {
    SceneObject& shed = World().CreateObject("Shed");
    shed.GetTransform().SetPosition({4, 1, 0});
    shed.GetTransform().SetLocalScale({2, 1, 1});
    BoxCollider& box = shed.AddComponent<BoxCollider>();
    box.SetCenter({0.5F, 0, 0});
    box.SetSize({1, 2, 3});
    const Bounds bounds = box.WorldBounds();
    EXPECT_NEAR(bounds.center.x, 5, 1e-5);
    EXPECT_NEAR(bounds.extents.x, 1, 1e-5);
    EXPECT_NEAR(bounds.extents.y, 1, 1e-5);
    EXPECT_NEAR(bounds.extents.z, 1.5, 1e-5);
}

}  // namespace
}  // namespace engine::test
