/*
 * Builds the starting design and gives the meaning of optional fields left empty: given export
 * options come before the design's own, the corner region defaults to the design's size, and the
 * desktop colours default.
 */
#include "design/design.h"

namespace brontel {

Design initialDesign() {
    Design design;
    for (ButtonState state : kButtonStates) {
        design.states[indexOf(state)].face = initialFaceStyle(state);
    }
    return design;
}

ExportOptions exportOptionsFor(const Design& design, const std::optional<ExportOptions>& given) {
    if (given) return *given;
    return design.exportOptions.value_or(ExportOptions{});
}

RegionSize cornerRegionOf(const Design& design) {
    return design.cornerRegion.value_or(RegionSize{design.width, design.height});
}

DesktopTheme desktopThemeOf(const Design& design) {
    return withDesktopColours(DesktopTheme{}, design.desktopColours.value_or(DesktopColours{}));
}

}  // namespace brontel
