#pragma once

#include "model/colour.h"

namespace brontel {

// How the ring's pixels are laid along it: a continuous band, or squares as wide as the
// band, one on and one off.
enum class FocusRingStyle { Solid, Dotted };

// The ranges a ring may take, in design pixels: thin enough to stay inside a small button,
// thick enough to be seen.
inline constexpr int kMinFocusRingWidth = 1;
inline constexpr int kMaxFocusRingWidth = 4;
inline constexpr int kMinFocusRingInset = 0;
inline constexpr int kMaxFocusRingInset = 8;

// The ring a button shows while it has keyboard focus, drawn over its normal face: a band
// `width` pixels wide whose outer edge lies `inset` pixels inside the face's edge, following
// the rounded corners. Sizes are design pixels and grow with the export's scale.
struct FocusRing {
    Colour colour = 0xCC5F00;  // a strong blue, #005FCC, seen on light and mid faces
    int width = 2;
    int inset = 2;
    FocusRingStyle style = FocusRingStyle::Solid;

    bool operator==(const FocusRing&) const = default;
};

// Whether every field lies in its range and the colour is a colour (not NoColour).
bool isValidFocusRing(const FocusRing& ring);

// The ring at `factor` times its size, for a design drawn at that scale.
FocusRing scaledFocusRing(const FocusRing& ring, int factor);

}  // namespace brontel
