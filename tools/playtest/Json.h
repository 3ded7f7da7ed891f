#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/Compare.h"

namespace playtest {

/// One value out of a stored record, or one written in a script, reduced to what a condition compares.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Compound } kind = Kind::Null;
    double number = 0;
    bool flag = false;
    std::string text;  // a string's text; for a compound value its compact JSON
    std::string Shown() const;
};

/// Empty when `text` is one whole JSON value; otherwise what is wrong with it.
std::optional<std::string> JsonProblem(std::string_view text);
/// The integer a JSON text is, when it is a plain integer.
std::optional<std::int64_t> JsonInteger(std::string_view text);

/// The value at a JSON pointer ("/wallet/0/amount") inside a record's text. Empty when nothing is there; a record
/// that is not JSON or a malformed pointer is a `Failure`.
std::optional<JsonValue> JsonAt(std::string_view record, const std::string& pointer);

/// The strings of the array at `pointer` inside a record; empty when the record is not JSON or holds none there.
std::vector<std::string> JsonStrings(std::string_view record, const std::string& pointer);

/// The record's text with every number in it replaced by `replacement` (a JSON text), as a damaged save would hold
/// it; empty when the record is not JSON or holds no number.
std::optional<std::string> JsonNumbersReplaced(std::string_view record, std::string_view replacement);

/// What the player holds, by resource id, as the store's records tell it, as one compact JSON object with its ids
/// sorted: every warehouse record (the wallet, stocks, reserves, and the units vehicles have on board from each
/// reserve; booked space holds no goods), the units loaded into the truck's orders in progress, and the rewards
/// that wait for Take. What the wine bar's carriers unload is in the bar's stock already.
std::string HoldingsJson(const std::vector<std::pair<std::string, std::string>>& entries);

/// The orders in progress (accepted, loading, on the road or waiting for Take) as the store's records tell them:
/// one text for each, its slot's key with what it ships and pays, which stays the same while it goes on.
std::vector<std::string> OrdersInProgress(const std::vector<std::pair<std::string, std::string>>& entries);

/// A condition's VALUE: a quoted word is a string; a bare one is a number, true, false, null, or else a string.
JsonValue ScriptValue(const std::string& text, bool quoted);

/// Numbers compare as numbers and strings as strings; anything else only by `==` and `!=`, and values of different
/// kinds are never equal.
bool Holds(const JsonValue& left, Op op, const JsonValue& right);

}  // namespace playtest
