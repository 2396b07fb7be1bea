#include "render/caption_part.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace brontel {
namespace {

// Each character's advance in the font, measured once per character.
class Advances {
public:
    explicit Advances(const QFont& font) : metrics_(font), basic_(0x10000, -1) {}

    qreal of(const QString& text, qsizetype at) {
        const QChar c = text[at];
        if (c.isHighSurrogate() && at + 1 < text.size())
            return metrics_.horizontalAdvance(text.mid(at, 2));
        if (c.isLowSurrogate()) return 0;  // measured with its high half
        qreal& advance = basic_[c.unicode()];
        if (advance < 0) advance = metrics_.horizontalAdvance(c);
        return advance;
    }

private:
    QFontMetricsF metrics_;
    std::vector<qreal> basic_;  // by UTF-16 unit; -1 until measured
};

// Walks a level line character by character: where each starts from the line's start. A
// mnemonic ampersand takes no room, "&&" shows one ampersand.
class LineWalk {
public:
    LineWalk(const QString& text, int flags, Advances& advances)
        : text_(text), mnemonics_((flags & Qt::TextShowMnemonic) != 0), advances_(advances) {}

    bool atEnd() const { return at_ >= text_.size(); }
    qsizetype at() const { return at_; }
    qreal position() const { return position_; }
    // Where the character after the next one starts.
    qreal nextEnd() { return position_ + advanceOfNext(); }
    void step() {
        position_ += advanceOfNext();
        escaped_ = mnemonics_ && text_[at_] == '&' && !escaped_;
        ++at_;
    }

private:
    qreal advanceOfNext() {
        if (mnemonics_ && text_[at_] == '&' && !escaped_) return 0;
        return advances_.of(text_, at_);
    }

    const QString& text_;
    bool mnemonics_;
    Advances& advances_;
    qsizetype at_ = 0;
    qreal position_ = 0;
    bool escaped_ = false;
};

qreal lineWidth(const QString& text, int flags, Advances& advances) {
    LineWalk walk(text, flags, advances);
    while (!walk.atEnd()) walk.step();
    return walk.position();
}

// How far beyond the clip a glyph's ink may reach: overhangs, italics and the effect copies
// drawn a pixel or two aside, at any pixel size.
qreal margin(const QFont& font) {
    return 2.0 * std::max(font.pixelSize(), 1) + 8;
}

qreal alignedStart(int flags, qreal room, qreal width) {
    if (flags & Qt::AlignRight) return room - width;
    if (flags & Qt::AlignHCenter) return (room - width) / 2;
    return 0;
}

// The range along a level line, from where its text starts at `start` (text rectangle
// coordinates), that the clip can show once the line is turned about that start.
std::pair<qreal, qreal> reachAlongLine(const CaptionLayout& layout, QPointF start) {
    const QRectF clip = QRectF(layout.clip).translated(-QPointF(layout.textRect.topLeft()));
    const QTransform back = QTransform().rotate(layout.degrees);
    qreal low = 0, high = 0;
    bool first = true;
    for (const QPointF corner :
         {clip.topLeft(), clip.topRight(), clip.bottomLeft(), clip.bottomRight()}) {
        const qreal along = back.map(corner - start).x();
        low = first ? along : std::min(low, along);
        high = first ? along : std::max(high, along);
        first = false;
    }
    return {low - margin(layout.font), high + margin(layout.font)};
}

CaptionPart wholeCaption(const CaptionLayout& layout) {
    return {layout.text, layout.flags, QRectF(layout.textRect), std::nullopt};
}

// One line: the characters within the clip's reach of where the alignment puts the line,
// laid out from the left at the place the first of them has in the whole line.
CaptionPart singleLinePart(const CaptionLayout& layout) {
    Advances advances(layout.font);
    const QString& text = layout.text;
    const qreal lineStart = alignedStart(layout.flags, layout.textRect.width(),
                                         lineWidth(text, layout.flags, advances));
    const qreal height = QFontMetricsF(layout.font).height();
    const qreal room = layout.textRect.height() - height;
    const qreal top = (layout.flags & Qt::AlignBottom)    ? room
                      : (layout.flags & Qt::AlignVCenter) ? room / 2
                                                          : 0;
    const auto [low, high] = reachAlongLine(layout, QPointF(lineStart, top));
    LineWalk walk(text, layout.flags, advances);
    while (!walk.atEnd() && walk.nextEnd() < low) walk.step();
    qsizetype first = walk.at();
    const qreal firstStart = walk.position();
    while (!walk.atEnd() && walk.position() <= high) walk.step();
    qsizetype end = walk.at();
    // Keep a mnemonic ampersand with its letter and both halves of a surrogate pair.
    if (first > 0 && (text[first - 1] == '&' || text[first].isLowSurrogate())) --first;
    if (end < text.size() && text[end].isLowSurrogate()) ++end;
    if (first == 0 && end == text.size() && text.size() <= kMostCaptionLength)
        return wholeCaption(layout);
    end = std::min(end, first + kMostCaptionLength);
    const int flags = (layout.flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
    const QRectF rect = QRectF(layout.textRect).translated(lineStart + firstStart, 0);
    return {text.mid(first, end - first), flags, rect, layout.textRect.left() + lineStart};
}

// Wrapped lines stack from the top: the text down to the lines the clip can reach, turned
// or not. Lines are broken as greedily as Qt breaks them, but in a room a quarter wider, so
// the text kept always holds Qt's own lines down to that depth.
CaptionPart wrappedPart(const CaptionLayout& layout) {
    Advances advances(layout.font);
    const QString& text = layout.text;
    const QRectF clip = QRectF(layout.clip).translated(-QPointF(layout.textRect.topLeft()));
    const qreal depth = std::hypot(std::max(std::abs(clip.left()), std::abs(clip.right())),
                                   std::max(std::abs(clip.top()), std::abs(clip.bottom()))) +
                        margin(layout.font);
    const qreal lineSpacing = std::max<qreal>(QFontMetricsF(layout.font).lineSpacing(), 1);
    const auto mostLines = static_cast<qsizetype>(std::ceil(depth / lineSpacing)) + 2;
    const qreal room = layout.textRect.width() * 1.25 + margin(layout.font);
    const QString scanned = text.left(kMostCaptionLength);
    LineWalk walk(scanned, layout.flags, advances);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, scanned);
    qsizetype lines = 1, lineFrom = 0, cut = scanned.size();
    qreal lineFromAt = 0;
    for (qsizetype from = 0, to = breaks.toNextBoundary(); to > 0;
         from = to, to = breaks.toNextBoundary()) {
        const qreal fromAt = walk.position();
        while (walk.at() < to) walk.step();
        if (from > lineFrom && walk.position() - lineFromAt > room) {
            lineFromAt = fromAt;
            lineFrom = from;
            ++lines;
        }
        if (lines > mostLines) {
            cut = from;
            break;
        }
        if (scanned[to - 1] == '\n') {
            lineFrom = to;
            lineFromAt = walk.position();
            ++lines;
        }
    }
    if (cut >= text.size()) return wholeCaption(layout);
    return {text.left(cut), layout.flags, QRectF(layout.textRect), std::nullopt};
}

}  // namespace

CaptionPart visibleCaptionPart(const CaptionLayout& layout) {
    if (layout.text.size() <= kWholeCaptionLength) return wholeCaption(layout);
    return (layout.flags & Qt::TextWordWrap) ? wrappedPart(layout) : singleLinePart(layout);
}

}  // namespace brontel
