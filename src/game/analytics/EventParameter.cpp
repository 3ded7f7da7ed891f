/*
 * Builds typed name-value pairs, joins them into parameter lists with `+`, and turns a value into
 * text. Each constructor fills the field of its kind and records that kind, which
 * `ConvertValueToString` later uses to pick the field to read.
 */
#include "game/analytics/EventParameter.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace game::analytics {

EventParameter::EventParameter(std::string name, std::string value)
    : _name(std::move(name)), _valueString(std::move(value)), _typeValue(EventParameterType::String) {}

EventParameter::EventParameter(std::string name, double value)
    : _name(std::move(name)), _valueDouble(value), _typeValue(EventParameterType::Double) {}

EventParameter::EventParameter(std::string name, std::int64_t value)
    : _name(std::move(name)), _valueLong(value), _typeValue(EventParameterType::Long) {}

std::vector<EventParameter> operator+(const EventParameter& a, const EventParameter& b) { return {a, b}; }

// Taking the list by value lets a chain such as a + b + c move its temporary along, while a named
// list is copied and stays as it was. Repeated names are kept.
std::vector<EventParameter> operator+(std::vector<EventParameter> list, const EventParameter& parameter) {
    list.push_back(parameter);
    return list;
}

std::vector<EventParameter> operator+(const EventParameter& parameter, const std::vector<EventParameter>& list) {
    std::vector<EventParameter> joined{parameter};
    joined.insert(joined.end(), list.begin(), list.end());
    return joined;
}

std::string FormatNumber(double value) {
    // `to_chars` would write "nan" and "inf", so the non-finite values get their spelling here.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // The shortest form of a double needs at most 24 characters, so 32 are enough. `to_chars` adds
    // no terminator, hence the string ends at `result.ptr`; 5.0 gives "5".
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

std::string ConvertValueToString(const EventParameter& parameter) {
    switch (parameter.TypeValue()) {
        case EventParameterType::Double:
            return FormatNumber(parameter.ValueDouble());
        case EventParameterType::Long:
            return std::to_string(parameter.ValueLong());
        case EventParameterType::String:
            return parameter.ValueString();
    }
    throw std::logic_error("Не определена реализация для данного типа данных");
}

}  // namespace game::analytics
