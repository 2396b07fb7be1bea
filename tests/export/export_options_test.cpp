/*
 * Checks that exportOptionsProblem reports the first fault of a set of export choices. It scans
 * the scales in the order they are listed and stops at the first that lies outside 1 to 4 or
 * repeats an earlier one. Only after the scales does it check the combination: Qss, Gtk, Android
 * and QtQuick kits refuse a sheet layout, while Css accepts one. An empty scale list gives
 * NoScale.
 */
#include "export/export_options.h"

#include <gtest/gtest.h>

namespace brontel {
namespace {

using Kind = ExportOptionsProblem::Kind;

// One set of choices and the problem expected for it, or nullopt when the choices are accepted.
struct OptionsCase {
    std::vector<int> scales;
    SheetLayout layout;
    SkinKit kit;
    std::optional<ExportOptionsProblem> problem;
};

// The first fault in the order the scales are listed, then the combination.
TEST(ExportOptionsProblem, NamesTheFirstFaultOfTheChoices) {
    // {2, 2, 9} reports the repeated 2 because it is reached before 9, while {9, 2, 2} reports 9.
    // {1, 1} with Qss on a sheet shows that the scales are judged before the combination.
    const OptionsCase cases[] = {
        {{1}, SheetLayout::Files, SkinKit::None, std::nullopt},
        {{4, 1, 3, 2}, SheetLayout::Vertical, SkinKit::Css, std::nullopt},
        {{2}, SheetLayout::Files, SkinKit::Qss, std::nullopt},
        {{}, SheetLayout::Files, SkinKit::None, ExportOptionsProblem{Kind::NoScale}},
        {{1, 5}, SheetLayout::Files, SkinKit::None, ExportOptionsProblem{Kind::ScaleOutOfRange, 5}},
        {{0}, SheetLayout::Files, SkinKit::None, ExportOptionsProblem{Kind::ScaleOutOfRange, 0}},
        {{2, 2, 9},
         SheetLayout::Files,
         SkinKit::None,
         ExportOptionsProblem{Kind::ScaleRepeated, 2}},
        {{9, 2, 2},
         SheetLayout::Files,
         SkinKit::None,
         ExportOptionsProblem{Kind::ScaleOutOfRange, 9}},
        {{1}, SheetLayout::Horizontal, SkinKit::Qss, ExportOptionsProblem{Kind::KitWithSheet}},
        {{1}, SheetLayout::Vertical, SkinKit::Gtk, ExportOptionsProblem{Kind::KitWithSheet}},
        {{1}, SheetLayout::Vertical, SkinKit::Android, ExportOptionsProblem{Kind::KitWithSheet}},
        {{1}, SheetLayout::Horizontal, SkinKit::QtQuick, ExportOptionsProblem{Kind::KitWithSheet}},
        {{1, 2, 3, 4}, SheetLayout::Files, SkinKit::Android, std::nullopt},
        {{1, 1}, SheetLayout::Vertical, SkinKit::Qss, ExportOptionsProblem{Kind::ScaleRepeated, 1}},
    };
    for (const OptionsCase& c : cases) {
        ExportOptions options;
        options.scales = c.scales;
        options.layout = c.layout;
        options.kit = c.kit;
        // The scale list is printed so that a failing case can be told apart from the others.
        EXPECT_EQ(exportOptionsProblem(options), c.problem) << testing::PrintToString(c.scales);
    }
}

}  // namespace
}  // namespace brontel
