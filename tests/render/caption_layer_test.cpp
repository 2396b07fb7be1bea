/*
 * Checks drawCaption, which paints a FaceStyle's caption onto a surface within a text rectangle
 * and a clip, and captionInk, which gives the pixels its main layer covers. Every test renders
 * onto a fresh 200x90 surface filled with one background colour and finds what was drawn by
 * comparing with it, so the text colour must differ from the background. Cases cover mnemonics,
 * line ends, alignment, wrapping, clipping, the three effects as shifted layers, the caption
 * shift, turned fonts and very long captions. The last test compares long captions with a layout
 * QPainter draws whole.
 */
#include "render/caption_layer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>

#include "render/caption_font.h"
#include "render/surface.h"
#include "render/surface_ink.h"

namespace brontel {
namespace {

using test::colourBounds;
using test::inkBounds;

// Colours are written 0x00BBGGRR, so kRed is pure red; surfacePixel gives the QRgb each one
// becomes on the surface.
constexpr Colour kBackground = 0xFFA8FF;
constexpr Colour kRed = 0x0000FF;
const QRgb kBackgroundPixel = surfacePixel(kBackground);
const QRgb kRedPixel = surfacePixel(kRed);
const QSize kSurfaceSize{200, 90};

// A red caption aligned left and top, so its ink starts near the text rectangle's top-left corner.
FaceStyle captionStyle(std::string caption) {
    FaceStyle style;
    style.setCaption(std::move(caption));
    style.setTextColour(kRed);
    style.setHAlign(0);
    style.setVAlign(0);
    return style;
}

// Each call paints onto a new surface, so renders of different styles can be compared pixel for
// pixel.
QImage render(const FaceStyle& style, const QRect& textRect, const QRect& clip,
              const DesktopTheme& theme = {}) {
    QImage surface(kSurfaceSize, QImage::Format_RGB32);
    surface.fill(kBackgroundPixel);
    drawCaption(surface, style, textRect, clip, theme);
    return surface;
}

// The clip is the whole surface, so only the surface's own edge cuts the ink.
QImage render(const FaceStyle& style, const QRect& textRect) {
    return render(style, textRect, QRect(QPoint(0, 0), kSurfaceSize));
}

const QRect kTextRect{10, 10, 180, 60};

TEST(CaptionLayer, EmptyCaptionOrEmptyClipLeavesTheSurfaceUntouched) {
    EXPECT_TRUE(inkBounds(render(captionStyle(""), kTextRect), kBackgroundPixel).isEmpty());
    // A default QRect is empty, so nothing may be drawn even though the caption is not.
    const QImage clipped = render(captionStyle("正常按钮文字"), kTextRect, QRect());
    EXPECT_TRUE(inkBounds(clipped, kBackgroundPixel).isEmpty());
}

TEST(CaptionLayer, AmpersandUnderlinesTheFollowingLetterOnly) {
    const QRect letterA = inkBounds(render(captionStyle("A"), kTextRect), kBackgroundPixel);
    const QRect plain = inkBounds(render(captionStyle("AB"), kTextRect), kBackgroundPixel);
    const QImage mnemonic = render(captionStyle("A&B"), kTextRect);

    // Only the ten rows below the plain letters' ink are searched, where an underline falls; it
    // must be one pixel high and begin right of the A.
    const QRect underline =
        inkBounds(mnemonic.copy(0, plain.bottom() + 1, kSurfaceSize.width(), 10), kBackgroundPixel);
    ASSERT_FALSE(underline.isEmpty()) << "no underline below the letters";
    EXPECT_GT(underline.left(), letterA.right());
    EXPECT_EQ(underline.height(), 1);
    // Inside the plain letters' box the mnemonic render equals "AB", so the single & draws nothing
    // there.
    EXPECT_EQ(mnemonic.copy(plain), render(captionStyle("AB"), kTextRect).copy(plain));

    // "&&" stands for one drawn ampersand: the ink is wider, yet nothing lies below the letters.
    const QRect doubled = inkBounds(render(captionStyle("A&&B"), kTextRect), kBackgroundPixel);
    EXPECT_EQ(doubled.bottom(), plain.bottom()) << "'&&' must not underline";
    EXPECT_GT(doubled.width(), plain.width()) << "'&&' draws one ampersand";
}

TEST(CaptionLayer, SingleLineDropsLineBreaks) {
    // LF, CRLF and a leading CR with a trailing LF all vanish from a single line, which must
    // render exactly as "ABCD" at each vAlign.
    for (const auto* caption : {"AB\nCD", "AB\r\nCD", "\rAB\nCD\n"}) {
        FaceStyle style = captionStyle(caption);
        for (int vAlign : {0, 1, 2}) {
            style.setVAlign(vAlign);
            FaceStyle joined = captionStyle("ABCD");
            joined.setVAlign(vAlign);
            EXPECT_EQ(render(style, kTextRect), render(joined, kTextRect))
                << caption << " vAlign " << vAlign;
        }
    }
}

TEST(CaptionLayer, SingleLineFollowsVAlign) {
    FaceStyle style = captionStyle("正常按钮文字");
    QRect ink[3];
    for (int vAlign : {0, 1, 2}) {
        style.setVAlign(vAlign);
        ink[vAlign] = inkBounds(render(style, kTextRect), kBackgroundPixel);
    }
    // Top alignment starts within 3 pixels of the rectangle's top and bottom alignment ends within
    // 3 of its bottom; centre lies midway to within a pixel, and the ink height is the same either
    // way.
    EXPECT_LE(ink[0].top() - kTextRect.top(), 3);
    EXPECT_LE(kTextRect.bottom() - ink[2].bottom(), 3);
    EXPECT_NEAR(ink[1].top() - ink[0].top(), ink[2].top() - ink[1].top(), 1);
    EXPECT_EQ(ink[0].height(), ink[2].height());
}

TEST(CaptionLayer, HAlignPlacesTheLine) {
    FaceStyle style = captionStyle("正常按钮文字");
    QRect ink[3];
    for (int hAlign : {0, 1, 2}) {
        style.setHAlign(hAlign);
        ink[hAlign] = inkBounds(render(style, kTextRect), kBackgroundPixel);
    }
    EXPECT_LE(ink[0].left() - kTextRect.left(), 2);
    EXPECT_LE(kTextRect.right() - ink[2].right(), 2);
    EXPECT_NEAR(ink[1].left() - ink[0].left(), ink[2].left() - ink[1].left(), 1);
}

// With wordWrap 1 the lines start at the top even under vAlign 2, and the render equals the vAlign
// 0 one.
TEST(CaptionLayer, WrappedLinesStackFromTheTopWhateverVAlign) {
    FaceStyle style = captionStyle("AAAA BBBB CCCC DDDD\nEEEE");
    style.setWordWrap(1);
    style.setVAlign(2);
    const QRect narrow{10, 10, 40, 75};
    const QRect ink = inkBounds(render(style, narrow), kBackgroundPixel);
    EXPECT_LE(ink.top() - narrow.top(), 3);
    // Ink taller than four 12-pixel lines shows that a fifth line was drawn.
    EXPECT_GT(ink.height(), 4 * 12) << "five lines expected";
    EXPECT_LE(ink.right(), narrow.right()) << "lines break at words before the right edge";

    const QImage bottom = render(style, narrow);
    style.setVAlign(0);
    EXPECT_EQ(render(style, narrow), bottom);
}

TEST(CaptionLayer, WrappedCaptionsBreakOncePerLineEnd) {
    FaceStyle lineFeed = captionStyle("AAAA\nBBBB");
    lineFeed.setWordWrap(1);
    const QImage expected = render(lineFeed, kTextRect);
    EXPECT_GT(inkBounds(expected, kBackgroundPixel).height(), 12) << "two lines expected";
    // CRLF and a lone CR must each give one break and match the LF render; CRLF is not read as two
    // breaks.
    for (const auto* caption : {"AAAA\r\nBBBB", "AAAA\rBBBB"}) {
        FaceStyle style = captionStyle(caption);
        style.setWordWrap(1);
        EXPECT_EQ(render(style, kTextRect), expected) << caption;
    }
}

TEST(CaptionLayer, TextRunsPastItsRectangleUpToTheClip) {
    const QRect small{10, 10, 20, 10};
    // The text rectangle does not cut the text: a 20x10 rectangle still leaves ink more than 40
    // pixels past its right edge and below its bottom.
    const QImage free = render(captionStyle("正常按钮文字"), small);
    EXPECT_GT(inkBounds(free, kBackgroundPixel).right(), small.right() + 40);
    EXPECT_GT(inkBounds(free, kBackgroundPixel).bottom(), small.bottom());

    const QRect clip{0, 0, 40, 90};
    const QImage clipped = render(captionStyle("正常按钮文字"), small, clip);
    EXPECT_TRUE(clip.contains(inkBounds(clipped, kBackgroundPixel)));
    // Only the clip cuts: inside it the clipped render equals the free one.
    EXPECT_EQ(clipped.copy(clip), free.copy(clip));
}

// Every pixel of `effect` is explained by the plain caption's ink moved by the layer offsets:
// the main layer by `mainShift` in the text colour, over the effect layer by `effectShift`.
void expectLayersShifted(const QImage& plain, const QImage& effect, QPoint mainShift,
                         QPoint effectShift, QRgb effectPixel) {
    // A point counts as ink only inside the plain image and only in the exact text colour, so a
    // shift past the edge reads as no ink.
    auto inkAt = [&](QPoint p) { return plain.valid(p) && plain.pixel(p) == kRedPixel; };
    for (int y = 0; y < effect.height(); ++y) {
        for (int x = 0; x < effect.width(); ++x) {
            const QPoint p(x, y);
            // Main-layer ink wins over effect ink at the same point, as the main layer lies on
            // top.
            const QRgb expected = inkAt(p - mainShift)     ? kRedPixel
                                  : inkAt(p - effectShift) ? effectPixel
                                                           : kBackgroundPixel;
            ASSERT_EQ(effect.pixel(p), expected) << "at " << x << "," << y;
        }
    }
}

// A shifted caption is the same caption, every layer moved down and right by the shift; at
// the clip's edge it is cut like any other.
TEST(CaptionLayer, AShiftedCaptionIsTheSameCaptionMovedDownAndRight) {
    for (int effect : {0, 3}) {
        FaceStyle style = captionStyle("确定 OK");
        style.setTextEffect(effect);
        const QImage still = render(style, kTextRect);
        style.setCaptionShift(2);
        const QImage shifted = render(style, kTextRect);
        // The still render moved 2 pixels down and right; its first two rows and columns hold no
        // copied pixels, so only the inner part is compared.
        const QImage expected = still.copy(-2, -2, kSurfaceSize.width(), kSurfaceSize.height());
        const QRect inner(2, 2, kSurfaceSize.width() - 2, kSurfaceSize.height() - 2);
        EXPECT_EQ(shifted.copy(inner), expected.copy(inner)) << effect;
        EXPECT_EQ(inkBounds(shifted, kBackgroundPixel),
                  inkBounds(still, kBackgroundPixel).translated(2, 2));
    }
    FaceStyle cut = captionStyle("确定");
    cut.setCaptionShift(kMaxCaptionShift);
    // The largest shift moves the caption wholly off the 200x90 surface, leaving no ink.
    EXPECT_TRUE(inkBounds(render(cut, kTextRect), kBackgroundPixel).isEmpty());
}

TEST(CaptionLayer, EffectLayerIsTheMainLayerShifted) {
    struct Case {
        int effect;
        QPoint mainShift;
        QPoint effectShift;
        QRgb effectPixel;
    };
    // Effect 1 lays a white copy one pixel down-right under the text, effect 2 moves the text one
    // pixel down-right over a white copy left in place, and effect 3 lays a black copy two pixels
    // down-right.
    const Case cases[] = {{1, {0, 0}, {1, 1}, 0xFFFFFFFF},
                          {2, {1, 1}, {0, 0}, 0xFFFFFFFF},
                          {3, {0, 0}, {2, 2}, 0xFF000000}};
    // At twice the density the offsets are twice as many pixels.
    for (int pixelRatio : {1, 2}) {
        DesktopTheme theme;
        theme.pixelRatio = pixelRatio;
        FaceStyle style = captionStyle("正常&按钮 AB");
        const QRect everywhere(QPoint(0, 0), kSurfaceSize);
        const QImage plain = render(style, kTextRect, everywhere, theme);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "effect " << c.effect << " ratio " << pixelRatio);
            style.setTextEffect(c.effect);
            expectLayersShifted(plain, render(style, kTextRect, everywhere, theme),
                                c.mainShift * pixelRatio, c.effectShift * pixelRatio,
                                c.effectPixel);
        }
    }
}

