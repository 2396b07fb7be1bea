#include "design/design_check.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "design/state_images.h"

namespace brontel {
namespace {

// A design whose four faces are one solid colour with a caption in another.
Design solidDesign(Colour back, Colour text) {
    Design design = initialDesign();
    design.width = 120;
    design.height = 40;
    for (StateDesign& state : design.states) {
        state.face.setCaption("确定按钮");
        state.face.setBackColour(back);
        state.face.setTextColour(text);
        state.canvasColour = text;
    }
    return design;
}

// The ratio worked out by hand for each pair (see the model's table): the check of a solid
// face reports exactly it, for its caption against the face and for the face's edge against a
// canvas of the caption's colour.
TEST(DesignCheck, SolidFacesGiveTheRatioWorkedOutByHand) {
    struct Case {
        Colour back, text;
        double ratio;
        const char* level;
    };
    const Case cases[] = {
        {0xFFFFFF, 0x000000, 21.00, "AAA"}, {0xFFFFFF, 0x777777, 4.47, "不足"},
        {0xFFFFFF, 0x767676, 4.54, "AA"},   {0xFFFFFF, 0x0000FF, 3.99, "不足"},
        {0xFFFFFF, 0xFF0000, 8.59, "AAA"},  {0x000000, 0x00FF00, 15.30, "AAA"},
        {0x000000, 0x808080, 5.31, "AA"},   {0x563412, 0x563412, 1.00, "不足"},
        {0x000000, 0xFFA8FF, 12.29, "AAA"}, {0xFFFFFF, 0x959595, 2.99, "不足"},
    };
    for (const Case& c : cases) {
        const DesignCheck check = checkDesign(solidDesign(c.back, c.text));
        for (ButtonState state : kButtonStates) {
            const StateCheck& found = check.states[indexOf(state)];
            ASSERT_TRUE(found.textRatio) << std::hex << c.text;
            EXPECT_DOUBLE_EQ(*found.textRatio, c.ratio) << std::hex << c.text;
            EXPECT_DOUBLE_EQ(found.edgeRatio.value_or(0), c.ratio) << std::hex << c.text;
            const bool disabled = state == ButtonState::Disabled;
            EXPECT_EQ(levelText(found), disabled ? "豁免" : c.level) << std::hex << c.text;
            EXPECT_FALSE(found.captionCutOff);
        }
        EXPECT_EQ(check.passes(), std::string(c.level) == "AA" || std::string(c.level) == "AAA");
    }
}

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb pixel) {
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

// A pale-to-dark gradient under white text: the worst pixel is where the text meets the pale
// end. The test finds the caption's pixels by itself, as those that change when only the
// caption's colour does, and the face beneath them by drawing it without its caption.
TEST(DesignCheck, AGradientReportsItsWorstPixel) {
    Design design = solidDesign(0xFFFFFF, 0xFFFFFF);
    design.width = 200;
    design.height = 60;
    design.cornerDiameter = 20;
    FaceStyle& face = design.states[0].face;
    face.setCaption("白色文字在渐变上");
    face.setFont(FontSpec{0, true, false, false, false, 14, "宋体"});
    face.setGradientMode(2);  // left to right
    face.setGradientColour1(0xF0F0F0);
    face.setGradientColour2(0x808080);
    face.setGradientColour3(0x202020);
    Design other = design;
    other.states[0].face.setTextColour(0x000000);
    const QImage white = drawCell(design, {ButtonState::Normal, 1, ImageFormat::Bmp});
    const QImage black = drawCell(other, {ButtonState::Normal, 1, ImageFormat::Bmp});
    const QImage bare = drawCell(design, {ButtonState::Normal, 1, ImageFormat::Bmp, false});
    double worst = std::numeric_limits<double>::infinity();
    int worstX = -1, glyphs = 0;
    for (int y = 0; y < bare.height(); ++y) {
        for (int x = 0; x < bare.width(); ++x) {
            if (white.pixel(x, y) == black.pixel(x, y)) continue;
            ++glyphs;
            const double beneath = luminance(bare.pixel(x, y));
            const double ratio = (1.0 + 0.05) / (beneath + 0.05);
            if (ratio < worst) {
                worst = ratio;
                worstX = x;
            }
        }
    }
    ASSERT_GT(glyphs, 100);
    EXPECT_LT(worstX, 60);  // the pale end is at the left
    const StateCheck normal = checkDesign(design).states[0];
    ASSERT_TRUE(normal.textRatio);
    EXPECT_DOUBLE_EQ(*normal.textRatio, std::floor(worst * 100) / 100);
    EXPECT_LT(*normal.textRatio, 2.0);
    EXPECT_EQ(levelText(normal), "不足");
}

// An effect's copy neither helps nor hurts: the main layer is read against the bare face.
TEST(DesignCheck, ATextEffectCountsNeitherForNorAgainst) {
    for (int effect : {1, 2, 3}) {
        Design design = solidDesign(0xC0C0C0, 0xFFFFFF);
        design.states[0].face.setTextEffect(effect);
        const DesignCheck check = checkDesign(design);
        EXPECT_EQ(check.states[0].textRatio, check.states[1].textRatio) << effect;
    }
}

// 24 pixels (18 points), or 19 bold (14 points), need only 3:1.
TEST(DesignCheck, LargeCaptionsReachAAFromThree) {
    struct Case {
        int points;
        bool bold;
        const char* level;
    };
    const Case cases[] = {
        {18, false, "AA 大字"}, {14, true, "AA 大字"}, {17, false, "不足"}, {13, true, "不足"}};
    for (const Case& c : cases) {
        Design design = solidDesign(0xFFFFFF, 0x808080);  // 3.94
        design.width = 270;
        design.height = 60;
        design.states[0].face.setFont(FontSpec{0, c.bold, false, false, false, c.points, "宋体"});
        const StateCheck normal = checkDesign(design).states[0];
        EXPECT_EQ(levelText(normal), c.level) << c.points << (c.bold ? " bold" : "");
        EXPECT_EQ(normal.passes(), std::string(c.level) != "不足");
    }
}

TEST(DesignCheck, ACaptionThatDoesNotFitIsCutOff) {
    struct Case {
        int width, height, frame;
        const char* caption;
        int wordWrap;
        bool cut;
    };
    const Case cases[] = {
        {120, 40, 0, "确定", 0, false},
        {60, 40, 0, "一段很长很长的按钮文字", 0, true},    // wider than the face
        {120, 10, 0, "确定", 0, true},                     // taller than the face
        {60, 30, 0, "一段很长很长的按钮文字", 1, true},    // wrapped, too many lines
        {120, 60, 0, "一段很长很长的按钮文字", 1, false},  // wrapped, fits
        {120, 40, 15, "确定按钮", 0, true},                // the frame leaves 10 rows
        {60, 40, 30, "确定", 0, true},                     // the frame leaves no room
    };
    for (const Case& c : cases) {
        Design design = solidDesign(0xFFFFFF, 0x000000);
        design.width = c.width;
        design.height = c.height;
        FaceStyle& face = design.states[1].face;
        face.setCaption(c.caption);
        face.setWordWrap(c.wordWrap);
        if (c.frame > 0) {
            face.setBorder(border::GradientFrame);
            face.setFrameWidth(c.frame);
        }
        const DesignCheck check = checkDesign(design);
        EXPECT_EQ(check.states[1].captionCutOff, c.cut) << c.width << "x" << c.height;
        EXPECT_EQ(check.passes(),
                  !c.cut && !checkDesign(solidDesign(0xFFFFFF, 0)).states[0].captionCutOff);
    }
}

TEST(DesignCheck, AFontTheMachineLacksIsNamed) {
    const std::pair<const char*, bool> cases[] = {
        {"宋体", false},
        {"SimSun", false},
        {"AR PL UMing CN", false},
        {"Brontel No Such Face", true},
        {"A Typeface Name Far Longer Than Thirty-One Bytes", true},  // falls back to 宋体
    };
    for (const auto& [name, missing] : cases) {
        Design design = solidDesign(0xFFFFFF, 0x000000);
        design.states[2].face.setFont(FontSpec{0, false, false, false, false, 12, name});
        const StateCheck pressed = checkDesign(design).states[2];
        EXPECT_EQ(pressed.missingFont, missing ? name : "") << name;
        EXPECT_TRUE(pressed.passes()) << "a substituted font is a warning, not a failure";
    }
}

// A face without a caption has no text to read; a button without pixels has nothing at all.
TEST(DesignCheck, NoCaptionOrNoPixelsGivesNoRatio) {
    Design design = solidDesign(0xFFFFFF, 0xFFFFFF);
    design.states[0].face.setCaption("");
    const DesignCheck check = checkDesign(design);
    EXPECT_FALSE(check.states[0].textRatio);
    EXPECT_EQ(levelText(check.states[0]), "无文字");
    EXPECT_TRUE(check.states[0].passes());
    EXPECT_FALSE(check.states[1].passes());
    design.width = 0;
    const DesignCheck empty = checkDesign(design);
    EXPECT_FALSE(empty.states[1].textRatio);
    EXPECT_FALSE(empty.states[1].edgeRatio);
    EXPECT_TRUE(empty.passes());
}

// The outline is read against the canvas where the corners show it, and where they cut the
// face, the face's pixels along the curve are the outline.
TEST(DesignCheck, TheEdgeIsTheFacesOutlineAgainstTheCanvas) {
    Design design = solidDesign(0xFFFFFF, 0x000000);
    design.cornerDiameter = 30;
    FaceStyle& face = design.states[0].face;
    face.setGradientMode(1);  // top to bottom: the outline's worst pixel is the palest row's
    face.setGradientColour1(0x202020);
    face.setGradientColour2(0x808080);
    face.setGradientColour3(0xE0E0E0);
    design.states[0].canvasColour = 0xFFFFFF;
    const QImage bare = drawCell(design, {ButtonState::Normal, 1, ImageFormat::Bmp, false});
    const double palest = luminance(bare.pixel(60, 39));
    const StateCheck normal = checkDesign(design).states[0];
    EXPECT_DOUBLE_EQ(normal.edgeRatio.value_or(0), std::floor(1.05 / (palest + 0.05) * 100) / 100);
}

// A checker that keeps the faces it drew finds what a fresh check finds, design after design,
// whatever changed between them.
TEST(DesignCheck, AKeptCheckerAgreesWithAFreshCheck) {
    Design design = solidDesign(0xFFFFFF, 0x777777);
    std::vector<std::function<void(Design&)>> changes{
        [](Design& d) { d.states[0].face.setCaption("另一个"); },
        [](Design& d) { d.states[1].face.setBackColour(0x000000); },
        [](Design& d) { d.states[2].canvasColour = 0xFFFFFF; },
        [](Design& d) { d.cornerDiameter = 16; },
        [](Design& d) {
            d.cornerRegion = RegionSize{100, 40};
        },
        [](Design& d) { d.width = 80; },
        [](Design& d) { d.states[3].face.setBorder(border::GradientFrame); },
        [](Design& d) { d.states[0].face.setTextColour(0x000000); },
    };
    DesignChecker checker;
    EXPECT_EQ(checker.check(design), checkDesign(design));
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i](design);
        EXPECT_EQ(checker.check(design), checkDesign(design)) << "after change " << i;
    }
    DesktopTheme dark;
    dark.face = 0x202020;
    design.states[1].face.setBackColour(NoColour);
    EXPECT_EQ(checker.check(design), checkDesign(design));
    EXPECT_EQ(checker.check(design, dark), checkDesign(design, dark));
}

}  // namespace
}  // namespace brontel
