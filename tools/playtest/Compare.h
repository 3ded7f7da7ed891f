#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace playtest {

enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

/// `== != < <= > >=`; empty for anything else.
std::optional<Op> ParseOp(std::string_view text);
std::string_view OpText(Op op);

template <class T>
bool Holds(const T& left, Op op, const T& right) {
    switch (op) {
        case Op::Equal:
            return left == right;
        case Op::NotEqual:
            return left != right;
        case Op::Less:
            return left < right;
        case Op::LessOrEqual:
            return left <= right;
        case Op::Greater:
            return left > right;
        case Op::GreaterOrEqual:
            return left >= right;
    }
    return false;
}

/// A whole decimal number as a script writes it ("12", "-0.5", "1e6"); empty for anything else.
std::optional<double> ParseNumber(std::string_view text);
/// A number as a script or a JSON line shows it: shortest form, always with a decimal point or exponent.
std::string FormatNumber(double value);

}  // namespace playtest
