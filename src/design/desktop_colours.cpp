/*
 * Copies the six desktop 3-D colours between a DesktopTheme and a DesktopColours record, field for
 * field, in both directions.
 */
#include "design/desktop_colours.h"

namespace brontel {

// The braced list follows DesktopColours' member order, so theme.face fills buttonFace.
DesktopColours desktopColoursOf(const DesktopTheme& theme) {
    return {theme.face,   theme.highlight,  theme.light,
            theme.shadow, theme.darkShadow, theme.windowFrame};
}

DesktopTheme withDesktopColours(DesktopTheme theme, const DesktopColours& colours) {
    theme.face = colours.buttonFace;
    theme.highlight = colours.highlight;
    theme.light = colours.light;
    theme.shadow = colours.shadow;
    theme.darkShadow = colours.darkShadow;
    theme.windowFrame = colours.windowFrame;
    return theme;
}

}  // namespace brontel