TEST(CaptionLayer, ShadowIsCutByTheInteriorClipButNotTheMainText) {
    FaceStyle style = captionStyle("WWW");
    style.setHAlign(2);
    style.setTextEffect(static_cast<int>(TextEffect::Shadow));
    const QRect interior{10, 10, 100, 30};
    const QImage unclipped = render(style, interior);
    const QImage clipped = render(style, interior, interior);

    // Unclipped, the right-aligned shadow spills into the two columns past the interior; with the
    // interior as clip nothing is drawn there, the red text still reaches within a pixel of the
    // edge, and the interior is unchanged.
    const QRect beyond{interior.right() + 1, 0, 2, kSurfaceSize.height()};
    EXPECT_FALSE(colourBounds(unclipped.copy(beyond), 0xFF000000).isEmpty());
    EXPECT_TRUE(inkBounds(clipped.copy(beyond), kBackgroundPixel).isEmpty());
    EXPECT_GE(colourBounds(clipped, kRedPixel).right(), interior.right() - 1);
    EXPECT_EQ(clipped.copy(interior), unclipped.copy(interior));
}

TEST(CaptionLayer, NoColourTextDrawsBlack) {
    FaceStyle style = captionStyle("AB");
    // NoColour as the text colour draws in black, so all the ink is black.
    style.setTextColour(NoColour);
    const QImage image = render(style, kTextRect);
    EXPECT_EQ(colourBounds(image, 0xFF000000), inkBounds(image, kBackgroundPixel));
    EXPECT_FALSE(colourBounds(image, 0xFF000000).isEmpty());
}

