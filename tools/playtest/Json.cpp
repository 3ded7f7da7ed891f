// The tool's one reader of JSON: stored records are JSON texts, and conditions look inside them.
#include "playtest/Json.h"

#include <limits>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "playtest/Session.h"

namespace playtest {

namespace {

// Fields that a kind does not use keep their defaults, which Holds relies on when it compares flag
// and text.
JsonValue FromJson(const nlohmann::json& json) {
    JsonValue value;
    if (json.is_null()) {
        value.kind = JsonValue::Kind::Null;
    } else if (json.is_boolean()) {
        value.kind = JsonValue::Kind::Bool;
        value.flag = json.get<bool>();
    } else if (json.is_number()) {
        value.kind = JsonValue::Kind::Number;
        value.number = json.get<double>();
    } else if (json.is_string()) {
        value.kind = JsonValue::Kind::String;
        value.text = json.get<std::string>();
    } else {
        value.kind = JsonValue::Kind::Compound;
        // Objects and arrays become compact text with sorted keys, so two objects that differ only
        // in spacing or key order compare equal.
        value.text = json.dump();
    }
    return value;
}

}  // namespace

std::string JsonValue::Shown() const {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return flag ? "true" : "false";
        case Kind::Number:
            return FormatNumber(number);
        case Kind::String:
            // Dumped with quotes and escapes, so the string "5" can be told from the number 5 when
            // shown.
            return nlohmann::json(text).dump();
        case Kind::Compound:
            return text;
    }
    return text;
}

std::optional<std::string> JsonProblem(std::string_view text) {
    try {
        const nlohmann::json parsed = nlohmann::json::parse(text);
        (void)parsed;
        return std::nullopt;
    } catch (const nlohmann::json::exception& error) {
        return std::string(error.what());
    }
}

std::optional<std::int64_t> JsonInteger(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    // The text 12 passes; 12.0 is a float to the library and a quoted 12 is a string, so both give
    // nothing, as does text that does not parse.
    if (json.is_number_integer()) {
        return json.get<std::int64_t>();
    }
    return std::nullopt;
}

std::optional<JsonValue> JsonAt(std::string_view record, const std::string& pointer) {
    const nlohmann::json json = nlohmann::json::parse(record, nullptr, false);
    if (json.is_discarded()) {
        throw Failure(fmt::format("wanted a JSON record; there was {}", record));
    }
    nlohmann::json::json_pointer at;
    try {
        at = nlohmann::json::json_pointer(pointer);
    } catch (const nlohmann::json::exception& error) {
        throw Failure(fmt::format("wanted a JSON pointer; there was {} ({})", pointer, error.what()));
    }
    // Asked first because at() throws when the path leads nowhere, while a missing value is an
    // ordinary answer here.
    if (!json.contains(at)) {
        return std::nullopt;
    }
    return FromJson(json.at(at));
}

std::vector<std::string> JsonStrings(std::string_view record, const std::string& pointer) {
    std::vector<std::string> strings;
    const nlohmann::json json = nlohmann::json::parse(record, nullptr, false);
    if (json.is_discarded() || !json.contains(nlohmann::json::json_pointer(pointer))) {
        return strings;
    }
    const nlohmann::json& array = json.at(nlohmann::json::json_pointer(pointer));
    if (array.is_array()) {
        for (const nlohmann::json& item : array) {
            // Other items are skipped, so the result can be shorter than the array and positions
            // need not match.
            if (item.is_string()) {
                strings.push_back(item.get<std::string>());
            }
        }
    }
    return strings;
}

namespace {

bool ReplaceNumbers(nlohmann::json& json, const nlohmann::json& replacement) {
    if (json.is_number()) {
        // Returns without looking into the new value, so numbers inside a compound replacement are
        // not replaced in turn.
        json = replacement;
        return true;
    }
    bool replaced = false;
    if (json.is_structured()) {
        for (nlohmann::json& item : json) {
            // The call stands before `|| replaced`, since the other order would stop at the first
            // hit and leave later numbers alone. {"a":1,"b":[2,"x"]} with null becomes
            // {"a":null,"b":[null,"x"]}.
            replaced = ReplaceNumbers(item, replacement) || replaced;
        }
    }
    return replaced;
}

}  // namespace

