/*
 * Makes or accepts transactions, hands those with an identifier to the container and records them
 * in the history. As the container announces an arrival at once, the executor has normally set the
 * result by the time `SendTransaction` returns.
 */
#include "core/transactions/TransactionsService.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>

namespace core::transactions {

TransactionsService::TransactionsService(ITransactionsContainer& container, engine::Random& random, engine::Time& time)
    : _transactionsContainer(container), _time(time), _transactionIdGenerator(random) {}

void TransactionsService::SendTransaction(const std::string& resourceID, double value, Transaction::Type type,
                                          const std::string& message) {
    auto transaction =
        std::make_shared<Transaction>(_transactionIdGenerator.Generate(_idLength), resourceID, value, type, message);
    if (!transaction->Id.empty()) {
        Add(std::move(transaction));
    }
}

void TransactionsService::SendTransaction(std::shared_ptr<Transaction> transaction) {
    if (transaction && !transaction->Id.empty()) {
        Add(std::move(transaction));
    }
}

void TransactionsService::Add(std::shared_ptr<Transaction> transaction) {
    // The pointer is copied here, not moved, as the lines below still use it.
    _transactionsContainer.AddTransaction(transaction);
    // A transaction sent by a listener during the call above is recorded before this one.
    _transactionsHistory.push_back(transaction);
    transaction->SendedTimeStamp = LocalTimeStamp(_time);
}

std::string LocalTimeStamp(const engine::Time& time) {
    using namespace std::chrono;
    // The offset is added to UTC, so the fields read as local time: 23:30 with an offset of 120
    // minutes becomes 01:30 the next day.
    const sys_time<milliseconds> local{milliseconds(time.UtcNow()) + minutes(time.LocalOffsetMinutes())};
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(local - day)};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

}  // namespace core::transactions
