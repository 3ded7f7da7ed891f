/*
 * Prints a play's progress by comparing the session's prices, wallet and store with what the
 * previous look left in the journal's fields. Look drives it: the price check runs first, then the
 * walk over the records, then the wallet line when due. Both checks read _looked, which is set
 * last, so the first look fills the baselines without telling them as changes.
 */
#include "playtest/Journal.h"

#include <array>

#include <fmt/format.h>

#include "playtest/Json.h"

namespace playtest {

namespace {

// The numbers of a record that tell progress: a building's, a system's or the prestige's level, the upgrade
// tracks, the field workers, a party's stage and status.
constexpr std::array<const char*, 10> Watched{
    "/Level",          "/CurrentLevel",   "/UpgradeRevenueLevel", "/UpgradeSpeedLevel", "/AmountGatherers",
    "/AmountPlanters", "/GatherersLevel", "/PlantersLevel",       "/IndexStage",        "/Status"};
constexpr double StatusEvery = 60.0;

}  // namespace

double Journal::Soft() {
    try {
        return _session.Wallet("resources/soft");
    } catch (const std::exception&) {
        return 0;  // a game without a wallet
    }
}

void Journal::LookAtPrices(double now) {
    if (_waitsTold) {
        return;
    }
    const double soft = Soft();
    std::set<std::string> affordable;
    std::string fresh;
    for (const auto& [name, price] : _session.Prices()) {
        if (price > soft) {
            continue;
        }
        affordable.insert(name);
        // Compared with the last look only, so a thing that a purchase puts out of reach counts as
        // new again once the wallet recovers.
        if (!_affordable.contains(name)) {
            fresh += (fresh.empty() ? "" : ", ") + fmt::format("{} ({:.0f})", name, price);
        }
    }
    // Replaced before the early returns, so a look that finds nothing new still moves the baseline
    // on.
    _affordable = std::move(affordable);
    if (!_looked) {
        _lastNew = now;
        return;
    }
    if (fresh.empty()) {
        return;
    }
    // A wait that began in the half hour counts whole, even when it ends after it.
    const double wait = now - _lastNew;
    // With the last new thing at 1700 and the next at 1900, the wait of 200 s counts; that look is
    // past 1800, so it prints the longest wait and ends the price checks for good.
    if (_lastNew < WaitsUntil && wait > _longestWait) {
        _longestWait = wait;
        _longestFrom = _lastNew;
    }
    if (now < WaitsUntil) {
        _out << fmt::format("journal {:.1f} affordable after {:.1f} s: {}\n", now, wait, fresh);
    } else {
        _out << fmt::format("journal {:.1f} longest wait {:.1f} s (from {:.1f}) in the first {:.0f} s\n", now,
                            _longestWait, _longestFrom, WaitsUntil);
        _waitsTold = true;
    }
    _lastNew = now;
}

void Journal::Look(double now) {
    LookAtPrices(now);
    for (const auto& [key, text] : _session.StoreEntries()) {
        // Keys are never dropped, so a record that vanishes and returns is not told twice.
        const bool fresh = _keys.insert(key).second;
        if (fresh && _looked) {
            _out << fmt::format("journal {:.1f} record {}\n", now, key);
        }
        // A bush's growth ("warehouse_field_1/17") is not progress.
        for (const char* pointer : Watched) {
            if (key.find('/') != std::string::npos) {
                break;
            }
            std::optional<JsonValue> value;
            try {
                value = JsonAt(text, pointer);
            } catch (const Failure&) {
                break;  // not a JSON record
            }
            if (!value || value->kind != JsonValue::Kind::Number) {
                continue;
            }
            const std::string at = key + pointer;
            const auto known = _levels.find(at);
            if (_looked && (known == _levels.end() || known->second != value->number)) {
                _out << fmt::format("journal {:.1f} level {}{} {}\n", now, key, pointer, value->number);
            }
            _levels[at] = value->number;
        }
    }
    if (now >= _nextStatus) {
        _out << fmt::format("journal {:.1f} wallet {:.0f}\n", now, Soft());
        // Counted from this look, not from whole minutes: a status at 61.5 makes the next one due
        // at 121.5.
        _nextStatus = now + StatusEvery;
    }
    _looked = true;
}

void Journal::Bought(double now, const std::string& words, double before, double after) {
    _out << fmt::format("journal {:.1f} buy \"{}\" {:.0f} -> {:.0f}\n", now, words, before, after);
}

}  // namespace playtest
