/*
 * Maps each command's name to the reader that turns its script line into an action, and gives
 * readers shared checks for their words. The table is filled group by group; a line's first token
 * then picks the reader, which gets the whole line. An unknown command, a wrong word count or a
 * bad number throws a ScriptError with the line's number.
 */
#include "playtest/Commands.h"

#include <fmt/format.h>

#include "playtest/Compare.h"

namespace playtest {

void Commands::Add(std::string name, std::string usage, Reader reader) {
    _entries[std::move(name)] = Entry{std::move(usage), std::move(reader)};
}

Action Commands::Read(const ScriptLine& line) const {
    // The line must hold at least one token, as front on an empty list is undefined.
    const Token& first = line.tokens.front();
    // A quoted first word never names a command, even when its text matches one.
    const auto found = first.quoted ? _entries.end() : _entries.find(first.text);
    if (found == _entries.end()) {
        std::string names;
        for (const auto& [name, entry] : _entries) {
            names += (names.empty() ? "" : ", ") + name;
        }
        throw ScriptError(line.number, fmt::format("wanted a command ({}); there was {}", names, first.text));
    }
    return found->second.reader(line);
}

Commands Commands::All() {
    Commands commands;
    AddTimeCommands(commands);
    AddTouchCommands(commands);
    AddStateCommands(commands);
    AddPlayerCommands(commands);
    AddViewCommands(commands);
    AddEnduranceCommands(commands);
    return commands;
}

void ExpectWords(const ScriptLine& line, std::size_t count, const std::string& usage) {
    // The count includes the command word itself: a command with one argument wants 2.
    if (line.tokens.size() != count) {
        throw ScriptError(line.number, fmt::format("wanted {}; there was {}", usage, line.RestFrom(0)));
    }
}

double ReadNumber(const ScriptLine& line, std::size_t index) {
    const Token& token = line.tokens.at(index);
    const std::optional<double> number = token.quoted ? std::nullopt : ParseNumber(token.text);
    if (!number) {
        throw ScriptError(line.number, fmt::format("wanted a number; there was {}", token.text));
    }
    return *number;
}

double ReadSeconds(const ScriptLine& line, std::size_t index, bool negativeAllowed) {
    const double seconds = ReadNumber(line, index);
    if (seconds < 0 && !negativeAllowed) {
        throw ScriptError(line.number, fmt::format("wanted seconds, 0 or more; there was {}", line.tokens[index].text));
    }
    return seconds;
}

}  // namespace playtest
