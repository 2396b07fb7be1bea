#pragma once

#include <QByteArray>
#include <QString>

#include "export/button_look.h"
#include "export/skin_stretch.h"

namespace brontel {

// The state-list drawable a Button takes as its background: android:background=
// "@drawable/brontel_button".
inline constexpr const char* kAndroidSelectorFileName = "drawable/brontel_button.xml";

// Where the nine-patch image of a state drawn at `scale` lies in a resource folder: in the
// density folder Android picks for that factor (1x mdpi, 2x xhdpi, 3x xxhdpi, 4x xxxhdpi),
// named for the drawable it is ("drawable-xhdpi/brontel_button_hot.9.png").
QString androidImageFileName(ButtonState state, int scale);

// The same for the focus image, the normal face with the design's focus ring
// ("drawable-xhdpi/brontel_button_focused.9.png").
QString androidFocusImageFileName(int scale);

// The selector choosing among the images in Android's usual order, the first matching item
// winning: disabled, pressed, checked (in the look the design names for it), focused (when the
// design has a focus ring), hovered, then the rest look. Its comment says how to use it, and
// for a design that cannot stretch why the button should keep the design's size.
QByteArray androidSelector(const ButtonLook& look, const SkinStretch& stretch);

}  // namespace brontel
