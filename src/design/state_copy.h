#pragma once

#include "design/design.h"
#include "model/button_state.h"

namespace brontel {

// What "复制到其他状态" takes from one state to the others.
enum class StateSettings {
    All,                 // the whole page: the face, its canvas, picture and choosers
    ColoursAndGradient,  // back colour, gradient, frame colours and canvas colour
    CaptionStyle,        // the caption's font, colour and effect
};

// Gives the other three states of the design the settings of state `from`.
void copyStateSettings(Design& design, ButtonState from, StateSettings which);

// "由正常状态生成": the other three states take all the normal state's settings, their
// colours drawn from its colours as kDerivedLooks says.
void deriveFromNormal(Design& design);

}  // namespace brontel
