#pragma once

#include "model/button_state.h"
#include "model/face_style.h"

namespace brontel {

// What a skin needs to know of a button beyond its images: its size, its corners and the
// four faces' styles, from which the stretch rule and the caption's look are read.
struct ButtonLook {
    int width = 0;
    int height = 0;
    int cornerDiameter = 0;
    PerState<FaceStyle> faces;
    // False when the corners were applied at another size and the faces keep that region.
    bool cornersAtOwnSize = true;
};

}  // namespace brontel
