/*
 * Tests FaceWidget against the face renderer. The widget's screen image and its grabFace capture
 * must both equal renderFace output for a copy of its style. A focus ring appears only on screen,
 * and looksChanged fires once per change of style, size or region. The FaceBoard fixture puts a
 * canvas-styled face under the tested face and a sibling beside it. Paint counts, the window's
 * real pixels and clicks delivered through the window then show how a rounded region masks the
 * face and hands its cut corners to the canvas beneath.
 */
#include "ui/widgets/face_widget.h"

#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "export/focus_ring_layer.h"
#include "model/initial_styles.h"
#include "render/desktop_theme.h"
#include "render/face_painter.h"

namespace brontel {
namespace {

// A style that exercises edge, gradient and caption at once.
FaceStyle busyStyle() {
    // Hot state, sunken border, three distinct gradient colours and a caption mixing non-Latin and
    // Latin characters, so a divergence in any of these paths changes pixels.
    FaceStyle style = initialFaceStyle(ButtonState::Hot);
    style.setBorder(border::Sunken);
    style.setGradientMode(3);
    style.setGradientColour1(0x0000FF);
    style.setGradientColour2(0x00FF00);
    style.setGradientColour3(0xFF0000);
    style.setCaption("按钮 Aa");
    return style;
}

// Grabs and renders may come back in different formats or with alpha; converting both to RGB32
// compares colour alone.
QImage asRgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Counting starts at construction because the filter is installed here; returning false passes
    // every event on, so the widget still paints normally.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// The widget is never shown, so grab() renders it offscreen; both that image and grabFace must
// match renderFace for a copy built from the style alone.
TEST(FaceWidget, ShowsExactlyWhatTheRendererPaints) {
    FaceWidget face(busyStyle());
    face.resize(120, 61);
    Face copy{face.style(), {}};
    const QImage expected =
        renderFace(copy, face.size(), DesktopTheme::fromPalette(face.palette()));
    EXPECT_EQ(asRgb32(face.grab().toImage()), asRgb32(expected));
    EXPECT_EQ(asRgb32(face.grabFace()), asRgb32(expected));
}

// The ring shows on screen over the face, as the focus image has it; a capture holds the
// face alone.
TEST(FaceWidget, AShownFocusRingIsPaintedButNeverCaptured) {
    FaceWidget face(busyStyle());
    face.resize(120, 61);
    // Taken before any ring is set, so this is the bare face; the expected image is then that face
    // with the ring drawn over a plain 120x61 region of radius 0.
    const QImage bare = asRgb32(face.grabFace());
    const FocusRing ring{0x0000FF, 2, 3, FocusRingStyle::Dotted};
    face.showFocusRing(ring);
    QImage expected = bare;
    drawFocusRing(expected, ring, RoundedRegion(120, 61, 0));
    // If drawing the ring left the image unchanged, the two checks below could not tell a painted
    // ring from an absent one.
    ASSERT_NE(expected, bare);
    EXPECT_EQ(asRgb32(face.grab().toImage()), expected);
    EXPECT_EQ(asRgb32(face.grabFace()), bare);
    // An empty optional removes the ring, and the screen image must return to the bare face.
    face.showFocusRing(std::nullopt);
    EXPECT_EQ(asRgb32(face.grab().toImage()), bare);
}

// What a cell shows changes with the style, the size and the region, and each says so.
TEST(FaceWidget, ReportsEveryChangeOfItsLooks) {
    FaceWidget face(busyStyle());
    face.show();  // a hidden widget is told of its size only when shown
    // The spy is created after show, so the size given on showing is not counted; the total of 4
    // expects one signal from each of the four calls below.
    QSignalSpy changes(&face, &FaceWidget::looksChanged);
    face.changeStyle([](FaceStyle& s) { s.setBackColour(0x123456); });
    face.resize(90, 40);
    face.setRoundedRegion(90, 40, 10);
    face.clearRoundedRegion();
    EXPECT_EQ(changes.count(), 4);
}

TEST(FaceWidget, ChangeStyleWritesTheStyle) {
    FaceWidget face(busyStyle());
    face.changeStyle([](FaceStyle& s) { s.setBackColour(0x123456); });
    EXPECT_EQ(face.style().backColour(), 0x123456u);
}

class FaceBoard : public testing::Test {
protected:
    // Canvas and face share the rectangle at (10,10) sized 120x80, and the face is raised above
    // it, so whatever the face masks away shows the canvas; the sibling sits apart at x=150 to
    // catch stray repaints.
    FaceBoard() {
        board.resize(300, 120);
        canvas.setGeometry(10, 10, 120, 80);
        face.setGeometry(10, 10, 120, 80);
        sibling.setGeometry(150, 10, 120, 80);
        face.raise();
        board.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&board));
    }

    QWidget board;
    // The corner checks below expect this canvas to show as pure green (0,255,0) wherever the face
    // is cut away.
    FaceWidget canvas{canvasStyle(), &board};
    FaceWidget face{busyStyle(), &board};
    FaceWidget sibling{busyStyle(), &board};
};

