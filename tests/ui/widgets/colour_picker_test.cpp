/*
 * Tests ColourPicker's two ways of changing colour. setColour from code changes it silently.
 * pickColour, or a choice in the dropdown palette, sets it and emits colourPicked every time. The
 * palette is a QMenu opened by clicking the shown picker; ActWhenShown hands that menu, or the
 * colour dialog, to a callback so the test can click a swatch, choose an entry or close it, and
 * acted() tells whether the callback ran. A picker built with true as its second argument accepts
 * and offers NoColour; one built with false does neither.
 */
#include "ui/widgets/colour_picker.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QColorDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "act_when_shown.h"
#include "ui/widgets/palette_grid.h"

namespace brontel {
namespace {

// Compares the whole action text, so the entry must be named exactly; returns null when no action
// matches.
QAction* findAction(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

// Making the entry active and pressing Return triggers it as a keyboard choice, without needing
// its place on screen.
void chooseEntry(QMenu* menu, QAction* action) {
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
}

TEST(ColourPicker, SettingFromCodeIsSilent) {
    ColourPicker picker(0x000000, false);
    QSignalSpy picked(&picker, &ColourPicker::colourPicked);
    picker.setColour(0x123456);
    EXPECT_EQ(picker.colour(), 0x123456u);
    EXPECT_EQ(picked.count(), 0);
}

// Two picks of the same colour give two signals: colourPicked reports each pick, not only a
// change.
TEST(ColourPicker, PickingTakesTheColourAndReportsEvenTheSameColour) {
    ColourPicker picker(0x00FF00, true);
    QSignalSpy picked(&picker, &ColourPicker::colourPicked);
    picker.pickColour(0x0000FF);
    picker.pickColour(0x0000FF);
    EXPECT_EQ(picker.colour(), 0x0000FFu);
    EXPECT_EQ(picked.count(), 2);
}

struct NoColourCase {
    const char* name;
    bool offered;
    Colour expected;
    int reports;
};

void PrintTo(const NoColourCase& c, std::ostream* os) {
    *os << c.name;
}

class ColourPickerNoColour : public testing::TestWithParam<NoColourCase> {};

TEST_P(ColourPickerNoColour, OnlyPickersOfferingItCanYieldNoColour) {
    const NoColourCase& c = GetParam();
    ColourPicker picker(0x808080, c.offered);
    QSignalSpy picked(&picker, &ColourPicker::colourPicked);
    // When NoColour is not offered the pick is refused: the colour stays 0x808080 and no signal is
    // emitted.
    picker.pickColour(NoColour);
    EXPECT_EQ(picker.colour(), c.expected);
    EXPECT_EQ(picked.count(), c.reports);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColourPickerNoColour,
                         testing::Values(NoColourCase{"Offered", true, NoColour, 1},
                                         NoColourCase{"NotOffered", false, 0x808080, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class ColourPickerPalette : public testing::Test {
protected:
    // The picker must be shown and at least 10 pixels each way so that the click at (10, 10) lands
    // on it and opens the palette.
    ColourPickerPalette() {
        picker.resize(48, 20);
        picker.show();
    }

    // Clicks the picker and lets `act` work on the palette it drops down.
    bool openPalette(const std::function<void(QMenu*)>& act) {
        test::ActWhenShown<QMenu> onMenu(act);
        QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(10, 10));
        return onMenu.acted();
    }

    // Built with true so the palette holds the entry for no colour that
    // NoColourEntryYieldsTheMarker chooses.
    ColourPicker picker{0x000000, true};
    // Declared after the picker because members are built in order, and the spy connects to the
    // picker.
    QSignalSpy picked{&picker, &ColourPicker::colourPicked};
};

TEST_F(ColourPickerPalette, SwatchClickPicksItsColour) {
    // Any swatch would do; the expected colour is read from PaletteGrid::colours() at the same
    // index rather than written out.
    const int index = 9;
    ASSERT_TRUE(openPalette([&](QMenu* menu) {
        auto* grid = menu->findChild<PaletteGrid*>();
        ASSERT_NE(grid, nullptr);
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->swatchRect(index).center());
    }));
    EXPECT_EQ(picker.colour(), PaletteGrid::colours()[index]);
    EXPECT_EQ(picked.count(), 1);
}

TEST_F(ColourPickerPalette, NoColourEntryYieldsTheMarker) {
    ASSERT_TRUE(openPalette([](QMenu* menu) {
        QAction* none = findAction(menu, QStringLiteral("透明"));
        ASSERT_NE(none, nullptr);
        chooseEntry(menu, none);
    }));
    EXPECT_EQ(picker.colour(), NoColour);
    EXPECT_EQ(picked.count(), 1);
}

TEST_F(ColourPickerPalette, OtherColoursOpensTheColourDialog) {
    // The watcher exists before the menu opens, so it is already waiting when choosing the entry
    // opens the colour dialog.
    test::ActWhenShown<QColorDialog> onDialog([](QColorDialog* dialog) {
        dialog->setCurrentColor(QColor(1, 2, 3));
        dialog->accept();
    });
    ASSERT_TRUE(openPalette([](QMenu* menu) {
        QAction* other = findAction(menu, QStringLiteral("其它颜色..."));
        ASSERT_NE(other, nullptr);
        chooseEntry(menu, other);
    }));
    EXPECT_TRUE(onDialog.acted());
    EXPECT_EQ(picker.colour(), rgb(1, 2, 3));
    EXPECT_EQ(picked.count(), 1);
}

// Closing the palette with no choice keeps the starting black and emits nothing.
TEST_F(ColourPickerPalette, ClosingThePaletteWithoutChoiceRaisesNothing) {
    ASSERT_TRUE(openPalette([](QMenu* menu) { menu->close(); }));
    EXPECT_EQ(picker.colour(), 0x000000u);
    EXPECT_EQ(picked.count(), 0);
}

TEST(ColourPickerEntries, PickerWithoutNoColourHasNoSuchEntry) {
    ColourPicker picker(0x000000, false);
    picker.resize(48, 20);
    picker.show();
    // Starts true so a callback that never ran cannot pass for a menu lacking the entry.
    bool hasNoColourEntry = true;
    test::ActWhenShown<QMenu> onMenu([&](QMenu* menu) {
        hasNoColourEntry = findAction(menu, QStringLiteral("透明")) != nullptr;
        EXPECT_NE(findAction(menu, QStringLiteral("其它颜色...")), nullptr);
        menu->close();
    });
    QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(onMenu.acted());
    EXPECT_FALSE(hasNoColourEntry);
}

}  // namespace
}  // namespace brontel
