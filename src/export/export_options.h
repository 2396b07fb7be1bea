#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "export/image_format.h"

namespace brontel {

// Drawing factors an export offers: ordinary screens up to the densest phone screens.
inline constexpr int kSmallestScale = 1;
inline constexpr int kLargestScale = 4;

// How the four cells of one scale land in files: one file per state, or one sheet holding
// the four cells in state order, stacked top to bottom or side by side.
enum class SheetLayout { Files, Vertical, Horizontal };

// A ready skin for a toolkit: a Qt style sheet, a web style sheet with a demonstration page,
// a GTK 4 style sheet (each beside the images), or the nine-patch images of an Android
// drawable or of Qt Quick Controls' Imagine style, which take the place of the images.
enum class SkinKit { None, Qss, Css, Gtk, Android, QtQuick };
inline constexpr std::array<SkinKit, 6> kSkinKits{
    SkinKit::None, SkinKit::Qss, SkinKit::Css, SkinKit::Gtk, SkinKit::Android, SkinKit::QtQuick};

// The names layouts and skins go by in designs and on the command line: "files", "vertical",
// "horizontal"; "none", "qss", "css", "gtk", "android", "qtquick". Nothing for any other name.
std::optional<SheetLayout> sheetLayoutNamed(const QString& name);
std::optional<SkinKit> skinKitNamed(const QString& name);
QString nameOf(SheetLayout layout);
QString nameOf(SkinKit kit);

// Everything one export is asked for. The defaults are the program's own export: four BMP
// files at the design's size.
struct ExportOptions {
    ImageFormat format = ImageFormat::Bmp;
    std::vector<int> scales{1};  // ascending, each within kSmallestScale..kLargestScale
    SheetLayout layout = SheetLayout::Files;
    SkinKit kit = SkinKit::None;

    bool operator==(const ExportOptions&) const = default;
};

// Why a set of choices is no export's, as data each program words in its own way.
struct ExportOptionsProblem {
    enum class Kind {
        NoScale,          // an export draws at least one scale
        ScaleOutOfRange,  // every factor is from kSmallestScale to kLargestScale
        ScaleRepeated,    // each factor once
        KitWithSheet,     // only the web skin cuts its looks out of a sheet; the others name
                          // an image per look
    };
    Kind kind;
    int scale = 0;  // the factor at fault, for the scale kinds

    bool operator==(const ExportOptionsProblem&) const = default;
};

// The first reason, in the order of the scales as listed, why the options cannot be
// exported as they stand; nothing when they can. Does not ask that the scales be sorted.
std::optional<ExportOptionsProblem> exportOptionsProblem(const ExportOptions& options);

// Whether the kit's images are nine-patch PNG files of its own, written in place of the
// state images whatever the format asked.
bool drawsNinePatches(SkinKit kit);

}  // namespace brontel
