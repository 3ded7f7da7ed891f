#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "playtest/Condition.h"
#include "playtest/Play.h"
#include "playtest/Script.h"

namespace playtest {

/// A command read and checked, waiting to run.
using Action = std::function<void(Play&)>;

/// The commands a script may use, by name. Each family adds its own (`AddTimeCommands` …); a command reads its words
/// when the script is loaded, so a mistake anywhere is reported before the game launches.
class Commands {
public:
    using Reader = std::function<Action(const ScriptLine&)>;

    void Add(std::string name, std::string usage, Reader reader);
    /// Throws `ScriptError` for an unknown command or words it does not take.
    Action Read(const ScriptLine& line) const;

    /// Every command of the tool.
    static Commands All();

private:
    struct Entry {
        std::string usage;
        Reader reader;
    };
    std::map<std::string, Entry, std::less<>> _entries;
};

/// Helpers for readers: a wrong number of words, or a word that is not what it should be, is a `ScriptError`.
void ExpectWords(const ScriptLine& line, std::size_t count, const std::string& usage);
double ReadSeconds(const ScriptLine& line, std::size_t index, bool negativeAllowed = false);
double ReadNumber(const ScriptLine& line, std::size_t index);

/// Plays as a sensible player for `seconds`, or until the condition holds (a `Failure` if it does not by then).
void Autoplay(Play& play, double seconds, const std::optional<Condition>& until);
/// Autoplay for at most `seconds`, ending as soon as `stop` says so.
void AutoplayUntil(Play& play, double seconds, const std::function<bool()>& stop);

/// The orders whose rewards were taken since the first launch ("order_complete" design events); none while the game
/// has no analytics yet.
std::size_t OrdersTaken(ISession& session);
/// Keeps the orders in progress now, and how many were taken so far, for a later `orders-done`.
void KeepOrders(Play& play);

void AddTimeCommands(Commands& commands);
void AddTouchCommands(Commands& commands);
void AddStateCommands(Commands& commands);
void AddPlayerCommands(Commands& commands);
void AddViewCommands(Commands& commands);
void AddEnduranceCommands(Commands& commands);

}  // namespace playtest
