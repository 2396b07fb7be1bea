/*
 * Paints a face's background picture by asking the face's cache for a picture fitted to this
 * paint, then drawing it; with no picture and no pending decode, the style's picture bytes are
 * cleared.
 */
#include "render/face_picture.h"

#include "render/picture_layer.h"

namespace brontel {

void paintFacePicture(Face& face, QImage& client, const QRect& interior, const QRect& clip,
                      QRegion& uncovered, Colour background, int pixelRatio) {
    // The cache keys what it keeps on this need, so a new interior size or ratio asks for a new
    // fit.
    const PictureNeed need{face.style.pictureMode(), interior.size(), pixelRatio, background};
    const ShownPicture* picture = face.pictureCache.pictureFor(face.style.sharedPicture(),
                                                               face.style.pictureRevision(), need);
    if (!picture) {
        // A picture still being decoded elsewhere is drawn when it comes.
        if (!face.pictureCache.pending()) face.style.setPicture({});
        return;
    }
    drawShownPicture(client, *picture, face.style.pictureMode(), interior, clip, uncovered,
                     background, pixelRatio);
}

}  // namespace brontel
