/*
 * Turns parameter values into stored text and back. ToText picks the form by the type the value
 * holds; FromText trims the text, picks a reader by the requested kind and yields nothing when the
 * text does not fit. Whole numbers and fractions share one strict parser, fractions after a
 * decimal comma has become a point.
 */
#include "game/parameters/ParamValueText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace game::parameters {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // This form of std::equal also compares lengths, so neither text is read past its end.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

/// The number only when it fills the whole text.
template <class T>
std::optional<T> Number(std::string_view text) {
    // from_chars accepts no leading plus, so one is dropped: "+5" reads as 5, while "+-5" keeps
    // its plus and is refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // A number too large for T, such as 3000000000 for a 32-bit integer, sets the error and is
    // refused.
    if (error != std::errc() || stop != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> Fraction(std::string_view text) {
    std::string point(text);
    // "1,234.5" has two separators and is refused, but "1,234" has one and reads as 1.234.
    if (std::count(point.begin(), point.end(), ',') + std::count(point.begin(), point.end(), '.') > 1) {
        return std::nullopt;  // a group separator, or no number at all
    }
    std::replace(point.begin(), point.end(), ',', '.');
    return Number<double>(point);
}

}  // namespace

std::string ToText(const ParamValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? "True" : "False";
    }
    if (const std::int32_t* whole = std::get_if<std::int32_t>(&value)) {
        return std::to_string(*whole);
    }
    char buffer[64];
    // Very large or small values come out with an exponent, such as "1e+30", which from_chars
    // reads back.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), std::get<double>(value));
    return std::string(buffer, error == std::errc() ? end : buffer);
}

std::optional<ParamValue> FromText(std::string_view text, std::type_index valueType) {
    text = Trim(text);
    if (valueType == typeid(bool)) {
        if (EqualsIgnoringCase(text, "True")) {
            return ParamValue(true);
        }
        if (EqualsIgnoringCase(text, "False")) {
            return ParamValue(false);
        }
        return std::nullopt;
    }
    if (valueType == typeid(std::int32_t)) {
        if (auto whole = Number<std::int32_t>(text)) {
            return ParamValue(*whole);
        }
        return std::nullopt;
    }
    if (valueType == typeid(double)) {
        if (auto fraction = Fraction(text)) {
            return ParamValue(*fraction);
        }
    }
    return std::nullopt;
}

}  // namespace game::parameters
