/*
 * Re-spaces JSON in one pass over its characters, without parsing values: whitespace outside
 * strings is dropped, fresh breaks and indents go in, and strings are copied untouched. A stack of
 * the closing brackets still owed gives both the indent depth and the balance check.
 */
#include "core/storage/JsonPrettify.h"

#include <stdexcept>
#include <vector>

namespace core::storage {

namespace {

void NewLine(std::string& out, std::size_t depth) {
    out += '\n';
    out.append(depth * 2, ' ');
}

}  // namespace

std::string JsonPrettify(std::string_view json) {
    std::string out;
    std::vector<char> open;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            out += c;
            // The character after a backslash is copied without being looked at, so `\"` does not
            // end the string, while the quote after `\\` does.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                out += c;
                break;
            case '{':
            case '[': {
                open.push_back(c == '{' ? '}' : ']');
                out += c;
                std::size_t next = json.find_first_not_of(" \t\r\n", i + 1);
                if (next != std::string_view::npos && json[next] == open.back()) {
                    out += open.back();  // an empty object or array stays on its line
                    open.pop_back();
                    // Jumps to the closer already written; the loop's increment then passes it, so
                    // the closing case never sees it.
                    i = next;
                } else {
                    NewLine(out, open.size());
                }
                break;
            }
            case '}':
            case ']':
                if (open.empty() || open.back() != c) {
                    throw std::invalid_argument("unbalanced JSON");
                }
                // Popped before the break, so the closer lines up with its opener's line:
                // `{"a":1}` puts `"a": 1` two spaces in and `}` at none.
                open.pop_back();
                NewLine(out, open.size());
                out += c;
                break;
            case ',':
                out += c;
                NewLine(out, open.size());
                break;
            case ':':
                out += ": ";
                break;
            case ' ':
            case '\t':
            case '\r':
            case '\n':
                break;
            default:
                out += c;
        }
    }
    if (inString || !open.empty()) {
        throw std::invalid_argument("unterminated JSON");
    }
    return out;
}

}  // namespace core::storage
