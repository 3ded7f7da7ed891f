#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/transactions/TransactionIDGenerator.h"
#include "core/transactions/TransactionsContainer.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"

namespace core::transactions {

class ITransactionsService {
public:
    virtual ~ITransactionsService() = default;
    virtual void SendTransaction(const std::string& resourceID, double value, Transaction::Type type,
                                 const std::string& message) = 0;
    virtual void SendTransaction(std::shared_ptr<Transaction> transaction) = 0;
    virtual const std::vector<std::shared_ptr<Transaction>>& GetTransactionsHistory() const = 0;
};

/// Sends transactions to the queue under fresh 16-character identifiers and keeps, in memory, every one it sent.
/// A transaction without an identifier is neither queued nor kept. The sent time stamp is set after the executor
/// has run, so it is the later of the two.
class TransactionsService : public ITransactionsService {
public:
    ENGINE_INJECT(TransactionsService(ITransactionsContainer& container, engine::Random& random, engine::Time& time));

    void SendTransaction(const std::string& resourceID, double value, Transaction::Type type,
                         const std::string& message) override;
    void SendTransaction(std::shared_ptr<Transaction> transaction) override;
    const std::vector<std::shared_ptr<Transaction>>& GetTransactionsHistory() const override {
        return _transactionsHistory;
    }

private:
    void Add(std::shared_ptr<Transaction> transaction);

    static constexpr int _idLength = 16;
    std::vector<std::shared_ptr<Transaction>> _transactionsHistory;
    ITransactionsContainer& _transactionsContainer;
    engine::Time& _time;
    TransactionIDGenerator _transactionIdGenerator;
};

/// The local date and time as text, "2024-05-01 13:04:05".
std::string LocalTimeStamp(const engine::Time& time);

}  // namespace core::transactions
