#include "model/contrast_ratio.h"

#include <gtest/gtest.h>

namespace brontel {
namespace {

// Pairs worked out by hand from the two colours (0x00BBGGRR): channel / 255, linearised as
// c / 12.92 up to 0.04045 and ((c + 0.055) / 1.055)^2.4 above; L = 0.2126 R + 0.7152 G +
// 0.0722 B; ratio (L1 + 0.05) / (L2 + 0.05), cut after two decimals.
TEST(ContrastRatio, MatchesRatiosWorkedOutByHand) {
    struct Pair {
        Colour a, b;
        double luminanceA;
        double reported;
    };
    const Pair pairs[] = {
        {0x000000, 0xFFFFFF, 0.0, 21.00},
        {0x777777, 0xFFFFFF, 0.184474, 4.47},  // 4.478...: web checkers round it to 4.48
        {0x767676, 0xFFFFFF, 0.181164, 4.54},
        {0x0000FF, 0xFFFFFF, 0.2126, 3.99},  // pure red, 3.998...: not the 4.0 it rounds to
        {0xFF0000, 0xFFFFFF, 0.0722, 8.59},  // pure blue
        {0x00FF00, 0x000000, 0.7152, 15.30},
        {0x808080, 0x000000, 0.215861, 5.31},
        {0x563412, 0x563412, 0.032565, 1.00},
        {0x0A0A0A, 0x000000, 0.003035, 1.06},  // below the 0.04045 threshold: linear
    };
    for (const Pair& p : pairs) {
        EXPECT_NEAR(relativeLuminance(p.a), p.luminanceA, 5e-4) << std::hex << p.a;
        EXPECT_DOUBLE_EQ(reportedRatio(contrastRatio(p.a, p.b)), p.reported) << std::hex << p.a;
        EXPECT_DOUBLE_EQ(contrastRatio(p.a, p.b), contrastRatio(p.b, p.a));
    }
}

TEST(ContrastRatio, IsCutNeverRoundedUp) {
    EXPECT_DOUBLE_EQ(reportedRatio(4.4999), 4.49);
    EXPECT_DOUBLE_EQ(reportedRatio(2.9999999), 2.99);
    // A ratio on a hundredth that the arithmetic left a hair below keeps it.
    EXPECT_DOUBLE_EQ(reportedRatio(4.5 - 1e-13), 4.5);
    EXPECT_DOUBLE_EQ(reportedRatio(21.0), 21.0);
}

TEST(ContrastRatio, LevelsFollowTheTextSize) {
    struct Case {
        double reported;
        bool large;
        ContrastLevel level;
    };
    const Case cases[] = {
        {7.0, false, ContrastLevel::AAA},          {6.99, false, ContrastLevel::AA},
        {4.5, false, ContrastLevel::AA},           {4.49, false, ContrastLevel::Insufficient},
        {4.49, true, ContrastLevel::LargeTextAA},  {3.0, true, ContrastLevel::LargeTextAA},
        {2.99, true, ContrastLevel::Insufficient}, {1.0, false, ContrastLevel::Insufficient},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(contrastLevel(c.reported, c.large), c.level) << c.reported << " " << c.large;
        EXPECT_EQ(reachesAA(c.level), c.level != ContrastLevel::Insufficient);
    }
}

// 24 pixels, or 18.5 bold: the first bold size is 19 whole pixels.
TEST(ContrastRatio, LargeTextStartsAt24PixelsOr19Bold) {
    EXPECT_FALSE(isLargeText(23, false));
    EXPECT_TRUE(isLargeText(24, false));
    EXPECT_FALSE(isLargeText(18, true));
    EXPECT_TRUE(isLargeText(19, true));
    EXPECT_FALSE(isLargeText(19, false));
}

}  // namespace
}  // namespace brontel
