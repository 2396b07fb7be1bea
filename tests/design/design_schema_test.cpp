/*
 * Checks that the design reader (parseDesign) and the JSON schema, applied through
 * test::schemaVerdicts, agree on which design documents they refuse. readerVerdict reduces a
 * reading to an empty string when a design comes back, or to the reader's error otherwise.
 * expectAlike sends a whole batch to the schema in one call and compares each verdict with the
 * reader's. A second test pins down the documents on which the two knowingly differ, and a third
 * feeds writeDesign's output to the schema. Each schema verdict is one string per document, either
 * "ok" or text beginning "refused: ".
 */
#include <gtest/gtest.h>

#include "design/design_reader.h"
#include "design/design_writer.h"
#include "support/schema_validation.h"

namespace brontel {
namespace {

// Pairs a JSON text with the exact message the reader must give. The same message also says what
// the schema must do: an empty one means both accept the document, and any other means both refuse
// it.
struct Document {
    const char* json;
    const char* readerMessage;  // the reader's whole refusal; empty for a design it reads
};

// Parses under the name "d.json", so every expected message starts "d.json:line:column". The
// column points at the offending value: in {"format": 2, "depth": 3} it is 24, where the 3 stands.
// An error about a whole object, such as export.layout, points at the object's opening brace,
// which is column 25.
std::string readerVerdict(const std::string& json) {
    const DesignReading reading = parseDesign(json, "d.json", "/nonexistent");
    // Only a missing design counts as a refusal. Warnings are not looked at, so a design read with
    // warnings still gives "".
    return reading.design ? "" : reading.error;
}

// Each document is refused by both the reader and the schema, or read by both.
void expectAlike(const std::vector<Document>& documents) {
    // The texts are copied into strings so that the whole batch goes to schemaVerdicts in one
    // call. verdicts[i] then lines up with documents[i].
    std::vector<std::string> texts;
    texts.reserve(documents.size());
    for (const Document& d : documents) texts.emplace_back(d.json);
    const std::vector<std::string> verdicts = test::schemaVerdicts(texts);
    for (std::size_t i = 0; i < documents.size(); ++i) {
        // Prints the JSON of the document with any failure that follows, so a failing case can be
        // told apart from its neighbours.
        SCOPED_TRACE(documents[i].json);
        EXPECT_EQ(readerVerdict(texts[i]), documents[i].readerMessage);
        // An empty expected message means the document must be accepted. For example, {"format":
        // 3} expects the reader's message and a verdict starting "refused: ", while {"format": 2}
        // expects "" and a verdict without that prefix.
        const bool refused = *documents[i].readerMessage != '\0';
        // Only the prefix is compared, because the schema's wording is not the reader's. The full
        // verdict is streamed into the failure message.
        EXPECT_EQ(verdicts[i].starts_with("refused: "), refused) << verdicts[i];
    }
}

TEST(DesignSchema, TheSchemaAndTheReaderRefuseTheSameDocuments) {
    // The cases sit on the edges of each range. cornerRegion.height 221 is one above its limit of
    // 220, focusRing.width 5 is one above 4, and width -1 is one below 0. They also include
    // near-misses such as "#12345", a colour followed by a trailing newline, and "QQ=" with
    // padding that is too short.
    expectAlike({
        {R"({"format": 2})", ""},
        {R"({"format": 2, "$schema": "elsewhere", "title": "确定", "width": 300,
             "normal": {"border": "gradientFrame", "wordWrap": true, "font": null,
                        "backColour": "none", "window": {"pictureRow": "cleared"}},
             "window": {"captions": ["a", "b", "c", "d"], "canvasColour": "#00ff00"},
             "export": {"kit": "qss", "scales": [1, 2]},
             "pictures": {"p": "QUJD"}})",
         ""},
        {R"({"format": 3})",
         "d.json:1:12: field \"format\": format 3 is newer than this brontel reads (format 2); "
         "use a newer brontel"},
        {R"({"format": 2, "depth": 3})", "d.json:1:24: field \"depth\": unknown field"},
        {R"({"format": 2, "controls": {}})", "d.json:1:27: field \"controls\": unknown field"},
        {R"({"format": 2, "captions": ["", "", "", ""]})",
         "d.json:1:27: field \"captions\": unknown field"},
        {R"({"format": 2, "hot": {"chosenFont": null}})",
         "d.json:1:37: field \"hot.chosenFont\": unknown field"},
        {R"({"format": 2, "hot": {"border": 5}})",
         "d.json:1:33: field \"hot.border\": expected one of none, sunken, raised, shallowSunken, "
         "pictureFrame, singleLine, gradientFrame, found a number"},
        {R"({"format": 2, "hot": {"border": "Raised"}})",
         "d.json:1:33: field \"hot.border\": \"Raised\" is not one of none, sunken, raised, "
         "shallowSunken, pictureFrame, singleLine, gradientFrame"},
        {R"({"format": 2, "hot": {"textEffect": "sunken"}})",
         "d.json:1:37: field \"hot.textEffect\": \"sunken\" is not one of plain, engraved, "
         "embossed, shadow"},
        {R"({"format": 2, "hot": {"gradientMode": "diagonal"}})",
         "d.json:1:39: field \"hot.gradientMode\": \"diagonal\" is not one of none, topToBottom, "
         "leftToRight, topLeftToBottomRight, topRightToBottomLeft, bottomToTop, rightToLeft, "
         "bottomRightToTopLeft, bottomLeftToTopRight"},
        {R"({"format": 2, "hot": {"hAlign": "center"}})",
         "d.json:1:33: field \"hot.hAlign\": \"center\" is not one of left, centre, right"},
        {R"({"format": 2, "hot": {"wordWrap": 1}})",
         "d.json:1:35: field \"hot.wordWrap\": expected a boolean, found a number"},
        {R"({"format": 2, "hot": {"frameWidth": 2.5}})",
         "d.json:1:37: field \"hot.frameWidth\": expected an integer, found a fraction"},
        {R"({"format": 2, "hot": {"textColour": "#12345"}})",
         "d.json:1:37: field \"hot.textColour\": \"#12345\" is not a colour; write \"#RRGGBB\" or "
         "\"none\""},
        {R"({"format": 2, "hot": {"textColour": "#123456\n"}})",
         "d.json:1:37: field \"hot.textColour\": \"#123456\n\" is not a colour; write "
         "\"#RRGGBB\" or \"none\""},
        {R"({"format": 2, "hot": {"font": {"weight": 700}}})",
         "d.json:1:42: field \"hot.font.weight\": unknown field"},
        {R"({"format": 2, "hot": {"window": {"pictureRow": "off"}}})",
         "d.json:1:48: field \"hot.window.pictureRow\": \"off\" is not one of unused, inUse, "
         "cleared"},
        {R"({"format": 2, "hot": {"window": {"captionField": 3}}})",
         "d.json:1:50: field \"hot.window.captionField\": expected a string, found a number"},
        {R"({"format": 2, "hot": {"window": {"gradient": 1}}})",
         "d.json:1:46: field \"hot.window.gradient\": unknown field"},
        {R"({"format": 2, "window": {"canvasColour": "red"}})",
         "d.json:1:42: field \"window.canvasColour\": \"red\" is not a colour; write \"#RRGGBB\" "
         "or "
         "\"none\""},
        {R"({"format": 2, "window": {"captions": ["a"]}})",
         "d.json:1:38: field \"window.captions\": expected 4 captions"},
        {R"({"format": 2, "desktopColours": {"light": "none"}})",
         "d.json:1:43: field \"desktopColours.light\": a desktop colour is never \"none\""},
        {R"({"format": 2, "desktopColours": {"face": "#FFFFFF"}})",
         "d.json:1:42: field \"desktopColours.face\": unknown field"},
        {R"({"format": 2, "title": 5})",
         "d.json:1:24: field \"title\": expected a string, found a number"},
        {R"({"format": 2, "$schema": null})",
         "d.json:1:26: field \"$schema\": expected a string, found null"},
        {R"({"format": 2, "width": -1})",
         "d.json:1:24: field \"width\": must be 0 or more, found -1"},
        {R"({"format": 2, "cornerRegion": {"height": 221}})",
         "d.json:1:42: field \"cornerRegion.height\": must be from 0 to 220, found 221"},
        {R"({"format": 2, "pictures": {"p": "QUJD\n"}})",
         "d.json:1:33: field \"pictures.p\": not base64 text"},
        {R"({"format": 2, "pictures": {"p": "QQ="}})",
         "d.json:1:33: field \"pictures.p\": not base64 text"},
        {R"({"format": 2, "export": {"kit": "qss", "layout": "vertical"}})",
         "d.json:1:25: field \"export.layout\": only the web skin takes a sheet; the kit \"qss\" "
         "takes the layout \"files\""},
        {R"({"format": 2, "export": {"kit": "qtquick", "scales": [1, 2, 3]}})", ""},
        {R"({"format": 2, "export": {"kit": "css", "layout": "horizontal"}})", ""},
        {R"({"format": 2, "export": {"kit": "android", "layout": "horizontal"}})",
         "d.json:1:25: field \"export.layout\": only the web skin takes a sheet; the kit "
         "\"android\" takes the layout \"files\""},
        {R"({"format": 2, "export": {"kit": "gtk4"}})",
         "d.json:1:25: field \"export.kit\": \"gtk4\" is not one of none, qss, css, gtk, android, "
         "qtquick"},
        {R"({"format": 2, "export": {"scales": [2, 2]}})",
         "d.json:1:25: field \"export.scales\": scale 2 is listed twice"},
        {R"({"format": 2, "focusRing": {"colour": "#005FCC", "width": 4, "inset": 0,
             "style": "dotted"}, "checkedLook": "normal"})",
         ""},
        {R"({"format": 2, "focusRing": null})", ""},
        {R"({"format": 2, "focusRing": {"width": 5}})",
         "d.json:1:38: field \"focusRing.width\": must be from 1 to 4, found 5"},
        {R"({"format": 2, "focusRing": {"colour": "none"}})",
         "d.json:1:39: field \"focusRing.colour\": \"none\" is not a colour; write \"#RRGGBB\""},
        {R"({"format": 2, "checkedLook": "disabled"})",
         "d.json:1:30: field \"checkedLook\": \"disabled\" is not one of normal, hot, pressed"},
    });
}

