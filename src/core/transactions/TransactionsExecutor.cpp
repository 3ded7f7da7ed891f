/*
 * Runs one transaction for each arrival event of the container: takes the oldest from the queue,
 * reads its resource record, changes the amount, stores the record and announces the transaction.
 * The outcome is written into the shared transaction object, where its sender can read it.
 */
#include "core/transactions/TransactionsExecutor.h"

#include <fmt/format.h>

#include "core/transactions/Resource.h"
#include "core/transactions/TransactionsService.h"

namespace core::transactions {

TransactionsExecutor::TransactionsExecutor(ITransactionsContainer& container, storage::IDataStorageService& dataStorage,
                                           engine::Time& time, engine::Diagnostics& diagnostics)
    : _transactionsContainer(container), _dataStorageService(dataStorage), _time(time), _diagnostics(diagnostics) {
    _transactionsContainer.AddOnTransactionReceivedListener(*this, [this] { OnTransactionReceived(); });
}

void TransactionsExecutor::OnTransactionReceived() { ExecuteTransaction(_transactionsContainer.GetTransaction()); }

void TransactionsExecutor::ExecuteTransaction(const std::shared_ptr<Transaction>& transaction) {
    std::shared_ptr<Resource> resource = _dataStorageService.GetData<Resource>(transaction->ResourceId);
    if (!resource) {
        _diagnostics.Log(
            fmt::format("Transaction [Id = '{}'] wasn't executed because can't find resource with [Id = '{}']",
                        transaction->Id, transaction->ResourceId));
        // A failed transaction ends here: it gets no execution time, stores nothing and is not
        // announced.
        transaction->TransactionResult = Transaction::Result::Fail;
        return;
    }
    // For a stored amount of 10 and a transaction value of 4, the four types give 14, 6, 40 and
    // 2.5.
    switch (transaction->TransactionType) {
        case Transaction::Type::Add:
            resource->Value += transaction->Value;
            break;
        case Transaction::Type::Subtract:
            resource->Value -= transaction->Value;
            break;
        case Transaction::Type::Multiply:
            resource->Value *= transaction->Value;
            break;
        case Transaction::Type::Divide:
            resource->Value /= transaction->Value;
            break;
    }
    // Result and time are set, and the record stored, before the event, so listeners get a
    // finished transaction.
    transaction->TransactionResult = Transaction::Result::Success;
    transaction->ExecutedTimeStamp = LocalTimeStamp(_time);
    _dataStorageService.SetData<Resource>(transaction->ResourceId, resource, storage::SaveMode::Save);
    onTransactionsExecuted.Raise(transaction);
}

}  // namespace core::transactions
