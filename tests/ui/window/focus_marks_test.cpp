#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "act_when_shown.h"
#include "settings_handlers_fixture.h"
#include "ui/dialogs/export_as_dialog.h"
#include "ui/widgets/palette_grid.h"
#include "ui/window/shared_group.h"

namespace brontel {
namespace {

double luminance(QRgb pixel) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kNonTextRatio = 3.0;
constexpr int kMarginAround = 3;  // pixels of the surroundings grabbed beside the control

// What the keyboard's focus adds to a control, measured on two grabs of the same place: the
// mark is every pixel whose colour the focus changed by 3:1 or more. Each mark pixel must
// stand 3:1 against every neighbour outside the mark, and a line crossing the control's
// edge must meet at least two mark pixels in a row before it reaches the middle.
class FocusMark {
public:
    FocusMark(QImage unfocused, QImage focused)
        : unfocused_(std::move(unfocused)), focused_(std::move(focused)) {}

    bool inMark(QPoint p) const {
        return contrast(unfocused_.pixel(p), focused_.pixel(p)) >= kNonTextRatio;
    }

    // Mark pixels that do not stand out from a neighbour, as "x,y".
    std::vector<std::string> faintPixels() const {
        std::vector<std::string> faint;
        const QRect all = focused_.rect();
        for (int y = 0; y < all.height(); ++y) {
            for (int x = 0; x < all.width(); ++x) {
                if (!inMark({x, y})) continue;
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = QPoint(x, y) + step;
                    if (!all.contains(q) || inMark(q)) continue;
                    if (contrast(focused_.pixel(x, y), focused_.pixel(q)) < kNonTextRatio) {
                        faint.push_back(std::to_string(x) + "," + std::to_string(y));
                    }
                }
            }
        }
        return faint;
    }

    // The first run of mark pixels met walking from `from` by `step` for `length` pixels.
    int firstRun(QPoint from, QPoint step, int length) const {
        int run = 0;
        for (int i = 0; i < length; ++i, from += step) {
            if (inMark(from)) {
                ++run;
            } else if (run > 0) {
                break;
            }
        }
        return run;
    }

