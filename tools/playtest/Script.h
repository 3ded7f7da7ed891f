#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/Session.h"

namespace playtest {

/// A word of a script line: bare, or a quoted string with its escapes (\" and \\) resolved.
struct Token {
    std::string text;
    bool quoted = false;
    std::size_t offset = 0;  // where it starts in the line's text
};

/// One command: its line number, its words and its raw text without the comment, so that a command can take the
/// rest of a line verbatim (`store KEY JSON`).
struct ScriptLine {
    int number = 0;
    std::string text;
    std::vector<Token> tokens;

    /// The raw text from token `index` to the end of the line, trimmed.
    std::string RestFrom(std::size_t index) const;
};

/// A play script as read: its name for failure lines and its commands in order. Blank and comment lines are gone.
struct Script {
    std::string name;
    std::vector<ScriptLine> lines;
};

/// A script that cannot be read or a command that cannot be understood, at a line.
class ScriptError : public Failure {
public:
    ScriptError(int line, const std::string& what) : Failure(what), _line(line) {}
    int Line() const { return _line; }

private:
    int _line;
};

/// Splits a script into commands: one a line, `#` starting a comment outside quotes. Throws `ScriptError` for an
/// unterminated quote.
Script ReadScript(std::string_view text, std::string name);

}  // namespace playtest
