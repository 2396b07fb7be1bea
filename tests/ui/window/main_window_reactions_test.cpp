/*
 * Drives MainWindow with synthetic mouse input and checks how it reacts: which page is current,
 * which settings group is visible, where the selection frame sits, and which colours the tab
 * control holds and draws. Clicks and drags go to the window handle at points mapped from a
 * widget, so Qt's own hit testing picks the receiver. Each test gets a freshly shown and exposed
 * window.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "ui/widgets/combo_box.h"
#include "ui/widgets/face_widget.h"
#include "ui/widgets/group_box.h"
#include "ui/widgets/vertical_tab_control.h"
#include "ui/window/face_board.h"
#include "ui/window/main_window.h"
#include "ui/window/settings_page.h"

namespace brontel {
namespace {

// Builds the QColor channel by channel, so drawn pixels can be compared with Colour values.
QColor toQColor(Colour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

class MainWindowReactionsTest : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    FaceWidget& face(ButtonState state) { return window.board().face(state); }
    VerticalTabControl& tabs() { return window.settingsTabs(); }
    QPoint framePlace() { return window.board().selectionFrame().pos(); }

    // Press and release the left button at a point of `widget`, delivered through the window
    // as the desktop would, so whatever lies on top there receives it.
    void clickAt(QWidget& widget, QPoint point) {
        // Mapping the point into window coordinates and sending it to the window handle means a
        // cut-away part of a face passes the click to whatever lies beneath it.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, widget.mapTo(&window, point));
    }

    // (30, 30) lies inside every face at its default shape.
    void clickFace(ButtonState state) { clickAt(face(state), QPoint(30, 30)); }

    // Press at one point and release at another, through the window, so that Qt holds the
    // pointer for whatever got the press.
    void dragAcross(QWidget& from, QPoint start, QWidget& to, QPoint end) {
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, from.mapTo(&window, start));
        QTest::mouseMove(window.windowHandle(), to.mapTo(&window, end));
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, to.mapTo(&window, end));
    }

    // The colour the tab is drawn with, away from its title and its outline; the pointer is
    // over no tab.
    QColor drawnTabColour(int page) {
        // grab() renders the control into a pixmap. The sample is 2 px inside the tab's top-left
        // corner.
        return tabs().grab().toImage().pixelColor(tabs().tabRect(page).topLeft() + QPoint(2, 2));
    }

    MainWindow window;
};

TEST_F(MainWindowReactionsTest, StartsOnTheNormalPageWithTheStoredTabColours) {
    EXPECT_EQ(tabs().currentPage(), 0);
    EXPECT_TRUE(window.settingsPage(ButtonState::Normal).group->isVisible());
    EXPECT_EQ(drawnTabColour(0), toQColor(0xFFBBFF));
    EXPECT_EQ(framePlace(), QPoint(10, 29));
}

struct FaceRelease {
    ButtonState state;
    int page;
    QPoint framePlace;
    Colour hotTab;
    Colour currentTab;
};

TEST_F(MainWindowReactionsTest, ReleasingOverAFaceShowsItsPageRecoloursTabsAndMovesTheFrame) {
    // The order visits Disabled, Pressed and Hot before Normal, so every click changes the page,
    // including the last one, which returns to the starting page. There the colours are 0xFF98FF
    // and 0xFFA8FF, not the initial 0xFFC4FF and 0xFFBBFF.
    const FaceRelease releases[]{
        {ButtonState::Disabled, 3, {285, 253}, 0xA2FAFA, 0x28F2F2},
        {ButtonState::Pressed, 2, {10, 253}, 0x5BF35B, 0x9BFF9B},
        {ButtonState::Hot, 1, {285, 29}, 0xFFAD55, 0xFFD2A2},
        {ButtonState::Normal, 0, {10, 29}, 0xFF98FF, 0xFFA8FF},
    };
    for (const FaceRelease& release : releases) {
        SCOPED_TRACE(release.page);
        clickFace(release.state);
        EXPECT_EQ(tabs().currentPage(), release.page);
        for (ButtonState state : kButtonStates) {
            // Exactly one settings group is visible: the one for the released face.
            EXPECT_EQ(window.settingsPage(state).group->isVisible(), state == release.state);
        }
        EXPECT_EQ(framePlace(), release.framePlace);
        EXPECT_EQ(tabs().hotTabColour(), release.hotTab);
        EXPECT_EQ(tabs().currentTabColour(), release.currentTab);
        EXPECT_EQ(drawnTabColour(release.page), toQColor(release.currentTab));
    }
    // Back on the Normal page the tab no longer shows the colour it started with.
    EXPECT_NE(drawnTabColour(0), toQColor(0xFFBBFF));
    EXPECT_EQ(tabs().tabColour(), 0xFFFFFFu);
}

TEST_F(MainWindowReactionsTest, ReleasingOverTheShownPagesFaceChangesNothing) {
    // The Normal page is already shown, so releasing over its face must emit no pageChanged and
    // leave the colours and frame as they started.
    QSignalSpy changes(&tabs(), &VerticalTabControl::pageChanged);
    clickFace(ButtonState::Normal);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(tabs().hotTabColour(), 0xFFC4FFu);
    EXPECT_EQ(tabs().currentTabColour(), 0xFFBBFFu);
    EXPECT_EQ(framePlace(), QPoint(10, 29));
}

TEST_F(MainWindowReactionsTest, CutAwayCornersAndTheFrameRimDoNotReact) {
    FaceWidget& disabled = face(ButtonState::Disabled);
    disabled.setRoundedRegion(270, 220, 40);
    // With the corners cut away, (1, 1) is outside the face's region and reaches the canvas. The
    // following click hits the rim of the selection frame. Neither click may change the page or
    // move the frame.
    clickAt(disabled, QPoint(1, 1));  // the canvas lies there
    clickAt(window.board().selectionFrame(), QPoint(0, 100));
    EXPECT_EQ(tabs().currentPage(), 0);
    EXPECT_EQ(framePlace(), QPoint(10, 29));

    // (135, 110) lies inside the rounded Disabled face, whose page is 3.
    clickAt(disabled, QPoint(135, 110));  // the rounded face itself still reacts
    EXPECT_EQ(tabs().currentPage(), 3);
}

TEST_F(MainWindowReactionsTest, TheReleaseAloneCountsWhereverThePressBegan) {
    GroupBox& board = window.board().group();
    const QPoint insideFace(135, 110);
    struct Drag {
        const char* name;
        QWidget* from;
        QPoint start;
        ButtonState releasedOver;
    };
    const Drag drags[]{
        {"hot face to pressed face", &face(ButtonState::Hot), insideFace, ButtonState::Pressed},
        {"pressed face to hot face", &face(ButtonState::Pressed), insideFace, ButtonState::Hot},
        {"gap between cells to disabled face", &board, {284, 140}, ButtonState::Disabled},
        {"caption above the board to normal face", &board, {40, 20}, ButtonState::Normal},
    };
    for (const Drag& drag : drags) {
        SCOPED_TRACE(drag.name);
        // The spy shows that the face under the release emits leftButtonReleased exactly once,
        // even though another widget received the press.
        QSignalSpy released(&face(drag.releasedOver), &FaceWidget::leftButtonReleased);
        dragAcross(*drag.from, drag.start, face(drag.releasedOver), insideFace);
        EXPECT_EQ(released.count(), 1);
        EXPECT_EQ(tabs().currentPage(), static_cast<int>(indexOf(drag.releasedOver)));
        // The frame sits 2 px up and left of the chosen face. For example, the Normal frame at
        // (10, 29) puts the Normal face at (12, 31).
        EXPECT_EQ(framePlace(), face(drag.releasedOver).pos() - QPoint(2, 2));
    }
}

TEST_F(MainWindowReactionsTest, AReleaseOverACutAwayCornerAfterAPressElsewhereChangesNothing) {
    FaceWidget& disabled = face(ButtonState::Disabled);
    disabled.setRoundedRegion(270, 220, 40);
    QSignalSpy released(&disabled, &FaceWidget::leftButtonReleased);
    // The press begins on the Hot face and the release falls on the Disabled face's cut-away
    // corner. No face emits a release, so the page and frame stay as they were.
    dragAcross(face(ButtonState::Hot), {135, 110}, disabled, {1, 1});  // the canvas lies there
    EXPECT_EQ(released.count(), 0);
    EXPECT_EQ(tabs().currentPage(), 0);
    EXPECT_EQ(framePlace(), QPoint(10, 29));
}

TEST_F(MainWindowReactionsTest, ClickingATabActsAsReleasingOverItsFace) {
    // This click goes straight to the tab control rather than through the window handle.
    QTest::mouseClick(&tabs(), Qt::LeftButton, {}, tabs().tabRect(3).center());
    EXPECT_EQ(tabs().currentPage(), 3);
    EXPECT_EQ(framePlace(), QPoint(285, 253));
    // These are the same frame place and colour as the Disabled row of the face-release table.
    EXPECT_EQ(tabs().currentTabColour(), 0x28F2F2u);
}

TEST_F(MainWindowReactionsTest, SwitchingPagesKeepsThePagesControls) {
    ComboBox& border = *window.settingsPage(ButtonState::Normal).border;
    // Index 6 must survive leaving the Normal page and coming back, so page switching hides the
    // groups without rebuilding them.
    border.setCurrentIndex(6);
    clickFace(ButtonState::Hot);
    clickFace(ButtonState::Normal);
    EXPECT_EQ(border.currentIndex(), 6);
}

}  // namespace
}  // namespace brontel
