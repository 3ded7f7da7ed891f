#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::analytics {

/// The kind of value an event parameter carries; the value lives in the field of its kind only.
enum class EventParameterType : std::int32_t { String = 0, Double = 1, Long = 2 };

/// One typed name-value pair of a design event. Each service takes parameters in its own form, so the pair keeps
/// its kind and the services convert from it.
class EventParameter {
public:
    EventParameter(std::string name, std::string value);
    EventParameter(std::string name, double value);
    EventParameter(std::string name, std::int64_t value);
    /// Whole numbers are widened: a plain `int` is a 64-bit parameter, never a real number.
    EventParameter(std::string name, std::int32_t value) : EventParameter(std::move(name), std::int64_t{value}) {}
    EventParameter(std::string name, const char* value) : EventParameter(std::move(name), std::string(value)) {}

    const std::string& Name() const { return _name; }
    double ValueDouble() const { return _valueDouble; }
    std::int64_t ValueLong() const { return _valueLong; }
    const std::string& ValueString() const { return _valueString; }
    EventParameterType TypeValue() const { return _typeValue; }

private:
    std::string _name;
    double _valueDouble = 0;
    std::int64_t _valueLong = 0;
    std::string _valueString;
    EventParameterType _typeValue;
};

std::vector<EventParameter> operator+(const EventParameter& a, const EventParameter& b);
std::vector<EventParameter> operator+(std::vector<EventParameter> list, const EventParameter& parameter);
std::vector<EventParameter> operator+(const EventParameter& parameter, const std::vector<EventParameter>& list);

/// A real number as services show it in text: the shortest form that reads back, with a point whatever the locale.
std::string FormatNumber(double value);

/// The value as text by its kind: a real number as `FormatNumber` writes it, an integer in decimal, a text unchanged.
std::string ConvertValueToString(const EventParameter& parameter);

}  // namespace game::analytics
