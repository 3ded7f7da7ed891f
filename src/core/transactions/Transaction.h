#pragma once

#include <string>
#include <utility>

namespace core::transactions {

/// One identified change of a stored resource amount. It is shared between the queue, the history and whoever sent
/// it, so the executor's result and time stamp are seen by all of them.
class Transaction {
public:
    enum class Type { Add = 0, Subtract = 1, Multiply = 2, Divide = 3 };
    enum class Result { Success = 0, Fail = 1 };

    Transaction() = default;
    Transaction(std::string id, std::string resourceId, double value, Type type, std::string message)
        : Id(std::move(id)),
          ResourceId(std::move(resourceId)),
          Message(std::move(message)),
          TransactionType(type),
          Value(value) {}

    std::string Id;
    std::string ResourceId;
    std::string Message;
    Type TransactionType = Type::Add;
    double Value = 0;
    std::string SendedTimeStamp;
    std::string ExecutedTimeStamp;
    Result TransactionResult = Result::Success;
};

}  // namespace core::transactions
