#include "render/face_picture.h"

#include "render/picture_layer.h"

namespace brontel {

void paintFacePicture(Face& face, QImage& client, const QRect& interior, const QRect& clip,
                      QRegion& uncovered, Colour background, int pixelRatio) {
    const PictureNeed need{face.style.pictureMode(), interior.size(), pixelRatio, background};
    const ShownPicture* picture =
        face.pictureCache.pictureFor(face.style.picture(), face.style.pictureRevision(), need);
    if (!picture) {
        face.style.setPicture({});
        return;
    }
    drawShownPicture(client, *picture, face.style.pictureMode(), interior, clip, uncovered,
                     background, pixelRatio);
}

}  // namespace brontel