// What no schema can say, the reader still refuses: the README names these. And a file without
// a version is of format 1, which the reader reads and the schema does not describe.
TEST(DesignSchema, WhereTheSchemaAndTheReaderDiffer) {
    // A document without "format" is format 1 to the reader, which still reads it, while the
    // schema requires the field.
    EXPECT_EQ(test::schemaVerdicts({R"({"width": 5})"}),
              std::vector<std::string>{"refused: 'format' is a required property"});
    EXPECT_EQ(readerVerdict(R"({"width": 5})"), "");
    // The schema accepts all three of these documents, yet the reader refuses each of them. The
    // first repeats a key, the second has a pictureData naming an entry that no "pictures" object
    // holds, and the third has a caption that is a lone high surrogate escape.
    const std::vector<std::string> documents = {
        R"({"format": 2, "width": 5, "width": 6})",
        R"({"format": 2, "hot": {"pictureData": "missing"}})",
        R"({"format": 2, "hot": {"caption": "\ud800"}})",
    };
    const std::vector<std::string> verdicts = test::schemaVerdicts(documents);
    for (std::size_t i = 0; i < documents.size(); ++i) {
        SCOPED_TRACE(documents[i]);
        EXPECT_EQ(verdicts[i], "ok");
        // Only the fact of a refusal is checked here, not the reader's wording.
        EXPECT_NE(readerVerdict(documents[i]), "");
    }
}

