/*
 * Checks the plain order records on their own, with no launch or services behind them. The cases
 * cover how a reward is described, how multiplying changes it, how loading progress is reported,
 * and how a manual order passes a status on to its chosen offer. Events are heard through a local
 * owner, and their effects are checked straight after the calls that raise them.
 */
#include <gtest/gtest.h>

#include "game/orders/OrderRecords.h"

namespace {

using namespace game::orders;

std::shared_ptr<OrderData> Offer(std::vector<ResourceData> reward) {
    return std::make_shared<OrderData>(std::make_shared<RewardData>(std::move(reward)),
                                       std::make_shared<TransportationData>("resources/barrel", 3));
}

TEST(OrderRecords, RewardTypeNamesKindsThenKeys) {
    struct Case {
        std::shared_ptr<RewardData> reward;
        std::string type;
    };
    // A lone cheese or wineglass entry gets its kind in front of its key, while cheese beside soft
    // currency is listed by key alone.
    const std::vector<Case> cases = {
        {std::make_shared<RewardData>(TypeLootbox::Free), "lootbox"},
        {std::make_shared<RewardData>(std::vector<ResourceData>{{"resources/soft", 1}, {"resources/manager_coin", 2}}),
         "resources/soft, resources/manager_coin"},
        {std::make_shared<RewardData>(std::vector<ResourceData>{{"resources/cheese", 4}}), "cheese, resources/cheese"},
        {std::make_shared<RewardData>(std::vector<ResourceData>{{"resources/wineglass", 4}}),
         "wineglass, resources/wineglass"},
        {std::make_shared<RewardData>(std::vector<ResourceData>{{"resources/soft", 1}, {"resources/cheese", 2}}),
         "resources/soft, resources/cheese"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.reward->GetRewardType(), c.type);
    }
    EXPECT_EQ(static_cast<int>(RewardData(std::vector<ResourceData>{}).LootboxType), 1);
    // An empty list is a valid reward, so asking for its kind must not depend on a first entry.
    EXPECT_FALSE(RewardData(std::vector<ResourceData>{}).IsChess());
}

TEST(OrderRecords, MultiplyingAssignsTheMultiplierAndScalesEveryEntry) {
    RewardData reward(std::vector<ResourceData>{{"resources/soft", 100}, {"resources/manager_coin", 5}});
    reward.MultiplyReward(2);
    EXPECT_EQ(reward.Reward[0].Value, 200);
    EXPECT_EQ(reward.Reward[1].Value, 10);
    // This scales the already doubled 200 to 400, while Multiplier is set to 2 again instead of
    // compounding to 4.
    reward.MultiplyReward(2);
    EXPECT_EQ(reward.Reward[0].Value, 400);
    EXPECT_EQ(reward.Multiplier, 2);
}

TEST(OrderRecords, LoadingCountsPastTheTarget) {
    TransportationData transportation("resources/barrel", 3);
    std::vector<std::pair<double, double>> seen;
    engine::Owner owner;
    transportation.OnChange.Subscribe(owner, [&](double done, double target) { seen.emplace_back(done, target); });
    for (int i = 0; i < 4; ++i) {
        transportation.IncrementCompletedValue();
    }
    // Four units against a target of 3 are reported as 4 of 3, so listeners must cope with a count
    // above the target.
    EXPECT_EQ(seen.back(), std::make_pair(4.0, 3.0));
}

TEST(OrderRecords, ManualStatusChangesTheSelectedOfferAndAnnouncesIt) {
    ManualOrderData manual({Offer({}), Offer({}), Offer({})});
    manual.SelectOrder(1);
    engine::Owner owner;
    IOrderData* heard = nullptr;
    int candidateHeard = 0;
    // The argument is the selected offer, not the manual record that was subscribed to.
    manual.StatusChanged().Subscribe(owner, [&](IOrderData& record) { heard = &record; });
    manual.Orders[1]->StatusChanged().Subscribe(owner, [&](IOrderData&) { ++candidateHeard; });
    manual.SetStatus(OrderStatus::Accepted);
    EXPECT_EQ(heard, manual.Orders[1].get());
    EXPECT_EQ(candidateHeard, 1);
    EXPECT_EQ(manual.Orders[0]->Status(), OrderStatus::None);
    EXPECT_EQ(manual.Orders[2]->Status(), OrderStatus::None);
    EXPECT_EQ(manual.Status(), OrderStatus::Accepted);
}

}  // namespace
