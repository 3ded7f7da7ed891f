#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine::ui {

/// A stretch of text in one colour; no colour means the text's own.
struct TextRun {
    std::string text;
    std::optional<glm::vec4> colour;
};

/// Rich text as the interface writes it: `<color=#RRGGBB>` or `<color=#RRGGBBAA>` (quotes allowed) up to
/// `</color>`, nested. Anything else in angle brackets, a closing tag with nothing open, or a tag left open at the
/// end is shown as written, so a stray '<' in a name never swallows text.
/// Characters are counted in code points of the shown text; tags are never counted or cut.
std::vector<TextRun> ParseRichText(std::string_view markup);
int CountVisibleCharacters(std::string_view markup);
/// The markup with only its first `visible` characters (all when negative), every tag met on the way kept whole
/// and every colour still open closed, so the reveal of a coloured word is coloured from its first letter.
std::string RevealRichText(std::string_view markup, int visible);

/// Code points of a UTF-8 string, and the byte length of the first `count` of them.
int CountCodePoints(std::string_view text);
std::size_t CodePointBytes(std::string_view text, int count);

}  // namespace engine::ui
