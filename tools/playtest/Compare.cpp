/*
 * Turns comparison signs and numbers from text into values and back, with one table of signs
 * serving both directions.
 */
#include "playtest/Compare.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

namespace playtest {

namespace {

constexpr std::array<std::pair<std::string_view, Op>, 6> Ops{{{"==", Op::Equal},
                                                              {"!=", Op::NotEqual},
                                                              {"<", Op::Less},
                                                              {"<=", Op::LessOrEqual},
                                                              {">", Op::Greater},
                                                              {">=", Op::GreaterOrEqual}}};

}  // namespace

std::optional<Op> ParseOp(std::string_view text) {
    for (const auto& [name, op] : Ops) {
        if (name == text) {
            return op;
        }
    }
    return std::nullopt;
}

std::string_view OpText(Op op) {
    for (const auto& [name, known] : Ops) {
        if (known == op) {
            return name;
        }
    }
    return "?";
}

std::optional<double> ParseNumber(std::string_view text) {
    // from_chars takes a minus sign but no plus, so the plus is dropped here and "+5" reads as 5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12px" gives 12 with `end` short
    // of the text's end and is refused. It also reads "inf" and "nan", which the finite check
    // turns away.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string FormatNumber(double value) {
    std::string text = fmt::format("{}", value);
    // 3 becomes "3.0"; 0.5 and 1e+20 stay as they are, and so do inf and nan.
    if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return text;
}

}  // namespace playtest
