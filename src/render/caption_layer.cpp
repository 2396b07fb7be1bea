#include "render/caption_layer.h"

#include <QColor>
#include <QPainter>
#include <QString>
#include <QTransform>
#include <optional>

#include "render/caption_font.h"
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
    QPointF turnAbout;  // where the level text starts; unused when not turned
    qreal degrees;      // counter-clockwise, as the font's escapement counts
};

// How a pass laid out in `rect` is turned: about where its level text starts.
QTransform turnOf(const CaptionPass& pass, const QRect& rect) {
    QTransform turn;
    if (pass.degrees == 0) return turn;
    const QPointF pivot = pass.turnAbout + QPointF(rect.topLeft());
    turn.translate(pivot.x(), pivot.y());
    turn.rotate(-pass.degrees);
    turn.translate(-pivot.x(), -pivot.y());
    return turn;
}

void drawLayer(QPainter& painter, const CaptionPass& pass, const QRect& rect, Colour colour) {
    painter.save();
    painter.setTransform(turnOf(pass, rect), true);
    painter.setPen(textQColor(colour));
    painter.drawText(rect, pass.flags, pass.text);
    painter.restore();
}

// A turned caption is laid out as if level and turned about the top-left corner of the
// level text, so it starts where the level caption would start.
QPointF turnOrigin(QPainter& painter, const CaptionPass& pass, const QRect& textRect) {
    const QRectF level = painter.boundingRect(QRectF(textRect), pass.flags, pass.text);
    return level.topLeft() - QPointF(textRect.topLeft());
}

CaptionPass captionPass(QPainter& painter, const FaceStyle& style, const SystemFont& font,
                        const QRect& textRect) {
    CaptionPass pass{captionLayoutText(style), captionFlags(style), {}, font.escapement / 10.0};
    if (pass.degrees != 0) pass.turnAbout = turnOrigin(painter, pass, textRect);
    return pass;
}

// Where the main layer goes: embossed text stands one design pixel right of and below its
// white copy, `pixelRatio` device pixels.
QRect mainLayerRect(int effect, const QRect& textRect, int pixelRatio) {
    if (static_cast<TextEffect>(effect) != TextEffect::Embossed) return textRect;
    return textRect.translated(pixelRatio, pixelRatio);
}

// Draws the white or black copy of the caption, in its own colour unless `colour` says
// otherwise. The offsets are design pixels, `pixelRatio` device pixels each.
void drawEffectLayer(QPainter& painter, const CaptionPass& pass, const QRect& textRect, int effect,
                     int pixelRatio, std::optional<Colour> colour) {
    const int one = pixelRatio, two = 2 * pixelRatio;
    switch (static_cast<TextEffect>(effect)) {
        case TextEffect::Engraved:
            drawLayer(painter, pass, textRect.translated(one, one), colour.value_or(kEffectLight));
            break;
        case TextEffect::Embossed:
            drawLayer(painter, pass, textRect, colour.value_or(kEffectLight));
            break;
        case TextEffect::Shadow:
            drawLayer(painter, pass, textRect.translated(two, two), colour.value_or(kEffectDark));
            break;
        case TextEffect::Plain:
            break;
    }
}

// The box the pass's lines take in `rect`, turned as they are drawn.
QRect layoutBox(QPainter& painter, const CaptionPass& pass, const QRect& rect) {
    const QRectF level = painter.boundingRect(QRectF(rect), pass.flags, pass.text);
    return turnOf(pass, rect).mapRect(level).toAlignedRect();
}

// Readies a painter for the caption: its font, no anti-aliasing, cut to `clip`.
void prepare(QPainter& painter, const QFont& font, const QRect& clip) {
    painter.setClipRect(clip);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
}

// Draws both layers, the effect's in its own colour unless `effectColour` says otherwise.
void drawLayers(QPainter& painter, const CaptionPass& pass, const FaceStyle& style,
                const QRect& textRect, int pixelRatio, std::optional<Colour> effectColour,
                Colour mainColour) {
    drawEffectLayer(painter, pass, textRect, style.textEffect(), pixelRatio, effectColour);
    drawLayer(painter, pass, mainLayerRect(style.textEffect(), textRect, pixelRatio), mainColour);
}

}  // namespace

void drawCaption(QImage& surface, const FaceStyle& style, const QRect& textRect, const QRect& clip,
                 const DesktopTheme& theme) {
    if (style.caption().empty()) return;
    const SystemFont font = captionSystemFont(style.font(), theme);
    QPainter painter(&surface);
    prepare(painter, toQFont(font, theme), clip);
    const CaptionPass pass = captionPass(painter, style, font, textRect);
    drawLayers(painter, pass, style, textRect, theme.pixelRatio, std::nullopt, style.textColour());
}

CaptionInk captionInk(const FaceStyle& style, const QRect& textRect, const QRect& clip,
                      const DesktopTheme& theme) {
    if (style.caption().empty()) return {};
    const SystemFont font = captionSystemFont(style.font(), theme);
    const QFont qfont = toQFont(font, theme);
    CaptionInk ink;
    ink.pixelHeight = qfont.pixelSize();
    QImage probe(1, 1, QImage::Format_RGB32);
    {
        QPainter painter(&probe);
        prepare(painter, qfont, clip);
        const CaptionPass pass = captionPass(painter, style, font, textRect);
        ink.layoutBox =
            layoutBox(painter, pass, mainLayerRect(style.textEffect(), textRect, theme.pixelRatio));
    }
    const int reach = ink.pixelHeight;
    const QRect area = ink.layoutBox.adjusted(-reach, -reach, reach, reach) & clip;
    if (area.isEmpty()) return ink;
    ink.origin = area.topLeft();
    ink.image = QImage(area.size(), QImage::Format_RGB32);
    if (ink.image.isNull()) return ink;
    ink.image.fill(0xFF000000u);
    QPainter painter(&ink.image);
    const QRect shiftedText = textRect.translated(-ink.origin);
    prepare(painter, qfont, clip.translated(-ink.origin));
    const CaptionPass pass = captionPass(painter, style, font, shiftedText);
    drawLayers(painter, pass, style, shiftedText, theme.pixelRatio, colourOfPixel(kEffectInk),
               colourOfPixel(kMainInk));
    return ink;
}

}  // namespace brontel