TEST(CaptionLayer, TurnedCaptionRunsUpwards) {
    FaceStyle style = captionStyle("AAAAAA");
    style.setVAlign(2);
    FontSpec font;
    font.angle = 900;
    style.setFont(font);
    const QRect ink = inkBounds(render(style, kTextRect), kBackgroundPixel);
    // An angle of 900 turns the line upright, so the six letters' ink is more than twice as tall
    // as it is wide.
    EXPECT_GT(ink.height(), 2 * ink.width());
}

// The ink of the main layer lies exactly where drawCaption paints the caption's colour, with
// every effect, wrapped, turned, underlined, and cut by the clip; its box holds the lines.
TEST(CaptionInk, MarksExactlyTheMainLayersPixels) {
    struct Case {
        const char* name;
        std::function<void(FaceStyle&)> change;
    };
    // Each case changes one aspect of a shared style; the last also swaps the caption and sets a
    // turned, underlined 14-point font.
    const Case cases[] = {
        {"plain", [](FaceStyle&) {}},
        {"engraved", [](FaceStyle& s) { s.setTextEffect(1); }},
        {"embossed", [](FaceStyle& s) { s.setTextEffect(2); }},
        {"shadow", [](FaceStyle& s) { s.setTextEffect(3); }},
        {"wrapped", [](FaceStyle& s) { s.setWordWrap(1); }},
        {"turned and underlined",
         [](FaceStyle& s) {
             s.setCaption("转动 Aa");
             s.setFont(FontSpec{300, true, false, false, true, 14, "宋体"});
         }},
    };
    const QRect clip(15, 12, 120, 50);
    for (const Case& c : cases) {
        FaceStyle style = captionStyle("按钮 Caption 文字 long enough to wrap");
        style.setHAlign(1);
        style.setVAlign(1);
        c.change(style);
        const QImage drawn = render(style, kTextRect, clip);
        const CaptionInk ink = captionInk(style, kTextRect, clip, DesktopTheme{});
        ASSERT_FALSE(ink.image.isNull()) << c.name;
        int inked = 0;
        for (int y = 0; y < kSurfaceSize.height(); ++y) {
            for (int x = 0; x < kSurfaceSize.width(); ++x) {
                // ink.origin places the one-byte-per-pixel mask on the surface; a nonzero byte
                // must fall exactly on a red drawn pixel, and every red pixel must have one.
                const QPoint at = QPoint(x, y) - ink.origin;
                const bool marked =
                    ink.image.rect().contains(at) && ink.image.constScanLine(at.y())[at.x()] != 0;
                ASSERT_EQ(marked, drawn.pixel(x, y) == kRedPixel) << c.name << " " << x << "," << y;
                inked += marked;
            }
        }
        // More than 50 marked pixels rules out an empty mask matching an empty render.
        EXPECT_GT(inked, 50) << c.name;
    }
    FaceStyle fits = captionStyle("确定");
    // layoutBox bounds the laid-out lines: a short caption fits inside the text rectangle and a
    // long one does not, and an empty clip gives a null image.
    EXPECT_TRUE(kTextRect.contains(captionInk(fits, kTextRect, kTextRect, {}).layoutBox));
    FaceStyle runsPast = captionStyle("按钮 Caption 文字 far too long for the rectangle");
    EXPECT_FALSE(kTextRect.contains(captionInk(runsPast, kTextRect, kTextRect, {}).layoutBox));
    EXPECT_TRUE(captionInk(fits, kTextRect, QRect(), {}).image.isNull());
}

}  // namespace
}  // namespace brontel

