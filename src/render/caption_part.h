#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <optional>

namespace brontel {

// Captions up to this many characters are laid out whole. A caption may be far longer (the
// caption editor takes any length), but a face shows at most 270 x 220 pixels times the
// scale: a longer caption is laid out from the part that can reach the face.
inline constexpr qsizetype kWholeCaptionLength = 8192;
// The most characters of a caption ever laid out, however they are placed: a line of
// characters that take no room (combining marks) or one word longer than any line could
// otherwise hold them all.
inline constexpr qsizetype kMostCaptionLength = 65536;

// Where a caption is laid out: its layout text, Qt's layout flags for it, the font, the text
// rectangle, the clip that cuts it and the angle it is turned by (counter-clockwise degrees).
struct CaptionLayout {
    const QString& text;
    int flags;
    const QFont& font;
    QRect textRect;
    QRect clip;
    qreal degrees = 0;
};

// The part of a caption laid out in place of the whole: `text` laid out with `flags` in
// `rect` draws every pixel of the whole caption that the clip lets show. `lineStart`, set
// when the part is a piece of one line, is where the whole line starts (surface x), which a
// turned caption turns about.
struct CaptionPart {
    QString text;
    int flags = 0;
    QRectF rect;
    std::optional<qreal> lineStart;
};

// The whole caption for one up to kWholeCaptionLength characters; for a longer one, the
// characters whose place in the layout can reach the clip, found from each character's
// advance: on one line those within the clip's reach of where the alignment puts the line,
// when wrapped the lines down to the clip's reach (and at most kMostCaptionLength
// characters either way).
CaptionPart visibleCaptionPart(const CaptionLayout& layout);

}  // namespace brontel
