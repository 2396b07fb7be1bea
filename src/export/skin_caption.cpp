#include "export/skin_caption.h"

#include "render/caption_font.h"
#include "render/desktop_theme.h"

namespace brontel {

QString cssColour(Colour colour) {
    const auto channel = [&](int shift) {
        return QStringLiteral("%1").arg((colour >> shift) & 0xFF, 2, 16, QLatin1Char('0'));
    };
    return '#' + channel(0) + channel(8) + channel(16);
}

SkinCaption skinCaptionOf(const FaceStyle& face) {
    const DesktopTheme theme;
    static const char* const kAlignments[] = {"left", "center", "right"};
    return {toQFont(captionSystemFont(face.font(), theme), theme), cssColour(face.textColour()),
            QString::fromLatin1(kAlignments[face.hAlign()])};
}

QString cssFontDeclarations(const QFont& font) {
    QStringList decoration;
    if (font.underline()) decoration.append("underline");
    if (font.strikeOut()) decoration.append("line-through");
    if (decoration.isEmpty()) decoration.append("none");
    return QStringLiteral(
               "font-family: \"%1\"; font-size: %2px; font-weight: %3; font-style: %4; "
               "text-decoration: %5;")
        .arg(font.family())
        .arg(font.pixelSize())
        .arg(font.weight())
        .arg(font.italic() ? "italic" : "normal")
        .arg(decoration.join(' '));
}

}  // namespace brontel
