#pragma once

#include <memory>

#include "core/storage/IDataStorageService.h"
#include "core/transactions/TransactionsContainer.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"
#include "engine/runtime/Time.h"

namespace core::transactions {

/// Applies each transaction as it arrives in the queue to the resource record stored under its resource id, saves
/// the record and announces the executed transaction. A key that holds no record fails the transaction, with a log
/// line; a key never stored reads as a fresh record of value 0, so the first transaction creates it.
class TransactionsExecutor : public engine::Owner {
public:
    ENGINE_INJECT(TransactionsExecutor(ITransactionsContainer& container, storage::IDataStorageService& dataStorage,
                                       engine::Time& time, engine::Diagnostics& diagnostics));
    virtual ~TransactionsExecutor() = default;

    engine::Event<const std::shared_ptr<Transaction>&> onTransactionsExecuted;

protected:
    virtual void ExecuteTransaction(const std::shared_ptr<Transaction>& transaction);

private:
    void OnTransactionReceived();

    ITransactionsContainer& _transactionsContainer;
    storage::IDataStorageService& _dataStorageService;
    engine::Time& _time;
    engine::Diagnostics& _diagnostics;
};

}  // namespace core::transactions
