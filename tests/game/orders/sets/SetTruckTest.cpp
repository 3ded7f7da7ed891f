/*
 * Plays the order truck's own animation and checks what its view reports. The template is
 * instantiated, the view is added and given the animator, and frames then run until the outward
 * and return events have both come.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RegisterTypes.h"
#include "engine/EngineTypes.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneTemplate.h"
#include "game/orders/sets/Aim.h"
#include "game/orders/sets/SetTruck.h"
#include "support/SceneFixture.h"

namespace sets_test {
namespace {

using namespace game::orders::sets;

/// The order truck's look in a running world, with the set machines' truck view on it.
class SetTruck : public testing_support::SceneFixture {
protected:
    SetTruck() : SceneFixture(VENDANGE_TEST_ASSETS, Kind::World) {
        engine::RegisterEngineTypes(types);
        core::RegisterTypes(types);
    }
    // This body runs before the base fixture is destroyed, so the scenes close while everything
    // they use still exists.
    ~SetTruck() override { scenes.Shutdown(); }

    TransportationView& Truck() {
        const auto* look = assets.Load<engine::SceneTemplate>("Templates/Looks/Vehicles/OrderTruck");
        engine::SceneObject& truck = Project().Instantiate(*look, nullptr, container);
        auto& view = truck.AddComponent<TransportationView>();
        // The view gets its animator by field name, which has to happen before a trip is started.
        Aim::Into(view, "_animator", *truck.GetComponent<engine::Animator>());
        return view;
    }
};

TEST_F(SetTruck, TheTripTellsWhenTheOutwardAndTheReturnStatesEndNamingTheSetItCarries) {
    TransportationView& view = Truck();
    OrdersData carried;
    std::vector<std::string> heard;
    engine::Owner listener;
    // Comparing addresses shows that the event names the very set that was sent, not an equal one.
    view.OnCompleteGoing.Subscribe(
        listener, [&](OrdersData* data) { heard.push_back(data == &carried ? "gone" : "gone with another set"); });
    view.OnCompleteTransportation.Subscribe(
        listener, [&](OrdersData* data) { heard.push_back(data == &carried ? "back" : "back with another set"); });
    Frame();
    EXPECT_TRUE(heard.empty()) << "idle until sent";
    view.StartTransportation(carried);
    // At most 1800 frames: a trip that never ends fails the check below instead of hanging the
    // test.
    for (int frame = 0; frame < 60 * 30 && heard.size() < 2; ++frame) {
        Frame();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"gone", "back"}));
    // Another 600 frames would reveal an animation that loops and reports again.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        Frame();
    }
    EXPECT_EQ(heard.size(), 2u) << "one trip, told once";
}

}  // namespace
}  // namespace sets_test
