#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

/// Vertical measures of a font at one size, in the size's own units.
struct LineMetrics {
    float ascent = 0;      // baseline to the top of the tallest glyph
    float descent = 0;     // baseline to the bottom, as a positive distance
    float lineHeight = 0;  // baseline to baseline
};

/// What the interface needs to know of a font to lay text out: how wide a run is and how tall its lines are, at a
/// whole-number size. Sizes and results share one unit, so text measured at its size in interface units lays out
/// the same on every screen. The game measures with the font files; tests measure with a fixed advance.
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    virtual LineMetrics Line(const std::string& font, int size) = 0;
    /// The advance of a UTF-8 run without tags: its glyphs' advances and the kerning between them, as the
    /// renderer sets them.
    virtual float Width(const std::string& font, int size, std::string_view text) = 0;
};

/// Metrics without a font file: every character advances half the size, lines are 1.2 sizes apart. Serves where no
/// font can be opened, so that layout still runs.
class FixedFontMetrics : public IFontMetrics {
public:
    LineMetrics Line(const std::string& font, int size) override;
    float Width(const std::string& font, int size, std::string_view text) override;
};

}  // namespace engine::ui
