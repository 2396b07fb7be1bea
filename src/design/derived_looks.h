#pragma once

#include "model/button_state.h"
#include "model/colour.h"
#include "model/face_style.h"

namespace brontel {

// How "由正常状态生成" draws the other states from the normal one. Amounts are percentages
// of the way from a colour to white, to black, to its own grey, or to mid grey.
struct DerivedLook {
    int lighter = 0;        // the face's colours toward white
    int darker = 0;         // the face's colours toward black
    int desaturated = 0;    // the face's colours toward their grey
    int faded = 0;          // the face's colours toward white, once desaturated
    int captionGreyed = 0;  // the caption's colour, made grey, toward mid grey
    int captionShift = 0;   // pixels the caption sinks down and to the right
};

// Hot a little lighter; pressed a little darker, its caption sunk by a pixel; disabled without
// colour, washed out, its caption grey. The normal look is kept.
inline constexpr PerState<DerivedLook> kDerivedLooks{{
    {},
    {.lighter = 15},
    {.darker = 15, .captionShift = 1},
    {.desaturated = 80, .faded = 40, .captionGreyed = 50},
}};

// The colour moved the share of the way to `target`, each channel rounded to the nearest.
Colour mixedToward(Colour colour, Colour target, int percent);
// The colour's grey, of the same brightness (Rec. 601 weights).
Colour greyOf(Colour colour);

// The colour as the look takes it; the default-colour marker stays what it is.
Colour derivedColour(Colour colour, const DerivedLook& look);
Colour derivedCaptionColour(Colour colour, const DerivedLook& look);

// The lowest contrast ratio (WCAG, as reported) between the caption's colour and the back
// colour, and the gradient colours when a gradient is on; infinite when none of them is a
// colour of its own.
double worstCaptionContrast(const FaceStyle& face);

// The normal face with its colours taken as the look says: back colour, gradient and frame
// colours, and the caption's colour, and its caption moved as the look says. Everything else
// stays as the normal face has it. When the
// normal caption reaches AA for text of any size (kAARatio), lighter or darker stops short
// where it would no longer.
FaceStyle derivedFace(const FaceStyle& normal, const DerivedLook& look);

}  // namespace brontel
