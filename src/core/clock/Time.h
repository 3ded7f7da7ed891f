#pragma once

#include <memory>
#include <string>

#include "core/clock/DateTime.h"
#include "core/storage/Data.h"
#include "engine/runtime/Event.h"

namespace core::clock {

/// A point in time held as text inside an owner's record; empty text means "not set". Shared: a timer made from a
/// `Time` holds the owner's object, so moving the start moves it for both.
class Time {
public:
    Time() = default;
    explicit Time(std::string value) : Value(std::move(value)) {}
    explicit Time(DateTime time) : Value(time.ToText()) {}

    std::string Value;

    bool IsNull() const { return Value.empty(); }
    void SetNewDataTime(DateTime time) { Value = time.ToText(); }
    /// The time it holds; none when unset or when the text is not a time.
    std::optional<DateTime> Read() const { return DateTime::Parse(Value); }

    void Describe(engine::Fields& f) { f("Value", Value); }
};

/// A shared `Time` field: absent or null reads as a new empty `Time`, and a null one is written as empty.
inline void Field(engine::Fields& f, std::string_view name, std::shared_ptr<Time>& time) {
    if (!time) {
        time = std::make_shared<Time>();
    }
    Field(f, name, *time);
}

/// A stored wait: only its start, empty until started; the owner knows how long it lasts.
class Wait : public storage::Data {
public:
    Wait() : _timeStart(std::make_shared<Time>()) {}

    const std::shared_ptr<Time>& TimeStart() const { return _timeStart; }
    /// Stores the start (null clears it) and raises `OnUpdate`, on which the owner saves.
    void SetTimeStart(std::shared_ptr<Time> start) {
        _timeStart = start ? std::move(start) : std::make_shared<Time>();
        OnUpdate.Raise();
    }
    bool Started() const { return !_timeStart->IsNull(); }

    engine::Event<> OnUpdate;

    void Describe(engine::Fields& f) override { core::clock::Field(f, "_timeStart", _timeStart); }

private:
    std::shared_ptr<Time> _timeStart;
};

}  // namespace core::clock
