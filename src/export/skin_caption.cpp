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

// The family as a quoted style sheet string. The name comes from the design file, so the
// characters that could end the string or the rule, escapes and control characters are
// left out rather than trusted to either sheet's escaping.
QString quotedFamily(const QString& family) {
    QString safe;
    for (QChar c : family) {
        if (c.category() == QChar::Other_Control || QStringLiteral("\\\"';{}<>").contains(c)) {
            continue;
        }
        safe.append(c);
    }
    return '"' + safe + '"';
}

QString cssFontDeclarations(const QFont& font) {
    QStringList decoration;
    if (font.underline()) decoration.append("underline");
    if (font.strikeOut()) decoration.append("line-through");
    if (decoration.isEmpty()) decoration.append("none");
    return QStringLiteral(
               "font-family: %1; font-size: %2px; font-weight: %3; font-style: %4; "
               "text-decoration: %5;")
        .arg(quotedFamily(font.family()))
        .arg(font.pixelSize())
        .arg(font.weight())
        .arg(font.italic() ? "italic" : "normal")
        .arg(decoration.join(' '));
}

}  // namespace brontel
