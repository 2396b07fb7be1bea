#include "design/design.h"

namespace brontel {

Design initialDesign() {
    Design design;
    for (ButtonState state : kButtonStates) {
        design.states[indexOf(state)].face = initialFaceStyle(state);
    }
    return design;
}

RegionSize cornerRegionOf(const Design& design) {
    return design.cornerRegion.value_or(RegionSize{design.width, design.height});
}

}  // namespace brontel
