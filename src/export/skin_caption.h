#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include "model/colour.h"
#include "model/face_style.h"

namespace brontel {

// A face's caption as a style sheet states it: the font the images would draw it in, at
// scale 1, and its colour and horizontal alignment in the words both Qt and CSS use.
struct SkinCaption {
    QFont font;
    QString colour;     // "#rrggbb"
    QString alignment;  // "left", "center" or "right"
};

SkinCaption skinCaptionOf(const FaceStyle& face);

// "#rrggbb" for a 0x00BBGGRR colour.
QString cssColour(Colour colour);

// The family name quoted for a style sheet, without the characters that could break out of
// the string.
QString quotedFamily(const QString& family);

// The font declarations shared by Qt and CSS sheets: family, pixel size, weight, style and
// decoration, each ending in ";".
QString cssFontDeclarations(const QFont& font);

}  // namespace brontel
