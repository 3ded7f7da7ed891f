/*
 * Builds an identifier one random glyph at a time; a length of zero or less gives an empty one.
 */
#include "core/transactions/TransactionIDGenerator.h"

namespace core::transactions {

TransactionIDGenerator::TransactionIDGenerator(engine::Random& random)
    : _random(random), _rndStringGlyphsLength(static_cast<int>(_rndStringGlyphs.size())) {}

std::string TransactionIDGenerator::Generate(int length) {
    std::string id;
    for (int i = 0; i < length; ++i) {
        // The index must stay below the glyph count.
        id += _rndStringGlyphs[static_cast<std::size_t>(_random.Range(0, _rndStringGlyphsLength))];
    }
    return id;
}

}  // namespace core::transactions