TEST_F(FaceBoard, ChangeStyleRepaintsOnlyThatFaceOnce) {
    // Flushes the paints caused by showing, so the counters see only paints caused by the style
    // changes.
    QApplication::processEvents();
    PaintCounter facePaints(&face);
    PaintCounter siblingPaints(&sibling);
    for (Colour c : {0x111111u, 0x222222u, 0x333333u}) {
        face.changeStyle([c](FaceStyle& s) { s.setGradientColour2(c); });
    }
    QApplication::processEvents();
    // Three changes made before the event loop runs must merge into one paint of the face, and
    // none of the sibling.
    EXPECT_EQ(facePaints.count, 1);
    EXPECT_EQ(siblingPaints.count, 0);
}

TEST_F(FaceBoard, RoundedRegionLimitsTheFaceUntilReplaced) {
    EXPECT_FALSE(face.hasRoundedRegion());
    face.setRoundedRegion(120, 80, 40);
    EXPECT_TRUE(face.hasRoundedRegion());
    // Radius 40 on 120x80 cuts away corner pixels such as (0,0) and (119,79), while (60,0), the
    // middle of the top edge, stays.
    EXPECT_FALSE(face.mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(face.mask().contains(QPoint(119, 79)));
    EXPECT_TRUE(face.mask().contains(QPoint(60, 0)));
    // Made larger, the face stays clipped to the rectangle it had.
    face.resize(200, 100);
    EXPECT_FALSE(face.mask().contains(QPoint(150, 50)));
    // A new 200x100 region of radius 0 replaces the old one, and now covers (150,50).
    face.setRoundedRegion(200, 100, 0);
    EXPECT_TRUE(face.mask().contains(QPoint(150, 50)));
}

TEST_F(FaceBoard, CutCornersShowTheCanvasOnScreenAtOnce) {
    QApplication::processEvents();
    PaintCounter canvasPaints(&canvas);
    // Setting the mask after the count starts means the canvas must repaint the uncovered corners
    // in this event-loop pass.
    face.setRoundedRegion(120, 80, 40);
    QApplication::processEvents();
    EXPECT_GT(canvasPaints.count, 0);
    // What the window really shows, not a fresh rendering of it.
    const QImage screen = board.screen()->grabWindow(board.winId()).toImage();
    // (1,1) and (118,78) lie in cut corners of the radius-40 region, so the real window must show
    // the canvas green there.
    EXPECT_EQ(screen.pixelColor(face.mapTo(&board, QPoint(1, 1))), QColor(0, 255, 0));
    EXPECT_EQ(screen.pixelColor(face.mapTo(&board, QPoint(118, 78))), QColor(0, 255, 0));
}

TEST_F(FaceBoard, EmptyRegionHidesTheWholeFace) {
    // Width 0 gives a region with no area, so no point of the face may lie in the mask.
    face.setRoundedRegion(0, 80, 10);
    EXPECT_FALSE(face.mask().intersects(face.rect()));
    EXPECT_FALSE(face.mask().isEmpty()) << "an empty mask would show the face whole";
}

// where is in face coordinates; reported is true when the face should receive the release and
// false when the canvas beneath should.
struct ReleaseCase {
    const char* name;
    QPoint where;  // on the face
    bool reported;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const ReleaseCase& c, std::ostream* os) {
    *os << c.name;
}

class FaceRelease : public FaceBoard, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(FaceRelease, OnlyTheVisibleRegionReportsTheRelease) {
    const ReleaseCase& c = GetParam();
    face.setRoundedRegion(120, 80, 40);
    QSignalSpy faceReleased(&face, &FaceWidget::leftButtonReleased);
    QSignalSpy canvasReleased(&canvas, &FaceWidget::leftButtonReleased);
    // Through the window, as the desktop delivers clicks: a cut-away corner belongs to
    // whatever lies beneath.
    QTest::mouseClick(board.windowHandle(), Qt::LeftButton, {}, face.mapTo(&board, c.where));
    // Exactly one of face and canvas reports each click.
    EXPECT_EQ(faceReleased.count(), c.reported ? 1 : 0);
    EXPECT_EQ(canvasReleased.count(), c.reported ? 0 : 1);
}

// One point in the middle of the face and two inside cut corners of the radius-40 region; the
// lambda names each instance after its name field.
INSTANTIATE_TEST_SUITE_P(Cases, FaceRelease,
                         testing::Values(ReleaseCase{"Middle", {60, 40}, true},
                                         ReleaseCase{"CutCorner", {1, 1}, false},
                                         ReleaseCase{"CutBottomRight", {118, 78}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FaceBoard, ReleaseAfterDraggingOffTheFaceIsNotReported) {
    face.setRoundedRegion(120, 80, 40);
    QSignalSpy released(&face, &FaceWidget::leftButtonReleased);
    // Both presses start inside; one release lands in the cut corner (1,1), the other past the
    // face's width at (200,40), and neither may emit leftButtonReleased.
    QTest::mousePress(&face, Qt::LeftButton, {}, QPoint(60, 40));
    QTest::mouseRelease(&face, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mousePress(&face, Qt::LeftButton, {}, QPoint(60, 40));
    QTest::mouseRelease(&face, Qt::LeftButton, {}, QPoint(200, 40));
    EXPECT_EQ(released.count(), 0);
}

}  // namespace
}  // namespace brontel
