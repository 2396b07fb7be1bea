#pragma once

#include <array>
#include <string_view>

#include "model/colour.h"
#include "render/desktop_theme.h"

namespace brontel {

// The desktop's 3-D colours a face is drawn with: its default background and the edges of
// borders 1 to 5. The window draws with the live desktop's; a design records them, so that
// brontel-render draws the same pixels anywhere.
struct DesktopColours {
    Colour buttonFace = DesktopTheme{}.face;
    Colour highlight = DesktopTheme{}.highlight;
    Colour light = DesktopTheme{}.light;
    Colour shadow = DesktopTheme{}.shadow;
    Colour darkShadow = DesktopTheme{}.darkShadow;
    Colour windowFrame = DesktopTheme{}.windowFrame;

    bool operator==(const DesktopColours&) const = default;
};

// The colours as a design file names them, in file order.
struct DesktopColourField {
    std::string_view name;
    Colour DesktopColours::*member;
};
inline constexpr std::array<DesktopColourField, 6> kDesktopColourFields{{
    {"buttonFace", &DesktopColours::buttonFace},
    {"highlight", &DesktopColours::highlight},
    {"light", &DesktopColours::light},
    {"shadow", &DesktopColours::shadow},
    {"darkShadow", &DesktopColours::darkShadow},
    {"windowFrame", &DesktopColours::windowFrame},
}};

DesktopColours desktopColoursOf(const DesktopTheme& theme);
// The theme with these colours; its font, dpi and pixel ratio stay.
DesktopTheme withDesktopColours(DesktopTheme theme, const DesktopColours& colours);

}  // namespace brontel
