/*
 * Checks that amounts are written as plain digits with two decimals, whatever their size or sign.
 */
#include "screens/hud/ResourceLayoutOld.h"

#include <gtest/gtest.h>

namespace screens::hud {
namespace {

TEST(ResourceLayoutOldTest, TheValueIsWrittenInFullWithTwoDecimalsNeverShortened) {
    // The nearest double to 0.005 lies just above it and rounds up, while 2.675 is stored just
    // below and rounds down.
    const std::pair<double, const char*> cases[] = {{1234.5, "1234.50"}, {2500000, "2500000.00"}, {0.005, "0.01"},
                                                    {2.675, "2.67"},     {-3, "-3.00"},           {0, "0.00"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ResourceLayoutOld::ValueText(value, core::formatting::DoubleExtensions()), text) << value;
    }
}

}  // namespace
}  // namespace screens::hud
