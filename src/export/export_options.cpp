/*
 * Converts sheet layouts and skin kits to and from their command-line names through tables of
 * pairs, and checks whether a set of export options can be exported. The same lookup templates
 * serve both enums, so adding a choice means adding one table entry.
 */
#include "export/export_options.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace brontel {
namespace {

template <typename Choice, std::size_t Count>
using Names = std::array<std::pair<Choice, const char*>, Count>;

constexpr Names<SheetLayout, 3> kLayoutNames{{{SheetLayout::Files, "files"},
                                              {SheetLayout::Vertical, "vertical"},
                                              {SheetLayout::Horizontal, "horizontal"}}};
constexpr Names<SkinKit, 6> kKitNames{{{SkinKit::None, "none"},
                                       {SkinKit::Qss, "qss"},
                                       {SkinKit::Css, "css"},
                                       {SkinKit::Gtk, "gtk"},
                                       {SkinKit::Android, "android"},
                                       {SkinKit::QtQuick, "qtquick"}}};

template <typename Choice, std::size_t Count>
std::optional<Choice> choiceNamed(const QString& text, const Names<Choice, Count>& names) {
    // Matching is exact and case-sensitive, so "Vertical" finds nothing.
    for (const auto& [choice, name] : names) {
        if (text == QLatin1String(name)) return choice;
    }
    return std::nullopt;
}

template <typename Choice, std::size_t Count>
QString nameIn(Choice choice, const Names<Choice, Count>& names) {
    for (const auto& [each, name] : names) {
        if (each == choice) return QLatin1String(name);
    }
    // A value missing from the table gets the first entry's name, "files" or "none".
    return QLatin1String(names[0].second);
}

}  // namespace

std::optional<SheetLayout> sheetLayoutNamed(const QString& name) {
    return choiceNamed(name, kLayoutNames);
}

std::optional<SkinKit> skinKitNamed(const QString& name) {
    return choiceNamed(name, kKitNames);
}

QString nameOf(SheetLayout layout) {
    return nameIn(layout, kLayoutNames);
}

QString nameOf(SkinKit kit) {
    return nameIn(kit, kKitNames);
}

std::optional<ExportOptionsProblem> exportOptionsProblem(const ExportOptions& options) {
    using Kind = ExportOptionsProblem::Kind;
    const std::vector<int>& scales = options.scales;
    if (scales.empty()) return ExportOptionsProblem{Kind::NoScale};
    // Scales are checked in list order and the first fault is reported. Range is tested before
    // repetition, so {2, 5, 2} reports 5 as out of range, while {2, 3, 2} reports 2 as repeated at
    // its second place.
    for (auto it = scales.begin(); it != scales.end(); ++it) {
        if (*it < kSmallestScale || *it > kLargestScale) {
            return ExportOptionsProblem{Kind::ScaleOutOfRange, *it};
        }
        // Searches only the scales before this one, so the first occurrence of a value passes and
        // a later copy is the one reported.
        if (std::find(scales.begin(), it, *it) != it) {
            return ExportOptionsProblem{Kind::ScaleRepeated, *it};
        }
    }
    // Only a plain export and the web skin may ask for a sheet; for example, the GTK kit with a
    // vertical layout gives KitWithSheet.
    const bool takesSheet = options.kit == SkinKit::None || options.kit == SkinKit::Css;
    if (!takesSheet && options.layout != SheetLayout::Files) {
        return ExportOptionsProblem{Kind::KitWithSheet};
    }
    return std::nullopt;
}

// The Android and Qt Quick kits write nine-patch images, which take the place of the ordinary
// state images.
bool drawsNinePatches(SkinKit kit) {
    return kit == SkinKit::Android || kit == SkinKit::QtQuick;
}

}  // namespace brontel
