#include "export/skin_stretch.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "render/gradient_mode.h"

namespace brontel {
namespace {

ButtonLook plainLook() {
    ButtonLook look{120, 40, 14, {}};
    for (FaceStyle& face : look.faces) face.setCaption("OK");
    return look;
}

TEST(SkinStretch, SlicesReachPastTheCornersAndTheWidestBorder) {
    ButtonLook look = plainLook();
    EXPECT_EQ(skinStretchOf(look, SkinKit::Qss).slice, 8);  // radius 7 and its edge pixel
    look.faces[2].setBorder(border::GradientFrame);
    look.faces[2].setFrameWidth(9);
    EXPECT_EQ(skinStretchOf(look, SkinKit::Qss).slice, 9);
    look.faces[3].setBorder(border::PictureFrame);  // a desktop edge of 5 around the frame
    look.faces[3].setFrameWidth(30);                // unused without the gradient frame
    EXPECT_EQ(skinStretchOf(look, SkinKit::Css).slice, 9);
    look.cornerDiameter = 0;
    EXPECT_EQ(skinStretchOf(look, SkinKit::Qss).slice, 9);
}

TEST(SkinStretch, EachReasonKeepsTheCaptionInTheImages) {
    struct Case {
        const char* reason;
        std::function<void(ButtonLook&)> change;
        bool qtOnly;
    };
    const Case cases[] = {
        {"background picture",
         [](ButtonLook& l) {
             l.faces[1].setPicture({1, 2, 3});
         },
         false},
        {"diagonally",
         [](ButtonLook& l) { l.faces[3].setGradientMode(gradient::BottomLeftToTopRight); }, false},
        {"nothing to stretch", [](ButtonLook& l) { l.height = 16; }, false},
        {"applied at another size", [](ButtonLook& l) { l.cornersAtOwnSize = false; }, false},
        {"captions differ", [](ButtonLook& l) { l.faces[2].setCaption("Go"); }, false},
        {"text effect", [](ButtonLook& l) { l.faces[0].setTextEffect(2); }, true},
        {"wraps", [](ButtonLook& l) { l.faces[1].setWordWrap(1); }, true},
        {"centred vertically", [](ButtonLook& l) { l.faces[3].setVAlign(0); }, false},
    };
    for (const Case& c : cases) {
        ButtonLook look = plainLook();
        c.change(look);
        const SkinStretch qt = skinStretchOf(look, SkinKit::Qss);
        EXPECT_FALSE(qt.stretches) << c.reason;
        EXPECT_EQ(qt.slice, 0);
        ASSERT_EQ(qt.reasons.size(), 1) << c.reason;
        EXPECT_TRUE(qt.reasons[0].contains(c.reason)) << qt.reasons[0].toStdString();
        EXPECT_EQ(skinStretchOf(look, SkinKit::Css).stretches, c.qtOnly) << c.reason;
    }
    ButtonLook oneAxis = plainLook();
    oneAxis.faces[0].setGradientMode(gradient::TopToBottom);
    oneAxis.faces[1].setGradientMode(gradient::RightToLeft);
    EXPECT_TRUE(skinStretchOf(oneAxis, SkinKit::Qss).stretches);
}

// The corner and frame fields take any number; the largest leave nothing to stretch.
TEST(SkinStretch, TheLargestCornersAndFrameLeaveNothingToStretch) {
    const std::function<void(ButtonLook&)> changes[] = {
        [](ButtonLook& l) { l.cornerDiameter = std::numeric_limits<int>::max(); },
        [](ButtonLook& l) {
            l.faces[1].setBorder(border::GradientFrame);
            l.faces[1].setFrameWidth(std::numeric_limits<int>::max());
        },
    };
    for (const auto& change : changes) {
        ButtonLook look = plainLook();
        change(look);
        for (SkinKit kit : {SkinKit::Qss, SkinKit::Css}) {
            const SkinStretch stretch = skinStretchOf(look, kit);
            EXPECT_FALSE(stretch.stretches);
            EXPECT_EQ(stretch.reasons,
                      QStringList{"the corners and frame leave nothing to stretch"});
        }
    }
}

}  // namespace
}  // namespace brontel
