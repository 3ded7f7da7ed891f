#include <gtest/gtest.h>

#include "game/orders/OrderWorld.h"
#include "game/tutorial/scenarios/LessonSteps.h"

namespace {

using namespace orders_test;
using game::tutorial::scenarios::OrderCharacterKey;

/// Puts what it is given into the slot, and nothing by itself.
struct HandBootstrap : IOrderBootstrap {
    void Run() override {}
    engine::Event<>& OnComplete() override { return complete; }
    int Cooldown() const override { return 60; }
    void OnSlotCooldownExpired() override {}
    engine::Event<> complete;
};

struct OrderCharacter : ::testing::Test, OrderWorld {
    OrderSlot slot{launch.timers, state.parameters, "slots/manual-order"};
    HandBootstrap bootstrap;
};

// The lesson about cheese and glasses points at the first customer who pays in them; at the first customer when
// none does, or when no order stands, so that it never waits for a key that nobody holds.
TEST_F(OrderCharacter, TheFingerGoesToTheFirstOfferPayingCheeseOrGlasses) {
    EXPECT_EQ(OrderCharacterKey(slot), "ftue_order_character_0");

    const struct {
        std::vector<std::string> firstRewards;
        const char* key;
    } cases[] = {
        {{"resources/soft", "resources/soft", "resources/soft"}, "ftue_order_character_0"},
        {{"resources/soft", "resources/soft", "resources/cheese"}, "ftue_order_character_2"},
        {{"resources/soft", "resources/wineglass", "resources/cheese"}, "ftue_order_character_1"},
    };
    for (const auto& test : cases) {
        auto order = Manual();
        for (std::size_t position = 0; position < 3; ++position) {
            order->ManualData().Orders[position]->RewardData().Reward.insert(
                order->ManualData().Orders[position]->RewardData().Reward.begin(),
                game::orders::ResourceData(test.firstRewards[position], 1));
        }
        slot.SetOrder(order, bootstrap);
        EXPECT_EQ(OrderCharacterKey(slot), test.key) << test.key;
    }

    // A second resource of cheese does not count: only the first of a reward is shown.
    auto order = Manual();
    order->ManualData().Orders[1]->RewardData().Reward.emplace_back("resources/cheese", 1);
    slot.SetOrder(order, bootstrap);
    EXPECT_EQ(OrderCharacterKey(slot), "ftue_order_character_0");
}

}  // namespace