namespace brontel {
namespace {

// The caption as Qt lays out the whole of it, the plain effect: the oracle for the part a
// long caption is laid out from.
QImage wholeLayout(const FaceStyle& style, const QRect& textRect, const QRect& clip) {
    // Draws the expected image with QPainter directly: the caption's font, the style's alignment
    // as Qt flags, mnemonics shown, no text clipping, and no antialiasing.
    QImage surface(kSurfaceSize, QImage::Format_RGB32);
    surface.fill(kBackgroundPixel);
    const DesktopTheme theme;
    const SystemFont font = captionSystemFont(style.font(), theme);
    QPainter painter(&surface);
    painter.setClipRect(clip);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(toQFont(font, theme));
    const int horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const int vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    int flags = Qt::TextShowMnemonic | Qt::TextDontClip | horizontal[style.hAlign()];
    // Wrapping forces top alignment and ignores vAlign; otherwise the text stays on one line at
    // the style's vertical alignment.
    flags |= style.wordWrap() == 1 ? Qt::TextWordWrap | Qt::AlignTop
                                   : Qt::TextSingleLine | vertical[style.vAlign()];
    const QString text = QString::fromStdString(style.caption());
    // A turned font rotates about the top-left of the text's bounding box; escapement is in tenths
    // of a degree, and its sign is flipped for Qt's rotate.
    if (font.escapement != 0) {
        const QPointF pivot = painter.boundingRect(QRectF(textRect), flags, text).topLeft();
        painter.translate(pivot);
        painter.rotate(-font.escapement / 10.0);
        painter.translate(-pivot);
    }
    painter.setPen(QColor::fromRgb(kRedPixel));
    painter.drawText(textRect, flags, text);
    return surface;
}

// A caption too long to lay out whole is laid out from the part that can reach the face,
// and draws exactly what the whole caption's layout draws there: on one line in every
// alignment, level and turned; wrapped, level, in every alignment. (A turned wrapped caption
// turns about the corner of its lines down to that depth, which lines further down could
// move: a caption of thousands of characters turned and wrapped is not kept to the pixel.)
TEST(CaptionLayer, ALongCaptionDrawsWhatItsWholeLayoutDraws) {
    std::string caption;
    // Numbered chunks are added until the caption passes 40000 bytes; each mixes ideographs,
    // ASCII, a mnemonic and an escaped ampersand, and no two chunks are alike.
    for (int i = 0; caption.size() < 40000; ++i)
        caption += "按钮" + std::to_string(i) + " Long &caption &&words 文字 ";
    const QRect textRect(12, 8, 170, 70);
    const QRect clip(14, 10, 160, 60);
    for (const int wrap : {0, 1}) {
        for (const int angle : {0, 300}) {
            // Wrapped captions are run only level.
            if (wrap == 1 && angle != 0) continue;
            for (int h = 0; h < 3; ++h) {
                for (int v = 0; v < 3; ++v) {
                    FaceStyle style = captionStyle(caption);
                    style.setWordWrap(wrap);
                    style.setHAlign(h);
                    style.setVAlign(v);
                    FontSpec font;
                    font.name = "宋体";
                    font.size = 9;
                    font.angle = angle;
                    style.setFont(font);
                    const QImage got = render(style, textRect, clip);
                    // A turned line that starts far to the left never reaches the face.
                    if (angle == 0 || h == 0) {
                        EXPECT_FALSE(inkBounds(got, kBackgroundPixel).isEmpty());
                    }
                    // Each of the 18 one-line and 9 wrapped combinations must match the whole
                    // layout pixel for pixel.
                    EXPECT_EQ(got, wholeLayout(style, textRect, clip))
                        << "wrap " << wrap << " angle " << angle << " h " << h << " v " << v;
                }
            }
        }
    }
}

}  // namespace
}  // namespace brontel
