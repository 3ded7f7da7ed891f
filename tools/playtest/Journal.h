#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "playtest/Session.h"

namespace playtest {

/// The progress of a play told line by line, for measuring a game's pace: what was bought and what it cost, each
/// record that appears (a lesson done, a building bought), each level that changes, and the wallet every minute.
/// Every line begins with "journal" and the game time in seconds, so the figures of a long play can be read out of
/// its output. It also tells the waits a player meets in the first half hour: each moment the wallet comes to pay
/// something it could not pay at the look before (a building, the next level of an upgrade, a plot, a worker), how
/// long that took since the last such moment, and once past the half hour the longest of those waits.
class Journal {
public:
    Journal(ISession& session, std::ostream& out) : _session(session), _out(out) {}

    /// Compares the store with what it held at the last look and prints what changed; at the first look it only
    /// takes note.
    void Look(double now);
    /// A purchase: the pressed button's words and the main currency before and after the press.
    void Bought(double now, const std::string& words, double before, double after);

    /// The longest wait of the first half hour, once told: when the first thing new to buy after it came.
    std::optional<double> LongestWait() const {
        return _waitsTold ? std::optional<double>(_longestWait) : std::nullopt;
    }
    /// The game seconds of the first half hour, over which the waits are told.
    static constexpr double WaitsUntil = 1800.0;

private:
    double Soft();
    void LookAtPrices(double now);

    ISession& _session;
    std::ostream& _out;
    bool _looked = false;
    std::set<std::string> _keys;
    std::map<std::string, double> _levels;  // by record key and pointer
    double _nextStatus = 0;
    std::set<std::string> _affordable;  // what the wallet paid at the last look
    double _lastNew = 0;                // when it last came to pay something new
    double _longestWait = -1;
    double _longestFrom = 0;
    bool _waitsTold = false;
};

}  // namespace playtest
