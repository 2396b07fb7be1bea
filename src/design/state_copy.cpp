/*
 * Copies the settings of one button state onto the other states, either whole, only colours and
 * gradient, or only caption style, and derives the other states from the normal one. Colours and
 * caption style are copied field by field through FaceStyle's setters, so the target keeps
 * everything else, such as its picture and frame width.
 */
#include "design/state_copy.h"

#include "design/derived_looks.h"

namespace brontel {
namespace {

void copyColours(const StateDesign& from, StateDesign& to) {
    const FaceStyle& f = from.face;
    FaceStyle& t = to.face;
    t.setBackColour(f.backColour());
    t.setGradientMode(f.gradientMode());
    t.setGradientColour1(f.gradientColour1());
    t.setGradientColour2(f.gradientColour2());
    t.setGradientColour3(f.gradientColour3());
    t.setFrameColour1(f.frameColour1());
    t.setFrameColour2(f.frameColour2());
    t.setFrameColour3(f.frameColour3());
    to.canvasColour = from.canvasColour;
}

void copyCaptionStyle(const StateDesign& from, StateDesign& to) {
    to.face.setFont(from.face.font());
    to.face.setTextColour(from.face.textColour());
    to.face.setTextEffect(from.face.textEffect());
    to.window.fontChooser = from.window.fontChooser;
}

}  // namespace

void copyStateSettings(Design& design, ButtonState from, StateSettings which) {
    // A copy of the source state. The loop skips the source, so it is never overwritten.
    const StateDesign source = design.states[indexOf(from)];
    for (ButtonState state : kButtonStates) {
        if (state == from) continue;
        StateDesign& target = design.states[indexOf(state)];
        switch (which) {
            case StateSettings::All:
                target = source;
                break;
            case StateSettings::ColoursAndGradient:
                copyColours(source, target);
                break;
            case StateSettings::CaptionStyle:
                copyCaptionStyle(source, target);
                break;
        }
    }
}

void deriveFromNormal(Design& design) {
    copyStateSettings(design, ButtonState::Normal, StateSettings::All);
    const FaceStyle& normal = design.states[indexOf(ButtonState::Normal)].face;
    // Copying All first gives the three states the normal page's canvas, picture and choosers.
    // Only their faces are then replaced by looks derived from the normal face through
    // kDerivedLooks, indexed by state.
    for (ButtonState state : {ButtonState::Hot, ButtonState::Pressed, ButtonState::Disabled}) {
        design.states[indexOf(state)].face = derivedFace(normal, kDerivedLooks[indexOf(state)]);
    }
}

}  // namespace brontel
