/*
 * Shows the main window, waits until the initial paint has reached the Normal face, clears the
 * counts, then makes one change and checks which of the board's faces and canvases received paint
 * events. PaintCounter installs itself as an event filter on the face and canvas of every state in
 * kButtonStates and on the selection frame. It counts Paint events per widget. The fixture members
 * must be built in order: window, then board, then counter.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <map>

#include "ui/widgets/face_widget.h"
#include "ui/widgets/vertical_tab_control.h"
#include "ui/window/face_board.h"
#include "ui/window/main_window.h"

namespace brontel {
namespace {

// Counts the paint events of the board's faces, canvases and selection frame.
class PaintCounter : public QObject {
public:
    // Each watched widget starts at zero. Only these widgets can be queried later, because
    // paintsOf and waitForPaintOf use at(), which throws for any other widget.
    explicit PaintCounter(const FaceBoard& board) {
        for (ButtonState state : kButtonStates) {
            watch(board.face(state));
            watch(board.canvas(state));
        }
        watch(board.selectionFrame());
    }

    int paintsOf(const QWidget& widget) const { return counts_.at(&widget); }
    void reset() {
        for (auto& [widget, count] : counts_) count = 0;
    }

    // Lets the window repaint until `widget` has been painted, and a little longer, so that
    // every paint the change caused has happened.
    bool waitForPaintOf(const QWidget& widget) const {
        QElapsedTimer clock;
        // The loop below polls in 5 ms steps and gives up after 5000 ms.
        clock.start();
        while (counts_.at(&widget) == 0 && clock.elapsed() < 5000) QTest::qWait(5);
        // The extra 50 ms lets later paints caused by the same change arrive before the test
        // asserts. The result is false only if the widget was never painted within the limit.
        QTest::qWait(50);
        return counts_.at(&widget) > 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The cast holds because only QWidgets are watched. Returning false passes the event on,
        // so the widget still paints itself.
        if (event->type() == QEvent::Paint) ++counts_[static_cast<QWidget*>(watched)];
        return false;
    }

private:
    void watch(QWidget& widget) {
        counts_[&widget] = 0;
        widget.installEventFilter(this);
    }

    // Widgets are keyed by address, so the counter must not outlive the board's widgets.
    std::map<const QWidget*, int> counts_;
};

class MainWindowPaintTest : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Showing the window paints everything. Waiting for the Normal face and then resetting
        // means the tests count only paints caused by their own change.
        ASSERT_TRUE(counter.waitForPaintOf(board.face(ButtonState::Normal)));
        counter.reset();
    }

    void expectOnlyPainted(const QWidget& painted) {
        for (ButtonState state : kButtonStates) {
            // The selection frame is not in this check. The face test checks it separately.
            for (const QWidget* other : {&board.face(state), &board.canvas(state)}) {
                if (other == &painted) continue;
                EXPECT_EQ(counter.paintsOf(*other), 0) << other->objectName().toStdString();
            }
        }
    }

    // Members initialise in declaration order: board refers to the constructed window, and counter
    // needs board.
    MainWindow window;
    FaceBoard& board = window.board();
    PaintCounter counter{board};
};

TEST_F(MainWindowPaintTest, PageChangeRepaintsOnlyTheSelectionFrame) {
    window.settingsTabs().setCurrentPage(3);
    ASSERT_TRUE(counter.waitForPaintOf(board.selectionFrame()));
    expectOnlyPainted(board.selectionFrame());
}

TEST_F(MainWindowPaintTest, FaceChangeRepaintsOnlyThatFace) {
    FaceWidget& hot = board.face(ButtonState::Hot);
    hot.changeStyle([](FaceStyle& style) { style.setBackColour(0x0000FF); });
    ASSERT_TRUE(counter.waitForPaintOf(hot));
    expectOnlyPainted(hot);
    EXPECT_EQ(counter.paintsOf(board.selectionFrame()), 0);
}

}  // namespace
}  // namespace brontel
