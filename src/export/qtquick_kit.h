#pragma once

#include <QByteArray>
#include <QString>

#include "export/button_look.h"
#include "export/skin_stretch.h"

namespace brontel {

// A minimal program showing the button, whose comment says how to point the Imagine style
// at the folder.
inline constexpr const char* kImagineDemoFileName = "Main.qml";

// The name Qt Quick Controls' Imagine style looks for as a button's background in a state,
// drawn at `scale`: "button-background" and the state's word ("-hovered", "-pressed",
// "-disabled"; none at rest), "@<scale>x" above 1 (Qt takes those on dense screens), then
// ".9.png".
QString imagineImageFileName(ButtonState state, int scale);

// The same for the focus image ("-focused", the normal face with the design's focus ring)
// and the checked look ("-checked", the image of the state the design names for it). The
// style prefers disabled, then pressed, then checked, then focused, then hovered.
QString imagineFocusImageFileName(int scale);
QString imagineCheckedImageFileName(int scale);

// The demonstration: a window with the button, enabled and disabled. A stretching skin
// carries the caption's colours and font, which the style takes from the palette and font;
// otherwise the buttons keep the design's size and show no text of their own.
QByteArray imagineDemo(const ButtonLook& look, const SkinStretch& stretch);

}  // namespace brontel
