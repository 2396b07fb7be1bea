/*
 * Derives a state's face from the normal face by moving its colours toward white, black, their own
 * grey or mid grey. derivedColour applies its steps in a fixed order, and colouredFace applies it
 * to every colour of the face. derivedFace then retries with smaller lighter and darker amounts
 * until the caption's contrast holds, so the derivation never turns a readable caption unreadable.
 */
#include "design/derived_looks.h"

#include <algorithm>
#include <limits>

#include "model/contrast_ratio.h"

namespace brontel {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;
constexpr Colour kMidGrey = 0x808080;

// Rounded to the nearest, halves up; the mix of two channels is never negative.
int mixedChannel(int from, int to, int percent) {
    // Integer arithmetic with +50 rounds halves up: 200 toward 255 at 15 percent gives (20000 +
    // 825 + 50) / 100 = 208.
    return (from * 100 + (to - from) * percent + 50) / 100;
}

FaceStyle colouredFace(const FaceStyle& normal, const DerivedLook& look) {
    FaceStyle face = normal;
    face.setBackColour(derivedColour(normal.backColour(), look));
    face.setGradientColour1(derivedColour(normal.gradientColour1(), look));
    face.setGradientColour2(derivedColour(normal.gradientColour2(), look));
    face.setGradientColour3(derivedColour(normal.gradientColour3(), look));
    face.setFrameColour1(derivedColour(normal.frameColour1(), look));
    face.setFrameColour2(derivedColour(normal.frameColour2(), look));
    face.setFrameColour3(derivedColour(normal.frameColour3(), look));
    face.setTextColour(derivedCaptionColour(normal.textColour(), look));
    face.setCaptionShift(normal.captionShift() + look.captionShift);
    return face;
}

}  // namespace

Colour mixedToward(Colour colour, Colour target, int percent) {
    return rgb(mixedChannel(redOf(colour), redOf(target), percent),
               mixedChannel(greenOf(colour), greenOf(target), percent),
               mixedChannel(blueOf(colour), blueOf(target), percent));
}

Colour greyOf(Colour colour) {
    // The weights add to 1000 and the +500 rounds: pure red gives (299 * 255 + 500) / 1000 = 76.
    const int grey =
        (299 * redOf(colour) + 587 * greenOf(colour) + 114 * blueOf(colour) + 500) / 1000;
    return rgb(grey, grey, grey);
}

Colour derivedColour(Colour colour, const DerivedLook& look) {
    if (colour == NoColour) return colour;
    colour = mixedToward(colour, kWhite, look.lighter);
    colour = mixedToward(colour, kBlack, look.darker);
    // Desaturation uses the grey of the colour after lightening and darkening, and fading comes
    // after it.
    colour = mixedToward(colour, greyOf(colour), look.desaturated);
    return mixedToward(colour, kWhite, look.faded);
}

Colour derivedCaptionColour(Colour colour, const DerivedLook& look) {
    // A look with no caption greying leaves the caption's colour as it is, even when it is not
    // grey.
    if (colour == NoColour || look.captionGreyed == 0) return colour;
    return mixedToward(greyOf(colour), kMidGrey, look.captionGreyed);
}

double worstCaptionContrast(const FaceStyle& face) {
    double worst = std::numeric_limits<double>::infinity();
    const auto take = [&](Colour colour) {
        if (colour != NoColour)
            worst = std::min(worst, reportedRatio(contrastRatio(face.textColour(), colour)));
    };
    // With no caption colour of its own, nothing is compared and the result stays infinite.
    if (face.textColour() == NoColour) return worst;
    take(face.backColour());
    // Gradient colours count only when the gradient mode is not 0.
    if (face.gradientMode() == 0) return worst;
    take(face.gradientColour1());
    take(face.gradientColour2());
    take(face.gradientColour3());
    return worst;
}

FaceStyle derivedFace(const FaceStyle& normal, const DerivedLook& look) {
    // Only a normal caption that already reaches AA is protected; an unreadable one gets the look
    // as asked.
    const bool readable = worstCaptionContrast(normal) >= kAARatio;
    DerivedLook tried = look;
    for (;;) {
        FaceStyle face = colouredFace(normal, tried);
        if (!readable || (tried.lighter == 0 && tried.darker == 0) ||
            worstCaptionContrast(face) >= kAARatio) {
            return face;
        }
        // Each pass takes one percentage point off both amounts, so the loop ends at the latest
        // when both reach zero. Desaturation, fading and caption greying are never reduced.
        tried.lighter = std::max(tried.lighter - 1, 0);
        tried.darker = std::max(tried.darker - 1, 0);
    }
}

}  // namespace brontel
