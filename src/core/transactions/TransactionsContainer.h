#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "core/transactions/Transaction.h"
#include "engine/runtime/Event.h"

namespace core::transactions {

class ITransactionsContainer {
public:
    virtual ~ITransactionsContainer() = default;
    virtual void AddTransaction(std::shared_ptr<Transaction> transaction) = 0;
    /// Takes the oldest queued transaction; throws `std::out_of_range` when none is queued.
    virtual std::shared_ptr<Transaction> GetTransaction() = 0;
    virtual engine::Connection AddOnTransactionReceivedListener(const engine::Owner& owner,
                                                                std::function<void()> listener) = 0;
    virtual void RemoveOnTransactionReceivedListener(engine::Connection connection) = 0;
};

/// The queue between the senders of transactions and their executor. Adding one announces it at once, so the
/// executor runs it before the sender carries on.
class TransactionsContainer : public ITransactionsContainer {
public:
    void AddTransaction(std::shared_ptr<Transaction> transaction) override;
    std::shared_ptr<Transaction> GetTransaction() override;
    engine::Connection AddOnTransactionReceivedListener(const engine::Owner& owner,
                                                        std::function<void()> listener) override;
    void RemoveOnTransactionReceivedListener(engine::Connection connection) override;

    std::size_t Count() const { return _transactions.size(); }

private:
    engine::Event<> _onTransactionReceived;
    std::deque<std::shared_ptr<Transaction>> _transactions;
};

}  // namespace core::transactions
