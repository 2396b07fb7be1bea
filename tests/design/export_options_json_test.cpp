/*
 * Checks that a design's export choices (image format, scales, sheet layout, skin kit) come back
 * unchanged from writeDesign and parseDesign, that a design with no "export" object stays without
 * one, and that bad values are refused. Each refusal message names the file, line, column and
 * dotted field path. exportOptionsFor is checked to prefer the choices it is given over the
 * design's own. All parsing goes through one helper that fixes the file name, so expected messages
 * can be compared as whole strings.
 */
#include <gtest/gtest.h>

#include "design/design_reader.h"
#include "design/design_writer.h"

namespace brontel {
namespace {

// The "d.json" passed here is the name every expected error message begins with.
DesignReading parse(const std::string& json) {
    return parseDesign(QByteArray::fromStdString(json), "d.json", ".");
}

// Every choice of every kind, and the defaults, come back from a write and a read.
TEST(DesignExportOptions, SurviveAWriteAndARead) {
    // Scales are listed in ascending order because reading sorts them. A sheet layout is paired
    // only with the Css or None kit, since the bad-value cases show qss and android refused with
    // one.
    const ExportOptions cases[] = {
        {},
        {ImageFormat::Png, {1, 2, 3, 4}, SheetLayout::Vertical, SkinKit::Css},
        {ImageFormat::Bmp, {3}, SheetLayout::Horizontal, SkinKit::None},
        {ImageFormat::Png, {2, 4}, SheetLayout::Files, SkinKit::Qss},
        {ImageFormat::Png, {1, 2}, SheetLayout::Files, SkinKit::Gtk},
        {ImageFormat::Bmp, {1, 2, 3, 4}, SheetLayout::Files, SkinKit::Android},
        {ImageFormat::Png, {1, 3}, SheetLayout::Files, SkinKit::QtQuick},
    };
    for (const ExportOptions& options : cases) {
        Design design = initialDesign();
        design.exportOptions = options;
        const std::string text = writeDesign(design);
        const DesignReading reading = parse(text);
        // ASSERT ends the whole test on a failed parse, before the empty optional below is
        // dereferenced.
        ASSERT_TRUE(reading.design) << reading.error;
        // Comparing whole designs also shows that writing the options disturbed no other field;
        // the written text is printed on failure.
        EXPECT_EQ(*reading.design, design) << text;
    }
}

// A design saved before export choices existed has none, and writing it adds none, so it
// still exports four BMP files.
TEST(DesignExportOptions, ADesignWithoutThemHasNoneAndWritesNone) {
    const DesignReading reading = parse("{\"width\": 90}");
    ASSERT_TRUE(reading.design) << reading.error;
    // The optional stays empty; reading does not fill it with defaults.
    EXPECT_FALSE(reading.design->exportOptions);
    // Writing emits no "export" key for an empty optional, so an older file read and written again
    // stays free of one.
    EXPECT_EQ(writeDesign(*reading.design).find("\"export\""), std::string::npos);
    EXPECT_EQ(exportOptionsFor(*reading.design, std::nullopt), ExportOptions{});
}

TEST(DesignExportOptions, LeftOutMembersKeepTheirDefaultsAndScalesAreSorted) {
    // Only scales are given, and out of order: [3, 1] is read as {1, 3}, while format, layout and
    // kit take Bmp, Files and None.
    const DesignReading reading = parse(R"({"export": {"scales": [3, 1]}})");
    ASSERT_TRUE(reading.design) << reading.error;
    EXPECT_EQ(reading.design->exportOptions,
              (ExportOptions{ImageFormat::Bmp, {1, 3}, SheetLayout::Files, SkinKit::None}));
}

// Choices given by a command line win over the design's own.
TEST(DesignExportOptions, GivenChoicesWinOverTheDesigns) {
    Design design = initialDesign();
    design.exportOptions = ExportOptions{ImageFormat::Png, {2}};
    const ExportOptions given{ImageFormat::Bmp, {1, 4}};
    // Format Bmp and scales {1, 4} both come from the given options, not from the design's Png and
    // {2}.
    EXPECT_EQ(exportOptionsFor(design, given), given);
    // std::nullopt stands for no command-line choice, so the design's own options are returned.
    EXPECT_EQ(exportOptionsFor(design, std::nullopt), *design.exportOptions);
}

struct BadExport {
    const char* json;
    const char* message;
};

TEST(DesignExportOptions, BadValuesAreRefusedNamingTheField) {
    const BadExport cases[] = {
        {R"({"export": "png"})",
         "d.json:1:12: field \"export\": expected an object, found a string"},
        {R"({"export": {"folder": "/tmp"}})",
         "d.json:1:12: field \"export.folder\": unknown field"},
        {R"({"export": {"format": "gif"}})",
         "d.json:1:12: field \"export.format\": \"gif\" is not one of bmp, png"},
        {R"({"export": {"format": "PNG"}})",
         "d.json:1:12: field \"export.format\": \"PNG\" is not one of bmp, png"},
        {R"({"export": {"format": 1}})",
         "d.json:1:12: field \"export.format\": expected a string, found a number"},
        {R"({"export": {"scales": 2}})",
         "d.json:1:12: field \"export.scales\": expected an array, found a number"},
        {R"({"export": {"scales": []}})",
         "d.json:1:12: field \"export.scales\": an export needs at least one scale"},
        {R"({"export": {"scales": [0]}})",
         "d.json:1:12: field \"export.scales\": each scale must be a whole number from 1 to 4"},
        {R"({"export": {"scales": [5]}})",
         "d.json:1:12: field \"export.scales\": each scale must be a whole number from 1 to 4"},
        {R"({"export": {"scales": [1.5]}})",
         "d.json:1:12: field \"export.scales\": each scale must be a whole number from 1 to 4"},
        {R"({"export": {"scales": ["2"]}})",
         "d.json:1:12: field \"export.scales\": each scale must be a whole number from 1 to 4"},
        {R"({"export": {"scales": [2, 1, 2]}})",
         "d.json:1:12: field \"export.scales\": scale 2 is listed twice"},
        {R"({"export": {"layout": "grid"}})",
         "d.json:1:12: field \"export.layout\": \"grid\" is not one of files, vertical, "
         "horizontal"},
        {R"({"export": {"kit": null}})",
         "d.json:1:12: field \"export.kit\": expected a string, found null"},
        {R"({"export": {"kit": "gtk3"}})",
         "d.json:1:12: field \"export.kit\": \"gtk3\" is not one of none, qss, css, gtk, android, "
         "qtquick"},
        {R"({"export": {"kit": "qss", "layout": "vertical"}})",
         "d.json:1:12: field \"export.layout\": only the web skin takes a sheet; the kit \"qss\" "
         "takes the layout \"files\""},
        {R"({"export": {"layout": "horizontal", "kit": "android"}})",
         "d.json:1:12: field \"export.layout\": only the web skin takes a sheet; the kit "
         "\"android\" takes the layout \"files\""},
        {"{\"export\": {\"kit\": \"css\",\n \"kit\": \"qss\"}}",
         "d.json:2:2: malformed JSON: duplicate key \"kit\""},
    };
    // Each case must yield no design and exactly the expected message; the JSON is printed to
    // identify a failing case.
    for (const BadExport& c : cases) {
        const DesignReading reading = parse(c.json);
        EXPECT_FALSE(reading.design) << c.json;
        EXPECT_EQ(reading.error, c.message) << c.json;
    }
}

}  // namespace
}  // namespace brontel
