/*
 * Measures text straight from a font in the asset folder, then through a name that has no font.
 * The error count in the diagnostics tells the two cases apart, since both give usable sizes.
 */
#include <gtest/gtest.h>

#include "engine/render/FontMetrics.h"
#include "engine/runtime/Diagnostics.h"

namespace engine {
namespace {

TEST(FontMetrics, MeasuresTheShippedFontWithoutAWindow) {
    Diagnostics diagnostics;
    diagnostics.SetLogEnabled(false);
    FontMetrics fonts(VENDANGE_TEST_ASSETS, diagnostics);
    const std::string font = "Fonts/Dosis-ExtraBold.otf";
    const ui::LineMetrics line = fonts.Line(font, 32);
    EXPECT_GT(line.ascent, 16);
    EXPECT_GT(line.descent, 0);
    // The line height may fall short of ascent plus descent by at most one.
    EXPECT_GE(line.lineHeight, line.ascent + line.descent - 1);
    const float short_ = fonts.Width(font, 32, "Vin");
    const float long_ = fonts.Width(font, 32, "Vin rouge");
    EXPECT_GT(short_, 0);
    EXPECT_GT(long_, short_);
    EXPECT_NEAR(fonts.Width(font, 64, "Vin rouge"), 2 * long_, 0.1F * long_);  // advances scale with size
    EXPECT_EQ(fonts.Width("Fonts/Dosis-ExtraBold", 32, "Vin"), short_);        // the extension may be left off
    // Read last, so it covers both sizes and both spellings of the name.
    EXPECT_EQ(diagnostics.ErrorCount(), 0);
}

TEST(FontMetrics, AMissingFontIsReportedOnceAndStillMeasures) {
    Diagnostics diagnostics;
    FontMetrics fonts(VENDANGE_TEST_ASSETS, diagnostics);
    EXPECT_GT(fonts.Width("Fonts/NoSuchFont", 20, "abc"), 0);
    EXPECT_GT(fonts.Line("Fonts/NoSuchFont", 20).lineHeight, 0);
    // Two calls asked for the same missing font, yet only one error is counted.
    EXPECT_EQ(diagnostics.ErrorCount(), 1);
}

}  // namespace
}  // namespace engine
