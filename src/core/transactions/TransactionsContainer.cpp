/*
 * Queues transactions first in, first out, and raises an event on each arrival. The event carries
 * no transaction: a listener takes it by calling `GetTransaction`.
 */
#include "core/transactions/TransactionsContainer.h"

#include <stdexcept>
#include <utility>

namespace core::transactions {

void TransactionsContainer::AddTransaction(std::shared_ptr<Transaction> transaction) {
    _transactions.push_back(std::move(transaction));
    // Raised only after the push, because the executor takes the transaction from the queue during
    // this call.
    _onTransactionReceived.Raise();
}

std::shared_ptr<Transaction> TransactionsContainer::GetTransaction() {
    if (_transactions.empty()) {
        throw std::out_of_range("no transaction is queued");
    }
    // Moved out first, as the pop destroys the front slot.
    std::shared_ptr<Transaction> oldest = std::move(_transactions.front());
    _transactions.pop_front();
    return oldest;
}

engine::Connection TransactionsContainer::AddOnTransactionReceivedListener(const engine::Owner& owner,
                                                                           std::function<void()> listener) {
    return _onTransactionReceived.Subscribe(owner, std::move(listener));
}

void TransactionsContainer::RemoveOnTransactionReceivedListener(engine::Connection connection) {
    _onTransactionReceived.Unsubscribe(connection);
}

}  // namespace core::transactions
