/*
 * Splits colour markup into tokens and builds on them the coloured runs, the visible character
 * count and the partly revealed string. All three go through Tokenize, so they agree on what is a
 * tag and what is plain text. Tokenize leaves only properly paired tags, which lets its callers
 * pop colours and count depth without checks. Tokens are views into the markup, which must outlive
 * them; runs and revealed strings are copies.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/Describe.h"

namespace engine::ui {

namespace {

/// One piece of markup: a tag (opening with its colour, or closing) or plain text.
struct Token {
    enum class Kind { Text, Open, Close } kind = Kind::Text;
    std::string_view text;  // the source bytes, tag included
    glm::vec4 colour{1.0F};
};

// Expects `rest` to start at a '<' and looks only as far as the first '>'. An empty result means
// the '<' is ordinary text.
std::optional<Token> ReadTag(std::string_view rest) {
    const std::size_t end = rest.find('>');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view tag = rest.substr(0, end + 1);
    const std::string_view inner = tag.substr(1, tag.size() - 2);
    if (inner == "/color") {
        return Token{Token::Kind::Close, tag, {}};
    }
    constexpr std::string_view open = "color=";
    if (inner.substr(0, open.size()) != open) {
        return std::nullopt;
    }
    std::string_view value = inner.substr(open.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    if (value.empty() || value.front() != '#') {
        return std::nullopt;
    }
    auto colour = ParseColour(value);
    if (!colour) {
        return std::nullopt;
    }
    return Token{Token::Kind::Open, tag, *colour};
}

/// Splits markup into tokens; tags that do not pair up become text.
std::vector<Token> Tokenize(std::string_view markup) {
    std::vector<Token> tokens;
    std::vector<std::size_t> open;  // indices of unmatched opening tags
    std::size_t i = 0;
    std::size_t textStart = 0;
    auto flush = [&](std::size_t upTo) {
        if (upTo > textStart) {
            tokens.push_back({Token::Kind::Text, markup.substr(textStart, upTo - textStart), {}});
        }
    };
    while (i < markup.size()) {
        if (markup[i] == '<') {
            auto tag = ReadTag(markup.substr(i));
            // A closing tag counts only while an opening one is waiting; otherwise its characters
            // stay in the pending text.
            if (tag && (tag->kind == Token::Kind::Open || !open.empty())) {
                // The pending text has to go in before the tag, because the index noted for an
                // opening tag is the size of the list at that moment.
                flush(i);
                if (tag->kind == Token::Kind::Open) {
                    open.push_back(tokens.size());
                } else {
                    open.pop_back();
                }
                tokens.push_back(*tag);
                i += tag->text.size();
                textStart = i;
                continue;
            }
        }
        // Only one byte is skipped after a failed '<', so a real tag further on is still found: in
        // `a<b<color=#FF0000>c</color>` the first '<' fails and the second opens the colour.
        ++i;
    }
    flush(markup.size());
    // Closing tags pair with the innermost opening one, so what remains was never closed. Turned
    // into text, it is shown and counted like any other characters.
    for (std::size_t index : open) {
        tokens[index].kind = Token::Kind::Text;
    }
    return tokens;
}

}  // namespace

int CountCodePoints(std::string_view text) {
    int count = 0;
    for (char c : text) {
        // UTF-8 continuation bytes have the top bits 10 and are not counted, so a two-byte letter
        // adds 1.
        count += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return count;
}

std::size_t CodePointBytes(std::string_view text, int count) {
    std::size_t i = 0;
    int seen = 0;
    while (i < text.size()) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
            // Stops at the first byte of the code point after the wanted ones, so a cut never
            // splits a character. A count at or beyond the text's length gives its full size.
            if (seen == count) {
                return i;
            }
            ++seen;
        }
        ++i;
    }
    return text.size();
}

std::vector<TextRun> ParseRichText(std::string_view markup) {
    std::vector<TextRun> runs;
    std::vector<glm::vec4> colours;
    for (const Token& token : Tokenize(markup)) {
        if (token.kind == Token::Kind::Open) {
            colours.push_back(token.colour);
        } else if (token.kind == Token::Kind::Close) {
            colours.pop_back();
        } else {
            std::optional<glm::vec4> colour;
            if (!colours.empty()) {
                colour = colours.back();
            }
            // Neighbouring text of equal colour is merged, for instance around a stray tag that
            // became text or after an inner colour equal to the outer one.
            if (!runs.empty() && runs.back().colour == colour) {
                runs.back().text += token.text;
            } else {
                runs.push_back({std::string(token.text), colour});
            }
        }
    }
    return runs;
}

int CountVisibleCharacters(std::string_view markup) {
    int count = 0;
    for (const Token& token : Tokenize(markup)) {
        count += token.kind == Token::Kind::Text ? CountCodePoints(token.text) : 0;
    }
    return count;
}

std::string RevealRichText(std::string_view markup, int visible) {
    if (visible < 0) {
        return std::string(markup);
    }
    std::string shown;
    int left = visible;
    int depth = 0;
    for (const Token& token : Tokenize(markup)) {
        // Closing tags are still copied once the count is used up, while the next text or opening
        // tag ends the loop. With 2 visible, `<color=#FF0000>abc</color>d` becomes
        // `<color=#FF0000>ab</color>`.
        if (left == 0 && token.kind != Token::Kind::Close) {
            break;
        }
        if (token.kind == Token::Kind::Text) {
            const int count = CountCodePoints(token.text);
            const int take = std::min(count, left);
            shown += token.text.substr(0, CodePointBytes(token.text, take));
            left -= take;
            continue;
        }
        depth += token.kind == Token::Kind::Open ? 1 : -1;
        shown += token.text;
    }
    // Needed when the loop ended at an opening tag or text inside a colour that was still open.
    for (; depth > 0; --depth) {
        shown += "</color>";
    }
    return shown;
}

}  // namespace engine::ui