// Whatever the writer writes, every field and every window field set, the schema takes.
TEST(DesignSchema, EveryDesignTheWriterWritesIsValid) {
    // Starting from the initial design, the test fills the optional parts: corner region, desktop
    // colours, focus ring, checked look, export options, per-state font and flags, an embedded
    // picture with its path, and window fields. The writer then has to emit each of them, and the
    // schema has to take each one.
    Design design = initialDesign();
    design.title = "登录";
    design.cornerRegion = RegionSize{100, 20};
    design.desktopColours = DesktopColours{};
    design.focusRing = FocusRing{0x005FCC, 3, 2, FocusRingStyle::Dotted};
    design.checkedLook = CheckedLook::Hot;
    design.exportOptions =
        ExportOptions{ImageFormat::Png, {1, 3}, SheetLayout::Vertical, SkinKit::Css};
    // Designated initialisers set only bold, size and name. Every other FontSpec member keeps its
    // default.
    design.states[1].face.setFont(FontSpec{.bold = true, .size = 12, .name = "宋体"});
    design.states[1].face.setWordWrap(1);
    design.states[1].face.setCaptionShift(1);
    design.states[2].face.setPicture(Bytes{'B', 'M'});
    design.states[2].picturePath = "a.bmp";
    // The state's window fields and the design-wide window fields include empty strings, a path
    // and NoColour. These give the schema values at the edges of what it allows.
    design.states[3].window = {"点击设置", "07", PictureRow::Cleared, "", "/a.png", FontSpec{}};
    design.window = {"1", "2", "3", ",,,", "/b.png", "/b.png", NoColour, {"a", "", "", ""}};
    // The untouched initial design and the filled one are checked in a single batch, and their
    // verdicts come back in the same order.
    EXPECT_EQ(test::schemaVerdicts({writeDesign(initialDesign()), writeDesign(design)}),
              (std::vector<std::string>{"ok", "ok"}));
}

}  // namespace
}  // namespace brontel
