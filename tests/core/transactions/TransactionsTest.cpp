/*
 * Follows transactions from the drawing of their ids, through the service and its queue, to the
 * resource record they change. The service tests use a container that has either no listener or
 * one that takes the transaction by hand, while the fixture further down joins a real executor to
 * an in-memory store. Sending calls the listener before it returns, so the tests check results
 * straight after the call without running frames. A fixed clock and seeded random sources make the
 * stamps and ids repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/storage/DataStorageService.h"
#include "core/transactions/Resource.h"
#include "core/transactions/TransactionIDGenerator.h"
#include "core/transactions/TransactionsContainer.h"
#include "core/transactions/TransactionsExecutor.h"
#include "core/transactions/TransactionsService.h"
#include "engine/platform/MemoryPreferences.h"
#include "support/RecordStore.h"

namespace {

using core::transactions::Transaction;
using core::transactions::TransactionIDGenerator;
using core::transactions::TransactionsContainer;
using core::transactions::TransactionsExecutor;
using core::transactions::TransactionsService;

struct FixedClock : engine::IWallClock {
    engine::UnixMillis now = 1714568645000;  // 2024-05-01 13:04:05 UTC
    // Minutes ahead of UTC: 120 turns 13:04:05 into the local 15:04:05 that the stamps below must
    // show.
    int offset = 120;
    engine::UnixMillis UtcNow() const override { return now; }
    int LocalOffsetMinutes() const override { return offset; }
};

TEST(TransactionIDGenerator, DrawsFromSixtyOneGlyphsWithoutQ) {
    engine::Random random(3);
    TransactionIDGenerator generator(random);
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPRSTUVWXYZ0123456789";
    std::string seen;
    // 400 ids of 16 glyphs make 6400 draws, about 105 for each of the 61 glyphs. A glyph missing
    // from `seen` therefore points to a wrong range rather than to bad luck.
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
    // This listener stands in for the executor. `GetTransaction` takes the transaction off the
    // queue, which is why the count is back to 0 after the send.
    container.AddOnTransactionReceivedListener(executor, [&] {
        executed = container.GetTransaction();
        EXPECT_TRUE(executed->SendedTimeStamp.empty());  // runs before the sender stamps it
        // The history is still empty here because the service adds the transaction only after the
        // listener has returned.
        EXPECT_TRUE(service.GetTransactionsHistory().empty());
    });
    service.SendTransaction("resources/soft", 5, Transaction::Type::Add, "gift");
    ASSERT_NE(executed, nullptr);
    EXPECT_EQ(executed->Id.size(), 16u);
    EXPECT_EQ(executed->ResourceId, "resources/soft");
    EXPECT_EQ(executed->Value, 5);
    EXPECT_EQ(executed->Message, "gift");
    ASSERT_EQ(service.GetTransactionsHistory().size(), 1u);
    // Compares shared pointers: the history holds the very object the listener took, so the stamp
    // written later can be read through `executed`.
    EXPECT_EQ(service.GetTransactionsHistory()[0], executed);
    EXPECT_EQ(executed->SendedTimeStamp, "2024-05-01 15:04:05");
    EXPECT_EQ(container.Count(), 0u);
    // Reading from an empty queue throws rather than returning null, so a reader must know that
    // something is waiting.
    EXPECT_THROW(container.GetTransaction(), std::out_of_range);
}

TEST(TransactionsService, ATransactionWithoutAnIdIsNeitherQueuedNorKept) {
    FixedClock wall;
    engine::Time time(wall);
    engine::Random random(1);
    TransactionsContainer container;
    TransactionsService service(container, random, time);
    service.SendTransaction(std::make_shared<Transaction>("", "resources/soft", 1, Transaction::Type::Add, ""));
    // A null transaction is dropped quietly, just like one with an empty id.
    service.SendTransaction(nullptr);
    EXPECT_EQ(container.Count(), 0u);
    EXPECT_TRUE(service.GetTransactionsHistory().empty());

    // With no listener to take it, an accepted transaction stays queued, so the count is 1. An id
    // supplied by the caller does not need the 16 glyphs of a generated one.
    service.SendTransaction(std::make_shared<Transaction>("mine", "resources/soft", 1, Transaction::Type::Add, ""));
    EXPECT_EQ(container.Count(), 1u);
}

/// The whole module over a record store on in-memory preferences, as the game binds it.
struct ExecutorFixture : ::testing::Test {
    // Members are built in the order they are declared, and later ones take references to earlier
    // ones: `time` needs `wall`, `records` needs `preferences` and `diagnostics`, and `executor`
    // needs `container` and `store`. Keep that order when adding members.
    FixedClock wall;
    engine::Time time{wall};
    engine::Random random{7};
    engine::Diagnostics diagnostics;
    engine::MemoryPreferences preferences;
    testing_support::RecordStore records{preferences, diagnostics};
    core::storage::DataStorageService& store = records.store;
    TransactionsContainer container;
    TransactionsExecutor executor{container, store, time, diagnostics};
    TransactionsService service{container, random, time};
    engine::Owner listener;
    std::vector<std::shared_ptr<Transaction>> executed;

    ExecutorFixture() {
        // Collects what the executor reports as executed. A failed transaction is not reported, so
        // `executed` also tells success from failure.
        executor.onTransactionsExecuted.Subscribe(
            listener, [this](const std::shared_ptr<Transaction>& transaction) { executed.push_back(transaction); });
    }
    // Dereferences the record without a check, so call it only for an id that holds one.
    double Stored(const std::string& id) { return store.GetData<core::transactions::Resource>(id)->Value; }
};

TEST_F(ExecutorFixture, AppliesEachKindOfChangeToTheStoredRecordAndSavesIt) {
    service.SendTransaction("resources/soft", 5, Transaction::Type::Add, "first");
    ASSERT_EQ(executed.size(), 1u);
    EXPECT_EQ(executed[0]->TransactionResult, Transaction::Result::Success);
    EXPECT_EQ(executed[0]->ExecutedTimeStamp, "2024-05-01 15:04:05");
    // A newly created record starts at 0, so adding 5 leaves 5.
    EXPECT_EQ(Stored("resources/soft"), 5);
    EXPECT_TRUE(preferences.HasKey("resources/soft")) << "a resource never stored is created and written";

    // Starting from the stored 5: 5 * 4 = 20, 20 - 2.5 = 17.5, 17.5 / 7 = 2.5. The order matters,
    // because each step works on the record the one before it saved.
    const std::pair<Transaction::Type, double> steps[] = {
        {Transaction::Type::Multiply, 4}, {Transaction::Type::Subtract, 2.5}, {Transaction::Type::Divide, 7}};
    for (const auto& [type, value] : steps) {
        service.SendTransaction("resources/soft", value, type, "");
    }
    EXPECT_EQ(Stored("resources/soft"), (5.0 * 4 - 2.5) / 7);
    // Dividing 2.5 by 0 gives infinity in floating point. The executor does not treat that as a
    // failure, so it is the fifth transaction reported: one add, three steps and this one.
    service.SendTransaction("resources/soft", 0, Transaction::Type::Divide, "");
    EXPECT_TRUE(std::isinf(Stored("resources/soft")));
    EXPECT_EQ(executed.size(), 5u);
}

TEST_F(ExecutorFixture, AKeyHoldingNoRecordFailsTheTransactionAndAnEmptyKeyThrows) {
    // Storing null makes the key known but leaves it without a record. That differs from a key
    // never stored, for which the executor creates a record.
    store.SetData<core::transactions::Resource>("resources/hard", nullptr);
    auto transaction = std::make_shared<Transaction>("t1", "resources/hard", 3, Transaction::Type::Add, "");
    service.SendTransaction(transaction);
    EXPECT_EQ(transaction->TransactionResult, Transaction::Result::Fail);
    EXPECT_TRUE(transaction->ExecutedTimeStamp.empty());
    EXPECT_TRUE(executed.empty());
    EXPECT_EQ(store.GetData<core::transactions::Resource>("resources/hard"), nullptr);
    EXPECT_EQ(service.GetTransactionsHistory().size(), 1u) << "a failed transaction is still part of the history";

    // The exception passes through `SendTransaction` to the caller, and the queue is left empty,
    // so the bad transaction cannot block later ones.
    EXPECT_THROW(service.SendTransaction("", 1, Transaction::Type::Add, ""), std::invalid_argument);
    EXPECT_EQ(container.Count(), 0u);
}

}  // namespace
