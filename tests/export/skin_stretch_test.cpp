/*
 * Tests skinStretchOf, which decides for a ButtonLook and one SkinKit whether the kit's images can
 * be stretched, how wide a slice it keeps at each edge, and which reasons stop it. Every test
 * starts from plainLook, makes one change and checks the result kit by kit, since some reasons
 * hold only for some kits. The slice is expected to cover both the corner radius and the widest
 * border any face draws, and to drop to 0 whenever stretching is refused.
 */
#include "export/skin_stretch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "render/gradient_mode.h"

namespace brontel {
namespace {

// A 120 by 40 look with corner diameter 14 whose four faces share the caption "OK", so nothing in
// it stops any kit from stretching.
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
    // A gradient frame of 9 is wider than the corner's 8, so the slice follows the frame.
    EXPECT_EQ(skinStretchOf(look, SkinKit::Qss).slice, 9);
    look.faces[3].setBorder(border::PictureFrame);  // a desktop edge of 5 around the frame
    look.faces[3].setFrameWidth(30);                // unused without the gradient frame
    EXPECT_EQ(skinStretchOf(look, SkinKit::Css).slice, 9);
    look.cornerDiameter = 0;
    // With no corners the slice still covers the widest frame, 9, rather than falling to 0.
    EXPECT_EQ(skinStretchOf(look, SkinKit::Qss).slice, 9);
}

// Each reason alone keeps the caption in the images of the kits it names; the kits left
// out still stretch.
TEST(SkinStretch, EachReasonKeepsTheCaptionInTheImages) {
    const std::vector<SkinKit> everyKit{SkinKit::Qss, SkinKit::Css, SkinKit::Gtk, SkinKit::Android,
                                        SkinKit::QtQuick};
    const std::vector<SkinKit> toolkits{SkinKit::Qss, SkinKit::Gtk, SkinKit::Android,
                                        SkinKit::QtQuick};
    // A caption aligned off centre is kept in the images only for these three kits; Qss and Css
    // still stretch with it.
    const std::vector<SkinKit> centring{SkinKit::Gtk, SkinKit::Android, SkinKit::QtQuick};
    struct Case {
        const char* reason;
        std::function<void(ButtonLook&)> change;
        std::vector<SkinKit> kits;
    };
    // Each case changes one field of plainLook; a height of 16 is two slices of 8, which leaves no
    // middle row to stretch.
    const Case cases[] = {
        {"background picture",
         [](ButtonLook& l) {
             l.faces[1].setPicture({1, 2, 3});
         },
         everyKit},
        {"diagonally",
         [](ButtonLook& l) { l.faces[3].setGradientMode(gradient::BottomLeftToTopRight); },
         everyKit},
        {"nothing to stretch", [](ButtonLook& l) { l.height = 16; }, everyKit},
        {"applied at another size", [](ButtonLook& l) { l.cornersAtOwnSize = false; }, everyKit},
        {"captions differ", [](ButtonLook& l) { l.faces[2].setCaption("Go"); }, everyKit},
        {"text effect", [](ButtonLook& l) { l.faces[0].setTextEffect(2); }, toolkits},
        {"wraps", [](ButtonLook& l) { l.faces[1].setWordWrap(1); }, toolkits},
        {"centred vertically", [](ButtonLook& l) { l.faces[3].setVAlign(0); }, everyKit},
        {"is moved", [](ButtonLook& l) { l.faces[2].setCaptionShift(1); }, everyKit},
        {"centred horizontally", [](ButtonLook& l) { l.faces[2].setHAlign(2); }, centring},
    };
    for (const Case& c : cases) {
        ButtonLook look = plainLook();
        c.change(look);
        for (SkinKit kit : everyKit) {
            const SkinStretch stretch = skinStretchOf(look, kit);
            // A kit named by the case must refuse to stretch, report a slice of 0 and give exactly
            // one reason whose English text contains the case's name.
            const bool kept = std::find(c.kits.begin(), c.kits.end(), kit) != c.kits.end();
            EXPECT_EQ(stretch.stretches, !kept) << c.reason << " " << nameOf(kit).toStdString();
            if (!kept) continue;
            EXPECT_EQ(stretch.slice, 0);
            ASSERT_EQ(stretch.reasons.size(), 1) << c.reason;
            const QString text = englishText(stretch.reasons);
            EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
        }
    }
    // Gradients along a single axis, top to bottom or right to left, still stretch in every kit,
    // unlike the diagonal one above.
    ButtonLook oneAxis = plainLook();
    oneAxis.faces[0].setGradientMode(gradient::TopToBottom);
    oneAxis.faces[1].setGradientMode(gradient::RightToLeft);
    for (SkinKit kit : everyKit) EXPECT_TRUE(skinStretchOf(oneAxis, kit).stretches);
}

// The corner and frame fields take any number; the largest leave nothing to stretch.
TEST(SkinStretch, TheLargestCornersAndFrameLeaveNothingToStretch) {
    // The largest int as corner diameter or frame width must end in NothingToStretch as the only
    // reason, for Qss and Css alike.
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
            EXPECT_EQ(stretch.reasons, std::vector{SkinStretch::Reason::NothingToStretch});
        }
    }
}

}  // namespace
}  // namespace brontel
