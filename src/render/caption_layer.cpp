#include "render/caption_layer.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QPainter>
#include <QString>
#include <QTransform>
#include <mutex>
#include <new>

#include "render/caption_font.h"
#include "render/caption_part.h"
#include "render/surface.h"

namespace brontel {
namespace {

constexpr Colour kEffectLight = 0xFFFFFF;
constexpr Colour kEffectDark = 0x000000;

// The desktop takes a text colour's low 24 bits, so NoColour writes black.
QColor textQColor(Colour colour) {
    return QColor::fromRgb(surfacePixel(colour));
}

int horizontalFlag(int hAlign) {
    if (hAlign == 1) return Qt::AlignHCenter;
    return hAlign == 2 ? Qt::AlignRight : Qt::AlignLeft;
}

int verticalFlag(int vAlign) {
    if (vAlign == 1) return Qt::AlignVCenter;
    return vAlign == 2 ? Qt::AlignBottom : Qt::AlignTop;
}

// Qt's flags for the caption's layout: mnemonic ampersands, no cut at the text rectangle,
// tabs not expanded, and `vAlign` only for single-line captions (wrapped lines stack from
// the top).
int captionFlags(const FaceStyle& style) {
    int flags = Qt::TextShowMnemonic | Qt::TextDontClip | horizontalFlag(style.hAlign());
    if (style.wordWrap() == 1) return flags | Qt::TextWordWrap | Qt::AlignTop;
    return flags | Qt::TextSingleLine | verticalFlag(style.vAlign());
}

// The caption as it is laid out: single-line captions lose their line breaks; wrapped
// captions break once per CR LF pair, or at a lone CR or LF.
QString captionLayoutText(const FaceStyle& style) {
    QString text = QString::fromStdString(style.caption());
    if (style.wordWrap() != 1) {
        text.remove(QLatin1Char('\r'));
        text.remove(QLatin1Char('\n'));
        return text;
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

struct CaptionPass {
    QString text;
    int flags;
    QRectF rect;
    QPointF turnAbout;  // where the level text starts, from rect's corner; unused when not turned
    qreal degrees;      // counter-clockwise, as the font's escapement counts
};

// How a pass laid out in `rect` is turned: about where its level text starts.
QTransform turnOf(const CaptionPass& pass, const QRectF& rect) {
    QTransform turn;
    if (pass.degrees == 0) return turn;
    const QPointF pivot = pass.turnAbout + rect.topLeft();
    turn.translate(pivot.x(), pivot.y());
    turn.rotate(-pass.degrees);
    turn.translate(-pivot.x(), -pivot.y());
    return turn;
}

void drawLayer(QPainter& painter, const CaptionPass& pass, const QRectF& rect, Colour colour) {
    painter.save();
    painter.setTransform(turnOf(pass, rect), true);
    painter.setPen(textQColor(colour));
    painter.drawText(rect, pass.flags, pass.text);
    painter.restore();
}

// A turned caption is laid out as if level and turned about the top-left corner of the
// level text, so it starts where the level caption would start: a piece of a long line turns
// about where the whole line starts.
QPointF turnOrigin(QPainter& painter, const CaptionPass& pass, const CaptionPart& part) {
    const QRectF level = painter.boundingRect(pass.rect, pass.flags, pass.text);
    const QPointF start(part.lineStart.value_or(level.left()), level.top());
    return start - pass.rect.topLeft();
}

CaptionPass captionPass(QPainter& painter, const FaceStyle& style, const SystemFont& font,
                        const QRect& textRect, const QRect& clip) {
    const QString text = captionLayoutText(style);
    const qreal degrees = font.escapement / 10.0;
    const int shift = style.captionShift();
    const CaptionPart part = visibleCaptionPart({text, captionFlags(style), painter.font(),
                                                 textRect.translated(shift, shift), clip, degrees});
    CaptionPass pass{part.text, part.flags, part.rect, {}, degrees};
    if (pass.degrees != 0) pass.turnAbout = turnOrigin(painter, pass, part);
    return pass;
}

// The installed family Qt must draw `family` in: the family itself or its first installed
// substitute; empty when none is installed under that very name (a font the system lacks,
// or one asked for by a translated name), which is not checked. Asking the font database
// costs a font configuration lookup, so each family is looked up once.
QString familyToDrawIn(const QString& family) {
    static std::mutex mutex;
    static QHash<QString, QString> known;
    const std::lock_guard lock(mutex);
    if (const auto found = known.constFind(family); found != known.cend()) return *found;
    static const QStringList installed = QFontDatabase::families();
    QString result;
    for (const QString& candidate : QStringList{family} + QFont::substitutes(family)) {
        if (!QFontDatabase::hasFamily(candidate)) continue;
        if (installed.contains(candidate, Qt::CaseInsensitive)) result = candidate;
        break;
    }
    known.insert(family, result);
    return result;
}

// Whether Qt draws the caption in the font asked for: a font the system has that could not be
// loaded (its file could not be mapped, for want of memory) is silently replaced by another.
bool fontLoaded(const QFont& font) {
    const QString family = familyToDrawIn(font.family());
    return family.isEmpty() || QFontInfo(font).family().compare(family, Qt::CaseInsensitive) == 0;
}

// Where the main layer goes: embossed text stands one design pixel right of and below its
// white copy, `pixelRatio` device pixels.
QRectF mainLayerRect(const CaptionPass& pass, int effect, int pixelRatio) {
    if (static_cast<TextEffect>(effect) != TextEffect::Embossed) return pass.rect;
    return pass.rect.translated(pixelRatio, pixelRatio);
}

// Draws the white or black copy of the caption. The offsets are design pixels, `pixelRatio`
// device pixels each.
void drawEffectLayer(QPainter& painter, const CaptionPass& pass, int effect, int pixelRatio) {
    const QRectF& textRect = pass.rect;
    const int one = pixelRatio, two = 2 * pixelRatio;
    switch (static_cast<TextEffect>(effect)) {
        case TextEffect::Engraved:
            drawLayer(painter, pass, textRect.translated(one, one), kEffectLight);
            break;
        case TextEffect::Embossed:
            drawLayer(painter, pass, textRect, kEffectLight);
            break;
        case TextEffect::Shadow:
            drawLayer(painter, pass, textRect.translated(two, two), kEffectDark);
            break;
        case TextEffect::Plain:
            break;
    }
}

// Readies a painter for the caption: its font, no anti-aliasing, cut to `clip`. False when it
// cannot paint or the font could not be loaded.
bool prepare(QPainter& painter, const QFont& font, const QRect& clip) {
    if (!painter.isActive()) return false;
    painter.setClipRect(clip);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    return fontLoaded(painter.font());
}

}  // namespace

bool drawCaption(QImage& surface, const FaceStyle& style, const QRect& textRect, const QRect& clip,
                 const DesktopTheme& theme) {
    if (style.caption().empty()) return true;
    try {
        const SystemFont font = captionSystemFont(style.font(), theme);
        QPainter painter(&surface);
        if (!prepare(painter, toQFont(font, theme), clip)) return false;
        const CaptionPass pass = captionPass(painter, style, font, textRect, clip);
        drawEffectLayer(painter, pass, style.textEffect(), theme.pixelRatio);
        drawLayer(painter, pass, mainLayerRect(pass, style.textEffect(), theme.pixelRatio),
                  style.textColour());
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

CaptionInk captionInk(const FaceStyle& style, const QRect& textRect, const QRect& clip,
                      const DesktopTheme& theme) {
    if (style.caption().empty() || clip.isEmpty()) return {};
    try {
        const SystemFont font = captionSystemFont(style.font(), theme);
        const QFont qfont = toQFont(font, theme);
        // A byte a pixel over the clip; drawing the main layer also gives its layout box.
        QImage surface(clip.size(), QImage::Format_Alpha8);
        if (surface.isNull()) return {};
        surface.fill(0);
        QPainter painter(&surface);
        painter.translate(-clip.topLeft());
        if (!prepare(painter, qfont, clip)) return {};
        const CaptionPass pass = captionPass(painter, style, font, textRect, clip);
        const QRectF mainRect = mainLayerRect(pass, style.textEffect(), theme.pixelRatio);
        const QTransform turn = turnOf(pass, mainRect);
        QRectF level;
        painter.setTransform(turn, true);
        painter.setPen(Qt::black);
        painter.drawText(mainRect, pass.flags, pass.text, &level);
        painter.end();
        const QRect box = turn.mapRect(level).toAlignedRect();
        const int reach = qfont.pixelSize();
        const QRect area = box.adjusted(-reach, -reach, reach, reach) & clip;
        CaptionInk ink{{}, {}, box, reach};
        if (area.isEmpty()) return ink;
        ink.image = surface.copy(area.translated(-clip.topLeft()));
        ink.origin = area.topLeft();
        return ink;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace brontel
