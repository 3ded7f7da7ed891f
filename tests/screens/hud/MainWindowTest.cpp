#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineTypes.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "screens/hud/AppearingAnimLayout.h"
#include "screens/hud/ButtonOfOrdersService.h"

namespace screens::hud {
namespace {

TEST(AppearingAnimLayoutTest, AnEdgeElementStandsOffTowardsItsSideByAFifthOrATenthOfTheScreenInWholePixels) {
    engine::Engine engine{engine::EngineOptions{}, engine::PlatformSeams{}};
    engine::Scene& scene = engine.Services().scenes.ProjectScene();
    struct Case {
        Side side;
        glm::ivec2 screen;
        glm::vec2 offset;
    };
    for (const Case& c : {Case{Side::Left, {1080, 1920}, {-216, 0}}, Case{Side::Right, {1080, 1920}, {216, 0}},
                          Case{Side::Top, {1080, 1920}, {0, 192}}, Case{Side::Bottom, {1080, 1920}, {0, -192}},
                          Case{Side::Right, {542, 965}, {108, 0}}, Case{Side::Top, {542, 965}, {0, 96}},
                          Case{static_cast<Side>(7), {1080, 1920}, {0, 0}}}) {
        auto& layout = scene.CreateObject("Edge").AddComponent<AppearingAnimLayout>();
        layout.SetSide(c.side);
        EXPECT_EQ(layout.HiddenOffset(c.screen), c.offset) << static_cast<int>(c.side);
    }
}

struct Order : engine::Owner {
    engine::Event<> OnComplete;
    engine::Event<> OnRemove;
};

/// The manual order slot: one order at a time; it reports its order's removal from inside the order's own.
struct Slot : engine::Owner {
    engine::Event<Order&> OnAdd;
    engine::Event<Order&> OnRemove;
    Order* Current() { return current; }
    void Put(Order& order) {
        current = &order;
        order.OnRemove.Subscribe(*this, [this, &order] {
            current = nullptr;
            OnRemove.Raise(order);
        });
        OnAdd.Raise(order);
    }
    Order* current = nullptr;
};

struct Hops : IAnimationCommand {
    void Animate() override { calls.push_back("animate"); }
    void Kill() override { calls.push_back("kill"); }
    std::vector<std::string> calls;
};

TEST(ButtonOfOrdersServiceTest, TheOrderAlreadyInTheSlotMakesTheButtonHopOnceDelivered) {
    Slot slot;
    Order first;
    slot.Put(first);
    Hops hops;
    ButtonOfOrdersService<Slot, Order> service(slot, hops);
    service.Initialize();
    EXPECT_EQ(service.WatchedOrder(), &first);
    first.OnComplete.Raise();
    first.OnRemove.Raise();  // the reward taken: the removal being dispatched still stops the hopping
    EXPECT_EQ(hops.calls, (std::vector<std::string>{"animate", "kill"}));
    EXPECT_EQ(service.WatchedOrder(), nullptr);
}

TEST(ButtonOfOrdersServiceTest, AnOrderThatLeftTheSlotNoLongerMovesTheButton) {
    Slot slot;
    Hops hops;
    ButtonOfOrdersService<Slot, Order> service(slot, hops);
    service.Initialize();
    Order gone;
    slot.Put(gone);
    gone.OnRemove.Raise();
    Order next;
    slot.Put(next);
    hops.calls.clear();
    gone.OnComplete.Raise();
    gone.OnRemove.Raise();
    EXPECT_TRUE(hops.calls.empty());
    next.OnComplete.Raise();
    EXPECT_EQ(hops.calls, (std::vector<std::string>{"animate"}));
}

}  // namespace
}  // namespace screens::hud
