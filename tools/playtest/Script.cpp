/*
 * Turns script text into numbered commands made of words. ReadScript cuts the text at newlines and
 * hands each piece to Tokenise, which fills the tokens and says where a comment begins. The line's
 * text is cut there and keeps its front untouched, leading spaces included, so that token offsets
 * stay valid in it and RestFrom can slice by them.
 */
#include "playtest/Script.h"

namespace playtest {

namespace {

// A carriage return counts as space, so lines ending in \r\n read the same as those ending in \n.
bool Space(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && Space(text[begin])) {
        ++begin;
    }
    while (end > begin && Space(text[end - 1])) {
        --end;
    }
    return std::string(text.substr(begin, end - begin));
}

// Reads one line's words; returns the length of the line before its comment.
std::size_t Tokenise(std::string_view line, int number, std::vector<Token>& tokens) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (Space(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') {
            return i;
        }
        Token token;
        // Taken before the opening quote is skipped, so that RestFrom gives a quoted word back
        // with its quotes.
        token.offset = i;
        if (line[i] == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Other escapes keep their backslash: \n inside quotes stays two characters.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    token.text += line[i++];
                } else {
                    token.text += c;
                }
            }
            if (!closed) {
                throw ScriptError(number, "a quoted string is not closed");
            }
        } else {
            // A bare word runs to the next space; quotes inside it (JSON) stay as written.
            bool inQuote = false;
            // Inside quotes a space or # belongs to the word: {"a b":1} is one token, while a#b
            // ends after the a.
            while (i < line.size() && (inQuote || (!Space(line[i]) && line[i] != '#'))) {
                const char c = line[i++];
                token.text += c;
                if (c == '"') {
                    inQuote = !inQuote;
                } else if (c == '\\' && inQuote && i < line.size()) {
                    token.text += line[i++];
                }
            }
            if (inQuote) {
                throw ScriptError(number, "a quoted string is not closed");
            }
        }
        tokens.push_back(std::move(token));
    }
    return line.size();
}

}  // namespace

std::string ScriptLine::RestFrom(std::size_t index) const {
    if (index >= tokens.size()) {
        return {};
    }
    return Trim(std::string_view(text).substr(tokens[index].offset));
}

Script ReadScript(std::string_view text, std::string name) {
    Script script{std::move(name), {}};
    int number = 0;
    std::size_t start = 0;
    // The <= also reads the empty piece after a final newline; it has no tokens, so it adds no
    // command. On the last piece `end` is the text's size, and `start` passes it and ends the
    // loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        ++number;
        const std::string_view raw = text.substr(start, end - start);
        ScriptLine line;
        line.number = number;
        const std::size_t length = Tokenise(raw, number, line.tokens);
        line.text = std::string(raw.substr(0, length));
        if (!line.tokens.empty()) {
            script.lines.push_back(std::move(line));
        }
        start = end + 1;
    }
    return script;
}

}  // namespace playtest