    // The thinnest crossing of the mark from each side, at a quarter, half and three
    // quarters of the side; 0 where a line meets no mark.
    int thinnestCrossing() const {
        const int w = focused_.width(), h = focused_.height();
        int thinnest = w + h;
        for (const double at : {0.25, 0.5, 0.75}) {
            const int x = static_cast<int>(w * at), y = static_cast<int>(h * at);
            thinnest = std::min(
                {thinnest, firstRun({x, 0}, {0, 1}, h / 2), firstRun({x, h - 1}, {0, -1}, h / 2),
                 firstRun({0, y}, {1, 0}, w / 2), firstRun({w - 1, y}, {-1, 0}, w / 2)});
        }
        return thinnest;
    }

private:
    QImage unfocused_;
    QImage focused_;
};

class FocusMarksTest : public testing::Test, public test::WiredWindow {
protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The control and what surrounds it, as its window shows them.
    static QImage grabAround(QWidget& control) {
        QWidget& top = *control.window();
        const QRect place(control.mapTo(&top, QPoint(0, 0)), control.size());
        return top
            .grab(place.adjusted(-kMarginAround, -kMarginAround, kMarginAround, kMarginAround))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The focus moves to the control from `elsewhere`, in the same window.
    static FocusMark markOf(QWidget& control, QWidget& elsewhere) {
        elsewhere.setFocus(Qt::TabFocusReason);
        const QImage unfocused = grabAround(control);
        control.setFocus(Qt::TabFocusReason);
        return FocusMark(unfocused, grabAround(control));
    }
};

// Every enabled picker and combo box of a page and of the shared group, the pickers' own
// colour being light, dark or absent.
TEST_F(FocusMarksTest, PickersAndComboBoxesShowAFocusRingOfTwoPixelsAt3To1) {
    picker(ButtonState::Disabled, "按钮文字颜色").pickColour(0xFF0000);
    picker(ButtonState::Disabled, "按钮画布颜色").pickColour(NoColour);
    int measured = 0;
    for (ButtonState state : {ButtonState::Normal, ButtonState::Disabled}) {
        showPage(state);
        for (QWidget* control : window.findChildren<QWidget*>()) {
            const bool kind =
                qobject_cast<ComboBox*>(control) || qobject_cast<ColourPicker*>(control);
            if (!kind || !control->isVisible() || !control->isEnabled()) continue;
            SCOPED_TRACE(control->objectName().toStdString());
            const FocusMark mark = markOf(*control, *window.sharedGroup().previewExport);
            EXPECT_GE(mark.thinnestCrossing(), 2);
            EXPECT_EQ(mark.faintPixels(), std::vector<std::string>{});
            ++measured;
        }
    }
    EXPECT_EQ(measured, 2 * (8 + 1));  // the shared picker shows beside each page
}

// The combo boxes of "导出为…" too.
TEST_F(FocusMarksTest, TheExportDialogsComboBoxesShowTheRing) {
    ExportAsDialog dialog(QStringLiteral("/tmp"), ExportOptions{}, ButtonLook{});
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("导出为_取消_按钮"));
    const QList<QComboBox*> combos = dialog.findChildren<QComboBox*>();
    ASSERT_EQ(combos.size(), 3);
    for (QComboBox* combo : combos) {
        SCOPED_TRACE(combo->objectName().toStdString());
        const FocusMark mark = markOf(*combo, *cancel);
        EXPECT_GE(mark.thinnestCrossing(), 2);
        EXPECT_EQ(mark.faintPixels(), std::vector<std::string>{});
    }
}

// The palette's mark on a swatch, against the same place once the mark has moved on: dark,
// light and coloured swatches, at the grid's edge and inside it.
TEST_F(FocusMarksTest, ThePalettesMarkIsARingOfTwoPixelsAt3To1) {
    ColourPicker& textColour = picker(ButtonState::Normal, "按钮文字颜色");
    for (const int index : {0, 7, 13, 20}) {
        SCOPED_TRACE(index);
        textColour.setColour(PaletteGrid::colours()[static_cast<std::size_t>(index)]);
        textColour.setFocus(Qt::TabFocusReason);
        std::optional<FocusMark> mark;
        test::ActWhenShown<QMenu> onPalette([&](QMenu* menu) {
            auto* grid = menu->findChild<PaletteGrid*>();
            const QRect around = grid->swatchRect(index).adjusted(-4, -4, 4, 4);
            const auto grabbed = [&] {
                return grid->grab(around).toImage().convertToFormat(QImage::Format_RGB32);
            };
            const QImage marked = grabbed();
            // Two rows away, clear of the place grabbed.
            const Qt::Key away = index == 20 ? Qt::Key_Up : Qt::Key_Down;
            QTest::keyClick(menu->windowHandle(), away);
            QTest::keyClick(menu->windowHandle(), away);
            mark.emplace(grabbed(), marked);
            menu->close();
        });
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        ASSERT_TRUE(onPalette.acted());
        ASSERT_TRUE(mark.has_value());
        EXPECT_GE(mark->thinnestCrossing(), 2);
        EXPECT_EQ(mark->faintPixels(), std::vector<std::string>{});
    }
}

struct PaletteKeys {
    const char* name;
    Colour before;
    std::vector<Qt::Key> keys;  // after Space has opened the palette
    Colour picked;              // the colour the text picker then shows
};

// The palette opens with its mark on the picker's colour; the arrows move it and Enter or
// Space picks, which the face takes at once. Up from the top row leaves the grid for the
// menu, and Escape picks nothing.
TEST_F(FocusMarksTest, ThePaletteIsWorkedFromTheKeyboard) {
    const std::vector<Colour>& swatches = PaletteGrid::colours();
    const PaletteKeys cases[]{
        {"Enter on the colour shown", swatches[8], {Qt::Key_Return}, swatches[8]},
        {"right, right, down, Enter",
         swatches[0],
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Enter},
         swatches[10]},
        {"down, left, Space",
         swatches[3],
         {Qt::Key_Down, Qt::Key_Left, Qt::Key_Space},
         swatches[10]},
        {"left from the first stays", swatches[0], {Qt::Key_Left, Qt::Key_Return}, swatches[0]},
        {"a colour not in the palette starts at the first",
         0x123456,
         {Qt::Key_Right, Qt::Key_Return},
         swatches[1]},
        {"Escape", swatches[5], {Qt::Key_Right, Qt::Key_Escape}, swatches[5]},
    };
    ColourPicker& textColour = picker(ButtonState::Normal, "按钮文字颜色");
    for (const PaletteKeys& c : cases) {
        SCOPED_TRACE(c.name);
        textColour.setColour(c.before);
        face(ButtonState::Normal).changeStyle([&](FaceStyle& s) { s.setTextColour(c.before); });
        textColour.setFocus(Qt::TabFocusReason);
        test::ActWhenShown<QMenu> onPalette([&](QMenu* menu) {
            for (Qt::Key key : c.keys) QTest::keyClick(menu->windowHandle(), key);
            if (menu->isVisible()) {
                ADD_FAILURE() << "the palette stayed open";
                menu->close();
            }
        });
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        ASSERT_TRUE(onPalette.acted());
        EXPECT_EQ(textColour.colour(), c.picked);
        EXPECT_EQ(face(ButtonState::Normal).style().textColour(), c.picked);
    }
}

// Up from the top row hands the keys back to the menu, which moves on round its entries to
// "其它颜色..." at the bottom; Down from the bottom row reaches it directly.
TEST_F(FocusMarksTest, ThePaletteLeavesTheArrowsPastItsEdgesToTheMenu) {
    const std::vector<Qt::Key> ways[]{
        {Qt::Key_Up}, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}};
    for (const auto& keys : ways) {
        QString active;
        test::ActWhenShown<QMenu> onPalette([&](QMenu* menu) {
            for (Qt::Key key : keys) QTest::keyClick(menu->windowHandle(), key);
            if (menu->activeAction() != nullptr) active = menu->activeAction()->text();
            menu->close();
        });
        picker(ButtonState::Normal, "按钮文字颜色").setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        ASSERT_TRUE(onPalette.acted());
        EXPECT_EQ(active.toStdString(), "其它颜色...");
    }
}

}  // namespace
}  // namespace brontel
