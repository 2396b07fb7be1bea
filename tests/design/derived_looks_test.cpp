#include "design/derived_looks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/design_check.h"
#include "design/state_copy.h"
#include "model/contrast_ratio.h"

namespace brontel {
namespace {

// The look's amounts applied channel by channel in floating point, each step rounded.
struct Channels {
    double r, g, b;
};

Channels channelsOf(Colour c) {
    return {double(redOf(c)), double(greenOf(c)), double(blueOf(c))};
}

Channels rounded(Channels c) {
    return {double(std::lround(c.r)), double(std::lround(c.g)), double(std::lround(c.b))};
}

Channels toward(Channels c, Channels target, int percent) {
    const double f = percent / 100.0;
    return rounded(
        {c.r + (target.r - c.r) * f, c.g + (target.g - c.g) * f, c.b + (target.b - c.b) * f});
}

Channels grey(Channels c) {
    const double y = std::round(0.299 * c.r + 0.587 * c.g + 0.114 * c.b);
    return {y, y, y};
}

Colour colourOf(Channels c) {
    return rgb(int(c.r), int(c.g), int(c.b));
}

const Channels kWhite{255, 255, 255}, kBlack{0, 0, 0}, kMid{128, 128, 128};

Colour expectedFaceColour(Colour colour, const DerivedLook& look) {
    Channels c = toward(channelsOf(colour), kWhite, look.lighter);
    c = toward(c, kBlack, look.darker);
    c = toward(c, grey(c), look.desaturated);
    return colourOf(toward(c, kWhite, look.faded));
}

Colour expectedCaptionColour(Colour colour, const DerivedLook& look) {
    if (look.captionGreyed == 0) return colour;
    return colourOf(toward(grey(channelsOf(colour)), kMid, look.captionGreyed));
}

// Colours a face may hold: the ends, a saturated colour and uneven mixes.
const std::vector<Colour> kColours{0x000000,           0xFFFFFF,        rgb(255, 0, 0),
                                   rgb(100, 150, 200), rgb(3, 250, 97), rgb(128, 128, 128),
                                   rgb(255, 168, 255)};

FaceStyle faceWith(Colour colour) {
    FaceStyle face;
    face.setCaption("确定");
    face.setBorder(border::GradientFrame);
    face.setGradientMode(3);
    face.setBackColour(colour);
    face.setGradientColour1(colour);
    face.setGradientColour2(mixedToward(colour, 0xFFFFFF, 30));
    face.setGradientColour3(colour ^ 0x00FFFF);
    face.setFrameColour1(colour ^ 0xFF0000);
    face.setFrameColour2(colour);
    face.setFrameColour3(colour ^ 0x00FF00);
    face.setTextColour(colour ^ 0xFFFFFF);
    face.setFont(FontSpec{.size = 14, .name = "宋体"});
    return face;
}

// Every colour of every derived state is the table's amounts applied to the normal face's.
TEST(DerivedLooks, EachStatesColoursFollowTheTable) {
    for (ButtonState state : kButtonStates) {
        const DerivedLook& look = kDerivedLooks[indexOf(state)];
        for (Colour colour : kColours) {
            SCOPED_TRACE(testing::Message()
                         << "state " << indexOf(state) << " colour " << std::hex << colour);
            const FaceStyle normal = faceWith(colour);
            const FaceStyle face = derivedFace(normal, look);
            const auto expect = [&](Colour (FaceStyle::*field)() const) {
                EXPECT_EQ((face.*field)(), expectedFaceColour((normal.*field)(), look));
            };
            expect(&FaceStyle::backColour);
            expect(&FaceStyle::gradientColour1);
            expect(&FaceStyle::gradientColour2);
            expect(&FaceStyle::gradientColour3);
            expect(&FaceStyle::frameColour1);
            expect(&FaceStyle::frameColour2);
            expect(&FaceStyle::frameColour3);
            EXPECT_EQ(face.textColour(), expectedCaptionColour(normal.textColour(), look));
        }
    }
}

// What the table promises, whatever its amounts: the normal look is kept, hot is lighter,
// pressed darker, disabled greyer with a grey caption; nothing else of the face changes.
TEST(DerivedLooks, TheLooksGoTheWayTheirNamesSay) {
    const FaceStyle normal = faceWith(rgb(100, 150, 200));
    const auto sum = [](Colour c) { return redOf(c) + greenOf(c) + blueOf(c); };
    const auto spread = [](Colour c) {
        return std::max({redOf(c), greenOf(c), blueOf(c)}) -
               std::min({redOf(c), greenOf(c), blueOf(c)});
    };
    EXPECT_EQ(derivedFace(normal, kDerivedLooks[0]), normal);
    const FaceStyle hot = derivedFace(normal, kDerivedLooks[1]);
    const FaceStyle pressed = derivedFace(normal, kDerivedLooks[2]);
    const FaceStyle disabled = derivedFace(normal, kDerivedLooks[3]);
    EXPECT_GT(sum(hot.backColour()), sum(normal.backColour()));
    EXPECT_LT(sum(pressed.backColour()), sum(normal.backColour()));
    EXPECT_LT(spread(disabled.backColour()), spread(normal.backColour()) / 2);
    EXPECT_EQ(spread(disabled.textColour()), 0);
    EXPECT_EQ(hot.textColour(), normal.textColour());
    EXPECT_EQ(pressed.captionShift(), 1);
    EXPECT_EQ(hot.captionShift() + disabled.captionShift(), 0);
    for (const FaceStyle* face : {&hot, &pressed, &disabled}) {
        EXPECT_EQ(face->caption(), normal.caption());
        EXPECT_EQ(face->border(), normal.border());
        EXPECT_EQ(face->gradientMode(), normal.gradientMode());
        EXPECT_EQ(face->font(), normal.font());
    }
}

// A light caption on a face that hot lightens, or a dark one on a face that pressed darkens,
// would drop below readable: the change stops short there. Where the caption gains, or is
// not readable in the normal state either, the table's amount is taken whole.
TEST(DerivedLooks, ACaptionReadableInTheNormalStateStaysReadable) {
    struct Case {
        Colour caption, back;
        ButtonState state;
        bool whole;  // the table's amount is taken in full
    };
    const Case cases[] = {
        {0xFFFFFF, 0x757575, ButtonState::Hot, false},
        {0x000000, 0x767676, ButtonState::Pressed, false},
        {0x000000, 0x767676, ButtonState::Hot, true},
        {0xFFFFFF, 0x757575, ButtonState::Pressed, true},
        {0xFFFFFF, 0x909090, ButtonState::Hot, true},  // 3.3:1 already: no promise to keep
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.caption << " on " << c.back << " state " << indexOf(c.state));
        FaceStyle normal;
        normal.setTextColour(c.caption);
        normal.setBackColour(c.back);
        const DerivedLook& look = kDerivedLooks[indexOf(c.state)];
        const FaceStyle face = derivedFace(normal, look);
        const double before = worstCaptionContrast(normal);
        if (before >= kAARatio) {
            EXPECT_GE(worstCaptionContrast(face), kAARatio);
        }
        EXPECT_EQ(face.backColour() == derivedColour(c.back, look), c.whole);
        EXPECT_NE(face.backColour(), c.back);
    }
}

// The accessibility check, on the drawn cells, passes hot and pressed wherever it passes the
// normal state, also on the faces the table's whole amounts would have taken below AA.
TEST(DerivedLooks, TheDerivedStatesPassTheCheckWhereTheNormalOneDoes) {
    for (const auto& [caption, back] : {std::pair<Colour, Colour>{0xFFFFFF, 0x757575},
                                        {0x000000, 0x767676},
                                        {0x1E1E1E, 0xF0F0F0},
                                        {0xFFFFFF, 0x8B0000}}) {
        SCOPED_TRACE(testing::Message() << std::hex << caption << " on " << back);
        Design design = initialDesign();
        design.width = 120;
        design.height = 40;
        StateDesign& normal = design.states[indexOf(ButtonState::Normal)];
        normal.face.setCaption("确定按钮");
        normal.face.setBackColour(back);
        normal.face.setTextColour(caption);
        ASSERT_TRUE(checkDesign(design).states[0].passes());
        deriveFromNormal(design);
        const DesignCheck check = checkDesign(design);
        EXPECT_TRUE(check.states[indexOf(ButtonState::Hot)].passes());
        EXPECT_TRUE(check.states[indexOf(ButtonState::Pressed)].passes());
    }
}

// The default-colour marker means the desktop's colour, or a colour left out of a gradient:
// no look changes what it stands for.
TEST(DerivedLooks, TheDefaultColourMarkerStaysItself) {
    FaceStyle normal;
    normal.setBackColour(NoColour);
    normal.setGradientColour2(NoColour);
    normal.setFrameColour1(NoColour);
    for (const DerivedLook& look : kDerivedLooks) {
        const FaceStyle face = derivedFace(normal, look);
        EXPECT_EQ(face.backColour(), NoColour);
        EXPECT_EQ(face.gradientColour2(), NoColour);
        EXPECT_EQ(face.frameColour1(), NoColour);
    }
}

}  // namespace
}  // namespace brontel
