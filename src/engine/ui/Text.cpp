/*
 * Turns a label's string into positioned, coloured draw commands and into a preferred size. The
 * string is parsed into coloured runs, flattened into one list of code points, cut into lines at
 * newlines and word breaks, and each line is split into pieces of one run. Measuring is done at a
 * whole pixel size and scaled back to units, so line breaks do not depend on the screen's scale.
 * PreferredSize and Draw share two kept layouts, and Draw applies alignment, truncation, the
 * reveal count and the screen scale on top of them.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Describe.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

glm::vec2 AlignmentFraction(Alignment alignment) {
    const auto index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5F, static_cast<float>(index / 3) * 0.5F};
}

namespace {

/// The shown text as code points, each with the run it came from.
struct Flat {
    std::string text;
    std::vector<std::size_t> starts;  // byte offset of each code point, plus the end
    std::vector<int> runOf;           // run index of each code point
};

// Joins the runs and notes where each code point begins. Runs "ab" and "é" give four bytes of
// text, starts {0, 1, 2, 4} and runOf {0, 0, 1}.
Flat Flatten(const std::vector<TextRun>& runs) {
    Flat flat;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        for (std::size_t i = 0; i < runs[r].text.size(); ++i) {
            // UTF-8 continuation bytes look like 10xxxxxx; every other byte begins a code point.
            if ((static_cast<unsigned char>(runs[r].text[i]) & 0xC0U) != 0x80U) {
                flat.starts.push_back(flat.text.size() + i);
                flat.runOf.push_back(static_cast<int>(r));
            }
        }
        flat.text += runs[r].text;
    }
    // The closing offset lets a range that ends at the last code point look up its end like any
    // other.
    flat.starts.push_back(flat.text.size());
    return flat;
}

}  // namespace

Text::Text() : _outlineColour(Ink()) { AddKinds(kinds::LayoutElement); }

int Text::CharacterCount() const { return _richText ? CountVisibleCharacters(_text) : CountCodePoints(_text); }

// Fonts are asked for whole pixel sizes. The floor of 1 also keeps the divisions by this value
// defined for a tiny font size.
int Text::PixelSize() const { return std::max(1, static_cast<int>(std::lround(_fontSize))); }

float Text::LineHeight(IFontMetrics& fonts) const {
    // Converts metrics at the rounded size back to the real one: a font size of 20.4 is measured
    // at 20 and multiplied by 1.02.
    const float unit = _fontSize / static_cast<float>(PixelSize());
    return fonts.Line(_font, PixelSize()).lineHeight * unit * _lineSpacing;
}

std::vector<TextLine> Text::Layout(IFontMetrics& fonts, float width) const {
    const std::vector<TextRun> runs = _richText ? ParseRichText(_text) : std::vector<TextRun>{{_text, std::nullopt}};
    const Flat flat = Flatten(runs);
    const int count = static_cast<int>(flat.runOf.size());
    const float unit = _fontSize / static_cast<float>(PixelSize());
    auto measure = [&](int from, int to) {
        if (to <= from) {
            return 0.0F;
        }
        const std::size_t begin = flat.starts[static_cast<std::size_t>(from)];
        const std::size_t end = flat.starts[static_cast<std::size_t>(to)];
        return fonts.Width(_font, PixelSize(), std::string_view(flat.text).substr(begin, end - begin)) * unit;
    };
    // The first byte is enough to recognise a space or newline, since no multi-byte UTF-8
    // character begins with either.
    auto at = [&](int i) { return flat.text[flat.starts[static_cast<std::size_t>(i)]]; };
    auto trimmedEnd = [&](int from, int to) {
        while (to > from && at(to - 1) == ' ') {
            --to;
        }
        return to;
    };

    // Each line is a range of code points; wrapped lines drop the spaces at the break.
    std::vector<std::pair<int, int>> ranges;
    const bool wrap = _wrap && width > 0;
    int lineStart = 0;
    int i = 0;
    // Runs once past the last code point to close the final line. Empty text therefore gives one
    // empty line, and "a\n" gives two.
    while (i <= count) {
        if (i == count || at(i) == '\n') {
            ranges.emplace_back(lineStart, i);
            lineStart = i + 1;
            ++i;
            continue;
        }
        if (at(i) == ' ') {
            ++i;
            continue;
        }
        int wordEnd = i;
        while (wordEnd < count && at(wordEnd) != ' ' && at(wordEnd) != '\n') {
            ++wordEnd;
        }
        // Breaks before a word only if something other than spaces already stands on the line, so
        // a word wider than the whole width stays unbroken and sticks out. With 10 units a letter
        // and a width of 50, "aaa bbb" measures 70 at the second word, so the first line becomes
        // code points 0 to 3 and the next starts at 4.
        if (wrap && i > lineStart && trimmedEnd(lineStart, i) > lineStart && measure(lineStart, wordEnd) > width) {
            ranges.emplace_back(lineStart, trimmedEnd(lineStart, i));
            lineStart = i;
        }
        i = wordEnd;
    }

    std::vector<TextLine> lines;
    for (auto [from, to] : ranges) {
        TextLine line;
        // Trailing spaces do not count towards the width, or they would push centred and
        // right-aligned lines to the left.
        line.width = measure(from, trimmedEnd(from, to));
        int pieceStart = from;
        for (int c = from; c <= to; ++c) {
            // The end test comes first because runOf has no entry for the position after the last
            // code point.
            if (c == to ||
                flat.runOf[static_cast<std::size_t>(c)] != flat.runOf[static_cast<std::size_t>(pieceStart)]) {
                if (c > pieceStart) {
                    const std::size_t begin = flat.starts[static_cast<std::size_t>(pieceStart)];
                    const std::size_t end = flat.starts[static_cast<std::size_t>(c)];
                    TextPiece piece;
                    piece.text = flat.text.substr(begin, end - begin);
                    piece.colour =
                        runs[static_cast<std::size_t>(flat.runOf[static_cast<std::size_t>(pieceStart)])].colour;
                    piece.x = measure(from, pieceStart);
                    // Counted over the whole text, newlines and dropped spaces included: in
                    // "ab\ncd" the second line starts at 3.
                    piece.firstCharacter = pieceStart;
                    line.pieces.push_back(std::move(piece));
                }
                pieceStart = c;
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// The key holds just what Layout reads, so changes of colour, alignment or line spacing reuse the
// kept lines. The returned reference lasts until its slot is refilled, which a later call with
// another width may do.
const std::vector<TextLine>& Text::KeptLayoutFor(IFontMetrics& fonts, float width) {
    for (const KeptLayout& kept : _kept) {
        if (kept.fonts == &fonts && kept.width == width && kept.fontSize == _fontSize && kept.richText == _richText &&
            kept.wrap == _wrap && kept.text == _text && kept.font == _font) {
            return kept.lines;
        }
    }
    // The slots are refilled in turn, so the unwrapped layout and the one at the rectangle's width
    // can both stay.
    KeptLayout& kept = _kept[_nextKept];
    _nextKept = (_nextKept + 1) % _kept.size();
    kept = KeptLayout{&fonts, _text, _font, _fontSize, _richText, _wrap, width, Layout(fonts, width)};
    return kept.lines;
}

IFontMetrics& Text::Fonts() const { return Object().GetScene().Services().ui.Fonts(); }

glm::vec2 Text::PreferredSize() {
    IFontMetrics& fonts = Fonts();
    float width = 0;
    const std::vector<TextLine>& unwrapped = KeptLayoutFor(fonts, 0);
    for (const TextLine& line : unwrapped) {
        width = std::max(width, line.width);
    }
    // The count is copied out here because the next lookup may refill the slot that `unwrapped`
    // refers to.
    std::size_t lines = unwrapped.size();
    const auto* rect = Object().GetComponent<RectTransform>();
    // The preferred height depends on the width from an earlier layout; before there is one, the
    // unwrapped line count stands in.
    if (_wrap && rect && rect->LaidOut() && rect->Size().x > 0) {
        lines = KeptLayoutFor(fonts, rect->Size().x).size();
    }
    return {width, static_cast<float>(lines) * LineHeight(fonts)};
}

void Text::Draw(DrawContext& context, const RectTransform& rect) {
    if (_text.empty()) {
        return;
    }
    IFontMetrics& fonts = context.fonts;
    const glm::vec2 size = rect.Size();
    const glm::vec2 scale = rect.PixelScale();
    const PixelRect& r = rect.ScreenRect();
    const std::vector<TextLine>& lines = KeptLayoutFor(fonts, size.x);
    const float unit = _fontSize / static_cast<float>(PixelSize());
    const LineMetrics metrics = fonts.Line(_font, PixelSize());
    const float lineHeight = LineHeight(fonts);
    const float ascent = metrics.ascent * unit;
    const float descent = metrics.descent * unit;
    const glm::vec2 align = AlignmentFraction(_alignment);
    const float blockHeight = static_cast<float>(lines.size()) * lineHeight;
    // Negative when the block is taller than the rectangle: a block of 100 in a height of 40,
    // aligned to the middle, starts at -30 and sticks out equally at both ends.
    const float top = (size.y - blockHeight) * align.y;
    const int visible = _visibleCharacters < 0 ? CharacterCount() : _visibleCharacters;

    for (std::size_t n = 0; n < lines.size(); ++n) {
        const float lineTop = top + static_cast<float>(n) * lineHeight;
        // The first line is drawn even if it does not fit. The small margin keeps rounding from
        // dropping a line that fits exactly.
        if (_overflow == VerticalOverflow::Truncate && n > 0 && lineTop + lineHeight > size.y + 0.01F) {
            break;
        }
        // Spare line height is split evenly above and below the glyphs: with ascent 20, descent 6
        // and line height 30, the baseline lies 22 below the line's top.
        const float baseline = lineTop + ascent + (lineHeight - ascent - descent) / 2;
        const float left = (size.x - lines[n].width) * align.x;
        const std::vector<TextPiece>& pieces = lines[n].pieces;
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const TextPiece& piece = pieces[p];
            const int shown = visible - piece.firstCharacter;
            // Pieces come in rising character order, so the first one beyond the reveal ends the
            // whole label.
            if (shown <= 0) {
                return;
            }
            TextCommand command;
            command.text = piece.text.substr(0, CodePointBytes(piece.text, shown));
            command.origin = {r.x + (left + piece.x) * scale.x, r.y + baseline * scale.y};
            command.font = _font;
            command.size = _fontSize * scale.y;
            command.colour = _colour;
            if (piece.colour) {
                // A run's own colour still takes the label's alpha, so fading the label fades its
                // coloured words too.
                command.colour = {piece.colour->x, piece.colour->y, piece.colour->z, piece.colour->w * _colour.w};
            }
            command.outline = _outline * scale.y;
            command.outlineColour = _outlineColour * glm::vec4(1, 1, 1, _colour.w);
            command.follows = p > 0;
            command.layoutSize = static_cast<float>(PixelSize());
            if (context.ScaledY(scale)) {
                command.restSize = _fontSize * context.restScale.y;
                command.restOutline = _outline * context.restScale.y;
            }
            // Blanks between two colours are drawn, as the next piece goes on from where they end.
            if (p + 1 < pieces.size() || command.text.find_first_not_of(" \n") != std::string::npos) {
                context.Add(std::move(command));
            }
        }
    }
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    fields("font", _font);
    fields("fontSize", _fontSize);
    fields("outline", _outline);
    DescribeColour(fields, "outlineColour", _outlineColour);
    fields("alignment", _alignment);
    fields("wrap", _wrap);
    fields("overflow", _overflow);
    fields("richText", _richText);
    fields("lineSpacing", _lineSpacing);
}

}  // namespace engine::ui
