#pragma once

#include <QImage>

#include "export/rounded_region.h"
#include "model/focus_ring.h"

namespace brontel {

// Draws the focus ring over a cell of the face whose region is `faceRegion`, laid at the
// cell's top-left corner as composeCell lays it (it may be larger or smaller than the cell;
// only its part on the cell counts). The ring's outer edge is that region drawn `inset`
// pixels in from every side, its corner diameter `2 * inset` smaller, so it follows the
// rounded corners; its inner edge is the same drawn `inset + width` pixels in. A pixel lies
// on the ring when it lies inside the outer edge and not inside the inner one, both by
// RoundedRegion's exact rule. A dotted ring shows squares `width` pixels wide, one on and
// one off, counted from the ring's outer corners so that each side is symmetric.
//
// Ring pixels take the ring's colour and keep their alpha, so a transparent cell keeps its
// smooth corners. The cell must be RGB32 or ARGB32; the ring is drawn as given, already
// scaled to the cell.
void drawFocusRing(QImage& cell, const FocusRing& ring, const RoundedRegion& faceRegion);

}  // namespace brontel
