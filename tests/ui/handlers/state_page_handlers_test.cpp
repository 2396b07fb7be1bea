/*
 * Checks how each state page's controls set its face's FaceStyle and enable or disable related
 * controls. Colour values are in 0xBBGGRR order, as kRed = 0x0000FF shows, and pixelAt reads
 * grabbed images in the same order. The style is read right after each control change, so the
 * handlers must apply changes before the control call returns. Table-driven tests run their cases
 * in turn on one window, so each case starts from what the earlier ones left.
 */
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>
#include <utility>
#include <vector>

#include "render/desktop_theme.h"
#include "settings_handlers_fixture.h"

namespace brontel::test {
namespace {

// 0xBBGGRR order: red sits in the low byte and blue in the high byte.
constexpr Colour kRed = 0x0000FF;
constexpr Colour kGreen = 0x00FF00;
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kYellow = 0x00FFFF;

using StatePageHandlersTest = SettingsHandlersTest;

// For one state, mode is the gradient combo's item text. The flags say whether the three gradient
// pickers and the back colour picker must then be enabled.
struct GradientEnabling {
    ButtonState state;
    const char* mode;
    bool pickersEnabled;
    bool backColourEnabled;
};

TEST_F(StatePageHandlersTest, GradientModeSwitchesThePickersAndOnlyTheNormalBackColour) {
    // Any mode other than "无" enables the three gradient pickers. Only the Normal page disables
    // its back colour picker while a gradient is on, as the Hot and Disabled rows show.
    const GradientEnabling cases[]{
        {ButtonState::Normal, "从上到下", true, false},
        {ButtonState::Normal, "无", false, true},
        {ButtonState::Hot, "从右下到左上", true, true},
        {ButtonState::Disabled, "从左到右", true, true},
        {ButtonState::Disabled, "无", false, true},
    };
    for (const GradientEnabling& c : cases) {
        SCOPED_TRACE(c.mode);
        choose(combo(c.state, "背景渐变方式"), c.mode);
        for (const char* name : {"渐变背景颜色1", "渐变背景颜色2", "渐变背景颜色3"})
            EXPECT_EQ(picker(c.state, name).isEnabled(), c.pickersEnabled) << name;
        EXPECT_EQ(picker(c.state, "按钮背景颜色").isEnabled(), c.backColourEnabled);
        // The style stores the combo item's value, read back with currentValue.
        EXPECT_EQ(face(c.state).style().gradientMode(),
                  combo(c.state, "背景渐变方式").currentValue());
    }
}

struct GradientDrawing {
    ButtonState state;
    Colour top;
    Colour bottom;
};

// The Normal page's pickers set the gradient colours the other way round, so the same
// choices draw the gradient upside down there.
TEST_F(StatePageHandlersTest, NormalPageDrawsTheGradientReversed) {
    // On Normal, red picked in picker 1 is stored as colour 3 and blue in picker 3 as colour 1. A
    // top-to-bottom gradient there therefore starts blue at the top.
    const GradientDrawing cases[]{{ButtonState::Normal, kBlue, kRed},
                                  {ButtonState::Hot, kRed, kBlue},
                                  {ButtonState::Pressed, kRed, kBlue}};
    for (const GradientDrawing& c : cases) {
        SCOPED_TRACE(indexOf(c.state));
        picker(c.state, "渐变背景颜色1").pickColour(kRed);
        picker(c.state, "渐变背景颜色3").pickColour(kBlue);
        choose(combo(c.state, "背景渐变方式"), "从上到下");
        const QImage image = face(c.state).grabFace();
        // The top and bottom rows are compared with isNear rather than equality.
        EXPECT_PRED2(isNear, pixelAt(image, 3, 0), c.top);
        EXPECT_PRED2(isNear, pixelAt(image, 3, image.height() - 1), c.bottom);
    }
}

struct PickedColours {
    ButtonState state;
    Colour gradientColour1;
    Colour gradientColour3;
};

TEST_F(StatePageHandlersTest, BackColourOverwritesGradientColoursOneAndThreeAndTheirPickers) {
    // The expected colours repeat the reversal: on Normal, picker 1's red lands in colour 3.
    const PickedColours cases[]{{ButtonState::Normal, kBlue, kRed},
                                {ButtonState::Hot, kRed, kBlue}};
    for (const PickedColours& c : cases) {
        SCOPED_TRACE(indexOf(c.state));
        picker(c.state, "渐变背景颜色1").pickColour(kRed);
        picker(c.state, "渐变背景颜色2").pickColour(kGreen);
        picker(c.state, "渐变背景颜色3").pickColour(kBlue);
        // style is a reference taken before the back colour pick and read again afterwards, so it
        // shows the face's live style.
        const FaceStyle& style = face(c.state).style();
        EXPECT_EQ(style.gradientColour1(), c.gradientColour1);
        EXPECT_EQ(style.gradientColour3(), c.gradientColour3);

        // The back colour overwrites gradient colours 1 and 3 and their pickers, whichever way the
        // page maps them. Colour 2 keeps its green.
        picker(c.state, "按钮背景颜色").pickColour(kYellow);
        EXPECT_EQ(style.backColour(), kYellow);
        EXPECT_EQ(style.gradientColour1(), kYellow);
        EXPECT_EQ(style.gradientColour2(), kGreen);
        EXPECT_EQ(style.gradientColour3(), kYellow);
        EXPECT_EQ(picker(c.state, "渐变背景颜色1").colour(), kYellow);
        EXPECT_EQ(picker(c.state, "渐变背景颜色2").colour(), kGreen);
        EXPECT_EQ(picker(c.state, "渐变背景颜色3").colour(), kYellow);
    }
}

// Only gradient colour 2 is left in the gradient's list, so the face is flat button face.
TEST_F(StatePageHandlersTest, TransparentBackColourLeavesNoGradientAndBlackPickers) {
    const ButtonState hot = ButtonState::Hot;
    picker(hot, "渐变背景颜色1").pickColour(kRed);
    picker(hot, "渐变背景颜色3").pickColour(kBlue);
    choose(combo(hot, "背景渐变方式"), "从上到下");
    // With NoColour, gradient colours 1 and 3 become NoColour and their pickers show black. The
    // face is painted in the button face colour that DesktopTheme takes from the face's palette.
    picker(hot, "按钮背景颜色").pickColour(NoColour);

    const FaceStyle& style = face(hot).style();
    EXPECT_EQ(style.backColour(), NoColour);
    EXPECT_EQ(style.gradientColour1(), NoColour);
    EXPECT_EQ(style.gradientColour3(), NoColour);
    EXPECT_EQ(picker(hot, "渐变背景颜色1").colour(), 0x000000u);
    EXPECT_EQ(picker(hot, "渐变背景颜色3").colour(), 0x000000u);
    const QImage image = face(hot).grabFace();
    const Colour buttonFace = DesktopTheme::fromPalette(face(hot).palette()).face;
    EXPECT_EQ(pixelAt(image, 3, 0), buttonFace);
    EXPECT_EQ(pixelAt(image, 3, image.height() - 1), buttonFace);
}

TEST_F(StatePageHandlersTest, OnlyTheGradientFrameSwitchesOnTheFrameControls) {
    const ButtonState pressed = ButtonState::Pressed;
    // The four controls are looked up again on each call, so the checks always read the current
    // widgets.
    const auto frameControls = [&]() -> std::vector<QWidget*> {
        return {&field(pressed, "渐变边框宽度"), &picker(pressed, "渐变边框颜色1"),
                &picker(pressed, "渐变边框颜色2"), &picker(pressed, "渐变边框颜色3")};
    };
    // The cases alternate, so the controls must be enabled again after each time they were
    // disabled.
    const std::pair<const char*, bool> cases[]{
        {"渐变镜框式", true}, {"镜框式", false}, {"渐变镜框式", true}, {"无边框", false}};
    for (const auto& [border, enabled] : cases) {
        SCOPED_TRACE(border);
        choose(combo(pressed, "按钮效果"), border);
        for (QWidget* control : frameControls()) EXPECT_EQ(control->isEnabled(), enabled);
        EXPECT_EQ(face(pressed).style().border(), combo(pressed, "按钮效果").currentValue());
    }
}

TEST_F(StatePageHandlersTest, FramePickersSetTheFrameColoursInReverseOnEveryPage) {
    // On both pages picker 1 sets frame colour 3 and picker 3 sets frame colour 1, unlike the
    // gradient pickers, which reverse only on Normal.
    for (ButtonState state : {ButtonState::Normal, ButtonState::Disabled}) {
        SCOPED_TRACE(indexOf(state));
        picker(state, "渐变边框颜色1").pickColour(kRed);
        picker(state, "渐变边框颜色2").pickColour(kGreen);
        picker(state, "渐变边框颜色3").pickColour(NoColour);
        const FaceStyle& style = face(state).style();
        EXPECT_EQ(style.frameColour3(), kRed);
        EXPECT_EQ(style.frameColour2(), kGreen);
        EXPECT_EQ(style.frameColour1(), NoColour);
    }
}

// The style holds a width below 5 as 5, the width the face draws.
TEST_F(StatePageHandlersTest, FrameWidthFollowsEveryKeystroke) {
    const ButtonState hot = ButtonState::Hot;
    choose(combo(hot, "按钮效果"), "渐变镜框式");
    EditBox& width = field(hot, "渐变边框宽度");
    std::vector<int> seen;
    // The lambda is connected after the handler's own connection, so Qt calls it afterwards and it
    // sees the width already applied.
    QObject::connect(&width, &EditBox::contentChanged,
                     [&] { seen.push_back(face(hot).style().frameWidth()); });
    width.selectAll();
    QTest::keyClick(&width, Qt::Key_Backspace);
    QTest::keyClicks(&width, "12");
    // Trace: the backspace leaves "" giving 5, then "1" gives 5 and "12" gives 12. One more
    // backspace leaves "1", and the width goes back to 5.
    EXPECT_EQ(seen, (std::vector<int>{5, 5, 12}));
    QTest::keyClick(&width, Qt::Key_Backspace);
    EXPECT_EQ(face(hot).style().frameWidth(), 5);  // "1"
}

TEST_F(StatePageHandlersTest, FrameWidthReadsAnyTextAsATruncatedNumber) {
    // Trace: fractions truncate, full-width digits and exponents are read, and a leading space or
    // trailing letters are skipped. Non-numbers and negatives fall to 5, and a number too large
    // for int becomes INT_MAX, 2147483647.
    const std::pair<const char*, int> cases[]{{"7.9", 7},
                                              {"１２", 12},
                                              {"1e1", 10},
                                              {" 8px", 8},
                                              {"abc", 5},
                                              {"-30", 5},
                                              {"99999999999", 2147483647}};
    EditBox& width = field(ButtonState::Normal, "渐变边框宽度");
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        width.setContent(QString::fromUtf8(text));
        EXPECT_EQ(face(ButtonState::Normal).style().frameWidth(), expected);
    }
}

TEST_F(StatePageHandlersTest, WordWrapItemsCarryTheInvertedFlag) {
    const ButtonState disabled = ButtonState::Disabled;
    // Choosing 真 stores 1 and choosing 假 stores 0.
    choose(combo(disabled, "是否自动换行"), "真");
    EXPECT_EQ(face(disabled).style().wordWrap(), 1);
    choose(combo(disabled, "是否自动换行"), "假");
    EXPECT_EQ(face(disabled).style().wordWrap(), 0);
}

TEST_F(StatePageHandlersTest, TextEffectAndColourGoToTheirStateOnly) {
    // Only the Pressed face changes; the Hot face keeps effect 0 and black text.
    choose(combo(ButtonState::Pressed, "按钮文字效果"), "阴影");
    picker(ButtonState::Pressed, "按钮文字颜色").pickColour(kBlue);
    EXPECT_EQ(face(ButtonState::Pressed).style().textEffect(), 3);
    EXPECT_EQ(face(ButtonState::Pressed).style().textColour(), kBlue);
    EXPECT_EQ(face(ButtonState::Hot).style().textEffect(), 0);
    EXPECT_EQ(face(ButtonState::Hot).style().textColour(), 0x000000u);
}

TEST_F(StatePageHandlersTest, CanvasColourPaintsOnlyItsStatesCanvas) {
    // Only Hot's canvas takes NoColour. The Normal canvas keeps 0x00FF00, and the Hot face keeps
    // its own back colour 0xFFD2A2.
    picker(ButtonState::Hot, "按钮画布颜色").pickColour(NoColour);
    EXPECT_EQ(canvas(ButtonState::Hot).style().backColour(), NoColour);
    EXPECT_EQ(canvas(ButtonState::Normal).style().backColour(), 0x00FF00u);
    EXPECT_EQ(face(ButtonState::Hot).style().backColour(), 0xFFD2A2u);
}

struct AlignmentCase {
    const char* radio;
    int hAlign;
    int vAlign;
};

TEST_F(StatePageHandlersTest, EachAlignmentRadioSetsItsPair) {
    // The window is shown and exposed, and the Disabled page brought up, before the radios are
    // clicked.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    showPage(ButtonState::Disabled);
    // Every radio sets the Disabled face. That includes the one whose object name starts with
    // 按钮按下, which must give (2, 1).
    const AlignmentCase cases[]{{"按钮禁止_左上_单选框", 0, 0},  {"按钮禁止_上中_单选框", 1, 0},
                                {"按钮禁止_右上_单选框", 2, 0},  {"按钮禁止_中左_单选框", 0, 1},
                                {"按钮按下_中右_单选框1", 2, 1}, {"按钮禁止_左下_单选框", 0, 2},
                                {"按钮禁止_下中_单选框", 1, 2},  {"按钮禁止_右下_单选框", 2, 2},
                                {"按钮禁止_中_单选框", 1, 1}};
    for (const AlignmentCase& c : cases) {
        SCOPED_TRACE(c.radio);
        QTest::mouseClick(&control<QRadioButton>(QString::fromUtf8(c.radio)), Qt::LeftButton);
        // hAlign and vAlign each take 0, 1 or 2, and each of the nine radios sets a different
        // pair.
        EXPECT_EQ(face(ButtonState::Disabled).style().hAlign(), c.hAlign);
        EXPECT_EQ(face(ButtonState::Disabled).style().vAlign(), c.vAlign);
    }
}

}  // namespace
}  // namespace brontel::test
