#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/transactions/TransactionIDGenerator.h"
#include "core/transactions/TransactionsContainer.h"
#include "core/transactions/TransactionsService.h"

namespace {

using core::transactions::Transaction;
using core::transactions::TransactionIDGenerator;
using core::transactions::TransactionsContainer;
using core::transactions::TransactionsService;

struct FixedClock : engine::IWallClock {
    engine::UnixMillis now = 1714568645000;  // 2024-05-01 13:04:05 UTC
    int offset = 120;
    engine::UnixMillis UtcNow() const override { return now; }
    int LocalOffsetMinutes() const override { return offset; }
};

TEST(TransactionIDGenerator, DrawsFromSixtyOneGlyphsWithoutQ) {
    engine::Random random(3);
    TransactionIDGenerator generator(random);
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPRSTUVWXYZ0123456789";
    std::string seen;
    for (int i = 0; i < 400; ++i) {
        const std::string id = generator.Generate(16);
        ASSERT_EQ(id.size(), 16u);
        EXPECT_EQ(id.find_first_not_of(alphabet), std::string::npos) << id;
        seen += id;
    }
    EXPECT_EQ(seen.find('Q'), std::string::npos);
    for (char glyph : alphabet) {  // every glyph, the last included, can be drawn
        EXPECT_NE(seen.find(glyph), std::string::npos) << glyph;
    }
}

TEST(TransactionsService, QueuesForTheExecutorBeforeKeepingAndStampingTheTransaction) {
    FixedClock wall;
    engine::Time time(wall);
    engine::Random random(1);
    TransactionsContainer container;
    TransactionsService service(container, random, time);
    engine::Owner executor;
    std::shared_ptr<Transaction> executed;
    container.AddOnTransactionReceivedListener(executor, [&] {
        executed = container.GetTransaction();
        EXPECT_TRUE(executed->SendedTimeStamp.empty());  // runs before the sender stamps it
        EXPECT_TRUE(service.GetTransactionsHistory().empty());
    });
    service.SendTransaction("resources/soft", 5, Transaction::Type::Add, "gift");
    ASSERT_NE(executed, nullptr);
    EXPECT_EQ(executed->Id.size(), 16u);
    EXPECT_EQ(executed->ResourceId, "resources/soft");
    EXPECT_EQ(executed->Value, 5);
    EXPECT_EQ(executed->Message, "gift");
    ASSERT_EQ(service.GetTransactionsHistory().size(), 1u);
    EXPECT_EQ(service.GetTransactionsHistory()[0], executed);
    EXPECT_EQ(executed->SendedTimeStamp, "2024-05-01 15:04:05");
    EXPECT_EQ(container.Count(), 0u);
    EXPECT_THROW(container.GetTransaction(), std::out_of_range);
}

TEST(TransactionsService, ATransactionWithoutAnIdIsNeitherQueuedNorKept) {
    FixedClock wall;
    engine::Time time(wall);
    engine::Random random(1);
    TransactionsContainer container;
    TransactionsService service(container, random, time);
    service.SendTransaction(std::make_shared<Transaction>("", "resources/soft", 1, Transaction::Type::Add, ""));
    service.SendTransaction(nullptr);
    EXPECT_EQ(container.Count(), 0u);
    EXPECT_TRUE(service.GetTransactionsHistory().empty());

    service.SendTransaction(std::make_shared<Transaction>("mine", "resources/soft", 1, Transaction::Type::Add, ""));
    EXPECT_EQ(container.Count(), 1u);
}

}  // namespace