std::string HoldingsJson(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::map<std::string, double> held;
    auto add = [&held](const nlohmann::json& id, const nlohmann::json& value, double most) {
        // Missing fields arrive as null and fail this test, so an incomplete item adds nothing.
        if (id.is_string() && value.is_number()) {
            held[id.get<std::string>()] += std::min(value.get<double>(), most);
        }
    };
    constexpr double Any = std::numeric_limits<double>::infinity();
    for (const auto& [key, text] : entries) {
        if (key.ends_with("_Booked")) {
            continue;
        }
        const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
        if (!record.is_object()) {
            continue;
        }
        if (const auto slots = record.find("Slots"); slots != record.end() && slots->is_array()) {
            for (const nlohmann::json& slot : *slots) {
                // The key is checked before slot[...] because reading a missing key from a const
                // value is undefined.
                if (slot.is_object() && slot.contains("warehouseItemDataData")) {
                    const nlohmann::json& item = slot["warehouseItemDataData"];
                    add(item.value("Id", nlohmann::json()), item.value("Value", nlohmann::json()), Any);
                }
            }
            // A record with a Slots array is finished here, so it is not read as an order too.
            continue;
        }
        const auto offers = record.find("Offers");
        if (!key.starts_with("orders/") || offers == record.end() || !offers->is_array()) {
            continue;
        }
        for (const nlohmann::json& offer : *offers) {
            if (!offer.is_object()) {
                continue;
            }
            const int status = offer.value("Status", 0);
            // Loaded units count up to the target: CompletedValue 12 with TargetValue 10 adds 10,
            // and without a target all 12 count. The excluded key goes on to the next test, so its
            // untaken rewards still count at status 2.
            if (status == 1 && key != "orders/winery-order") {
                add(offer.value("Key", nlohmann::json()), offer.value("CompletedValue", nlohmann::json()),
                    offer.value("TargetValue", Any));
            } else if (status == 2 && !offer.value("IsRewardTaken", false) && offer.contains("Reward")) {
                for (const nlohmann::json& reward : offer["Reward"]) {
                    if (reward.is_object()) {
                        add(reward.value("Id", nlohmann::json()), reward.value("Value", nlohmann::json()), Any);
                    }
                }
            }
        }
    }
    // Starts as an object so that holding nothing gives {} and not null.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [id, amount] : held) {
        // Ids that sum to zero are left out, so an emptied stock and an absent one give the same
        // text. Amounts are doubles, so 12 is written 12.0.
        if (amount != 0) {
            out[id] = amount;
        }
    }
    return out.dump();
}

std::vector<std::string> OrdersInProgress(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<std::string> orders;
    for (const auto& [key, text] : entries) {
        if (!key.starts_with("orders/")) {
            continue;
        }
        const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
        const auto offers = record.is_object() ? record.find("Offers") : record.end();
        if (!record.is_object() || offers == record.end() || !offers->is_array()) {
            continue;
        }
        for (const nlohmann::json& offer : *offers) {
            if (offer.is_object() && offer.value("Status", 0) != 0) {
                // Status and CompletedValue stay out of the text, so loading does not alter it.
                // Under orders/a, an offer with Key grape, TargetValue 10 and no Reward gives
                // "orders/a grape 10 null".
                orders.push_back(key + " " + offer.value("Key", std::string()) + " " +
                                 offer.value("TargetValue", nlohmann::json()).dump() + " " +
                                 offer.value("Reward", nlohmann::json()).dump());
            }
        }
    }
    return orders;
}

std::optional<std::string> JsonNumbersReplaced(std::string_view record, std::string_view replacement) {
    nlohmann::json json = nlohmann::json::parse(record, nullptr, false);
    const nlohmann::json with = nlohmann::json::parse(replacement, nullptr, false);
    // The replacing runs last, once both texts have parsed; its false answer means the record held
    // no number.
    if (json.is_discarded() || with.is_discarded() || !ReplaceNumbers(json, with)) {
        return std::nullopt;
    }
    return json.dump();
}

JsonValue ScriptValue(const std::string& text, bool quoted) {
    if (!quoted) {
        if (auto number = ParseNumber(text)) {
            return JsonValue{JsonValue::Kind::Number, *number, false, {}};
        }
        if (text == "true" || text == "false") {
            return JsonValue{JsonValue::Kind::Bool, 0, text == "true", {}};
        }
        if (text == "null") {
            return JsonValue{};
        }
        if (text.starts_with('{') || text.starts_with('[')) {
            const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
            if (!json.is_discarded()) {
                // Passing through FromJson gives the same compact, key-sorted text as a value from
                // JsonAt, so the two can be compared. Text that does not parse, such as {abc,
                // falls through and becomes a plain string.
                return FromJson(json);
            }
        }
    }
    return JsonValue{JsonValue::Kind::String, 0, false, text};
}

bool Holds(const JsonValue& left, Op op, const JsonValue& right) {
    if (left.kind == JsonValue::Kind::Number && right.kind == JsonValue::Kind::Number) {
        return Holds(left.number, op, right.number);
    }
    if (left.kind == JsonValue::Kind::String && right.kind == JsonValue::Kind::String) {
        return Holds(left.text, op, right.text);
    }
    // Two numbers never get here, so number is not compared. A quoted 5 against the number 5
    // differs in kind, so == is false and != is true.
    const bool equal = left.kind == right.kind && left.flag == right.flag && left.text == right.text;
    if (op == Op::Equal) {
        return equal;
    }
    if (op == Op::NotEqual) {
        return !equal;
    }
    // Any ordering fails here in both directions: null is neither below nor above 5.
    return false;
}

}  // namespace playtest
