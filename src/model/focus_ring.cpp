/*
 * Checks a focus ring against its ranges and scales it by multiplying width and inset while
 * keeping colour and style; factor 2 turns the default 2 and 2 into 4 and 4.
 */
#include "model/focus_ring.h"

namespace brontel {

bool isValidFocusRing(const FocusRing& ring) {
    return ring.colour != NoColour && ring.width >= kMinFocusRingWidth &&
           ring.width <= kMaxFocusRingWidth && ring.inset >= kMinFocusRingInset &&
           ring.inset <= kMaxFocusRingInset;
}

FocusRing scaledFocusRing(const FocusRing& ring, int factor) {
    FocusRing result = ring;
    result.width = ring.width * factor;
    result.inset = ring.inset * factor;
    return result;
}

}  // namespace brontel
