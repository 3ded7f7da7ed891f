#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/Random.h"

namespace core::transactions {

class ITransactionIDGenerator {
public:
    virtual ~ITransactionIDGenerator() = default;
    virtual std::string Generate(int length) = 0;
};

/// Random identifiers drawn from 61 letters and digits. The alphabet has no upper-case Q, as identifiers already
/// issued were drawn from it.
class TransactionIDGenerator : public ITransactionIDGenerator {
public:
    explicit TransactionIDGenerator(engine::Random& random);

    std::string Generate(int length) override;

private:
    static constexpr std::string_view _rndStringGlyphs =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPRSTUVWXYZ0123456789";
    engine::Random& _random;
    int _rndStringGlyphsLength;
};

}  // namespace core::transactions
