#pragma once

#include <map>
#include <ostream>
#include <set>
#include <string>

#include "playtest/Session.h"

namespace playtest {

/// The progress of a play told line by line, for measuring a game's pace: what was bought and what it cost, each
/// record that appears (a lesson done, a building bought), each level that changes, and the wallet every minute.
/// Every line begins with "journal" and the game time in seconds, so the figures of a long play can be read out of
/// its output.
class Journal {
public:
    Journal(ISession& session, std::ostream& out) : _session(session), _out(out) {}

    /// Compares the store with what it held at the last look and prints what changed; at the first look it only
    /// takes note.
    void Look(double now);
    /// A purchase: the pressed button's words and the main currency before and after the press.
    void Bought(double now, const std::string& words, double before, double after);

private:
    double Soft();

    ISession& _session;
    std::ostream& _out;
    bool _looked = false;
    std::set<std::string> _keys;
    std::map<std::string, double> _levels;  // by record key and pointer
    double _nextStatus = 0;
};

}  // namespace playtest
