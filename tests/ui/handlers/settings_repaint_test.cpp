/*
 * Checks that each settings change repaints only the faces and canvases it concerns. PaintCounter
 * is an event filter put on a face and a canvas for each state. It counts each QEvent::Paint per
 * widget and lets the event through. SetUp shows the window, sets 角度 to 30 and starts watching.
 * For each RepaintCase, the test waits for earlier paints to finish, zeroes the counts and applies
 * the change. It then settles until every listed widget has painted, and checks that exactly the
 * listed widgets got a paint.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>

#include "settings_handlers_fixture.h"

namespace brontel::test {
namespace {

// Counts the paints each watched widget receives.
class PaintCounter : public QObject {
public:
    // Registering with a zero count lets count() answer for watched widgets that never paint.
    // count() on a widget that was never watched throws std::out_of_range from map::at.
    void watch(QWidget& widget) {
        widget.installEventFilter(this);
        counts_[&widget] = 0;
    }
    int count(QWidget& widget) const { return counts_.at(&widget); }
    int total() const {
        int sum = 0;
        for (const auto& [widget, count] : counts_) sum += count;
        return sum;
    }
    void reset() {
        for (auto& [widget, count] : counts_) count = 0;
    }

protected:
    // Returning false lets the paint reach the widget, so counting never changes what is drawn.
    // The static_cast holds because watch() only accepts widgets.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++counts_[static_cast<QWidget*>(watched)];
        return false;
    }

private:
    std::map<QWidget*, int> counts_;
};

// change labels the failure trace, and act applies the change through the fixture's controls. A
// state missing from faces or canvases must see no paint at all.
struct RepaintCase {
    const char* change;
    std::function<void(SettingsHandlersTest&)> act;
    std::vector<ButtonState> faces;     // the faces that must repaint, the others must not
    std::vector<ButtonState> canvases;  // likewise for the canvases
};

class SettingsRepaintTest : public SettingsHandlersTest {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Rounded corners uncover part of each canvas, so that canvases have pixels to show.
        sharedField("角度").setContent("30");
        for (ButtonState state : kButtonStates) {
            counter.watch(face(state));
            counter.watch(canvas(state));
        }
    }

    // Lets the repaints through until the expected ones have come, then a little longer so
    // that a stray repaint has its chance to show.
    bool settle(const RepaintCase& c) {
        // qWaitFor processes events until the predicate holds or its default timeout ends. A
        // timeout gives false rather than stopping, so the per-widget checks below still report
        // which paints never came.
        const bool expectedCame = QTest::qWaitFor([&] {
            for (ButtonState state : c.faces)
                if (counter.count(face(state)) == 0) return false;
            for (ButtonState state : c.canvases)
                if (counter.count(canvas(state)) == 0) return false;
            return true;
        });
        QTest::qWait(50);
        return expectedCame;
    }

    PaintCounter counter;
};

TEST_F(SettingsRepaintTest, AChangeRepaintsOnlyTheFacesItConcerns) {
    const RepaintCase cases[]{
        {"Hot gradient colour",
         [](auto& t) { t.picker(ButtonState::Hot, "渐变背景颜色1").pickColour(0x0000FF); },
         {ButtonState::Hot},
         {}},
        {"Disabled border",
         [](auto& t) { t.choose(t.combo(ButtonState::Disabled, "按钮效果"), "凸出式"); },
         {ButtonState::Disabled},
         {}},
        {"Pressed canvas colour",
         [](auto& t) { t.picker(ButtonState::Pressed, "按钮画布颜色").pickColour(0xFF0000); },
         {},
         {ButtonState::Pressed}},
        {"shared corner",
         [](auto& t) { t.sharedField("角度").setContent("30"); },
         {ButtonState::Normal, ButtonState::Hot, ButtonState::Pressed, ButtonState::Disabled},
         {ButtonState::Normal, ButtonState::Hot, ButtonState::Pressed, ButtonState::Disabled}},
    };
    // The cases run in turn on one window, so each one starts from the settings the earlier cases
    // left.
    for (const RepaintCase& c : cases) {
        SCOPED_TRACE(c.change);
        // Lets paints still pending from SetUp or the previous case land before the counts are
        // zeroed, so they are not charged to this change.
        QTest::qWait(50);
        counter.reset();
        c.act(*this);
        EXPECT_TRUE(settle(c));
        for (ButtonState state : kButtonStates) {
            // For "Pressed canvas colour", the Pressed canvas must have painted while all four
            // faces and the other canvases stayed at zero. For "shared corner", the same 30 as
            // SetUp must still repaint all eight widgets.
            const bool face = std::ranges::find(c.faces, state) != c.faces.end();
            const bool canvasToo = std::ranges::find(c.canvases, state) != c.canvases.end();
            EXPECT_EQ(counter.count(this->face(state)) > 0, face) << "face " << indexOf(state);
            EXPECT_EQ(counter.count(this->canvas(state)) > 0, canvasToo)
                << "canvas " << indexOf(state);
        }
    }
}

}  // namespace
}  // namespace brontel::test
