#pragma once

#include <optional>

#include "model/button_state.h"
#include "model/checked_look.h"
#include "model/face_style.h"
#include "model/focus_ring.h"

namespace brontel {

// What a skin needs to know of a button beyond its images: its size, its corners and the
// four faces' styles, from which the stretch rule and the caption's look are read; its
// focus ring, which adds a fifth image, and the look a checked button wears.
struct ButtonLook {
    int width = 0;
    int height = 0;
    int cornerDiameter = 0;
    PerState<FaceStyle> faces;
    // False when the corners were applied at another size and the faces keep that region.
    bool cornersAtOwnSize = true;
    std::optional<FocusRing> focusRing{};
    CheckedLook checkedLook = CheckedLook::Pressed;
};

}  // namespace brontel
