#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine::ui {

/// Where content sits in its rectangle: three rows of three, top left first.
enum class Alignment : std::int32_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
/// 0, 0.5 or 1 across, and down from the top.
glm::vec2 AlignmentFraction(Alignment alignment);

/// Lines that do not fit the rectangle's height: drawn anyway, or dropped.
enum class VerticalOverflow : std::int32_t { Overflow, Truncate };

/// One laid-out piece of a line: text of one colour from `x` units after the line's left edge.
struct TextPiece {
    std::string text;
    std::optional<glm::vec4> colour;
    float x = 0;
    int firstCharacter = 0;  // index among the shown characters, for reveals
};
struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;
};

/// A label: rich text in a font at a size in units, a colour, an ink outline, aligned in its rectangle, wrapped
/// at word boundaries or not. Text is measured at its size in units, so it breaks the same on every screen.
/// `VisibleCharacters` shows only the first so many characters of the laid-out text (all when negative); the
/// lines stay where the whole text puts them, so a reveal does not shift words about.
class Text : public Graphic, public ILayoutElement {
public:
    Text();

    const std::string& Content() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const std::string& Font() const { return _font; }
    void SetFont(std::string font) { _font = std::move(font); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    void SetOutline(float width, const glm::vec4& colour) {
        _outline = width;
        _outlineColour = colour;
    }
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    void SetOverflow(VerticalOverflow overflow) { _overflow = overflow; }
    bool RichText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    int VisibleCharacters() const { return _visibleCharacters; }
    void SetVisibleCharacters(int count) { _visibleCharacters = count; }
    /// Characters of the shown text, tags not counted.
    int CharacterCount() const;

    /// Lays the text out for a width in units (wrapping only when on and the width is positive).
    std::vector<TextLine> Layout(IFontMetrics& fonts, float width) const;
    float LineHeight(IFontMetrics& fonts) const;

    glm::vec2 PreferredSize() override;
    void Draw(DrawContext& context, const RectTransform& rect) override;
    void Describe(Fields& fields) override;

private:
    /// A layout kept for as long as what it was made from stays the same.
    struct KeptLayout {
        const IFontMetrics* fonts = nullptr;
        std::string text;
        std::string font;
        float fontSize = 0;
        bool richText = false;
        bool wrap = false;
        float width = 0;
        std::vector<TextLine> lines;
    };

    IFontMetrics& Fonts() const;
    int PixelSize() const;
    /// As `Layout`, kept: a label is drawn every frame and measured for its preferred size at two widths, and its
    /// text rarely changes between frames, while measuring shapes every word again.
    const std::vector<TextLine>& KeptLayoutFor(IFontMetrics& fonts, float width);

    std::string _text;
    std::string _font = "Fonts/Dosis-ExtraBold.otf";
    float _fontSize = 28;
    float _outline = 0;
    glm::vec4 _outlineColour;
    Alignment _alignment = Alignment::MiddleCenter;
    bool _wrap = true;
    VerticalOverflow _overflow = VerticalOverflow::Overflow;
    bool _richText = true;
    float _lineSpacing = 1;
    std::int32_t _visibleCharacters = -1;
    std::array<KeptLayout, 2> _kept;
    std::size_t _nextKept = 0;
};

}  // namespace engine::ui
