/*
 * Checks parseDesign and readDesign against exact texts. Malformed JSON, wrongly typed or
 * out-of-range values, unknown fields and unreadable design files are refused with one message
 * naming the file, line, column and dotted field path. Enumerations and sizes outside their domain
 * are brought into it instead, and an unreadable picture only adds a warning. Format 1 takes
 * enumerations as numbers and old window controls by object name; format 2 takes names, booleans
 * and "window" objects. States naming one picture share one stored copy.
 */
#include "design/design_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "model/initial_styles.h"
#include "support/scratch_folder.h"

namespace brontel {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// parseDesign reads from memory under the name d.json, which starts every message; folder is where
// relative picture paths are looked up, and only the fixture tests pass one other than ".".
DesignReading parse(const char* json, const QString& folder = ".") {
    return parseDesign(QByteArray(json), "d.json", folder);
}

struct BadDesign {
    const char* json;
    const char* message;  // the whole message, file name first
};

// A refusal must give both no design and the whole message, so a partial design returned beside an
// error fails the first check.
void expectRefused(const BadDesign& c) {
    const DesignReading reading = parse(c.json);
    EXPECT_FALSE(reading.design) << c.json;
    EXPECT_EQ(reading.error, c.message) << c.json;
}

// Text that is no JSON, or JSON that strict readers refuse, in any format.
TEST(DesignReader, RefusesMalformedTextNamingThePlace) {
    // Columns are 1-based and point at the offending character. Unterminated text is reported one
    // past its end (column 15 for 14 characters) and empty text at 1:1. The number 01 fails at its
    // second digit, since 0 is already a whole number. A duplicate key is reported at the second
    // key, also when an escape spells it, since the message names the resolved key.
    const BadDesign cases[] = {
        {"{\"width\": 270,", "d.json:1:15: malformed JSON: unterminated object"},
        {"{\n  \"width\": 270\n  \"height\": 5\n}",
         "d.json:3:3: malformed JSON: expected \",\" or \"}\""},
        {"{\n \"caption\": \"正常\" x}", "d.json:2:18: malformed JSON: expected \",\" or \"}\""},
        {"", "d.json:1:1: malformed JSON: unexpected end of text, expected a value"},
        {"{} {}", "d.json:1:4: malformed JSON: text after the value"},
        {"{\"width\": 01}", "d.json:1:12: malformed JSON: expected \",\" or \"}\""},
        {"{\"width\": 1e400}", "d.json:1:11: malformed JSON: number out of range"},
        {"{\"a\": \"\\x\"}", "d.json:1:8: malformed JSON: bad escape sequence"},
        {"{\"a\": \"\xC0\xAF\"}", "d.json:1:8: malformed JSON: not UTF-8 text"},
        {"{\"a\": \"\xED\xA0\x80\"}", "d.json:1:8: malformed JSON: not UTF-8 text"},
        {"{\"width\": 5, \"width\": 6}", "d.json:1:14: malformed JSON: duplicate key \"width\""},
        {"{\"width\": 5, \"w\\u0069dth\": 6}",
         "d.json:1:14: malformed JSON: duplicate key \"width\""},
        {"{\"hot\": {\"border\": 1,\n  \"border\": 2}}",
         "d.json:2:3: malformed JSON: duplicate key \"border\""},
        {"{\"hot\": {\"caption\": \"a\tb\"}}",
         "d.json:1:23: malformed JSON: control character in a string"},
        {"{\"hot\": {\"caption\": \"first\nsecond\"}}",
         "d.json:1:27: malformed JSON: control character in a string"},
        {"{\"hot\": {\"font\": {\"name\": \"\x1F\"}}}",
         "d.json:1:28: malformed JSON: control character in a string"},
        {"{\"hot\": {\"caption\": \"\\ud800\"}}",
         "d.json:1:22: malformed JSON: a lone surrogate escape is not a character"},
        // A break of the grammar is reported before any rule beyond it, wherever it stands.
        {"{\"a\": 1, \"a\": 2, \"b\": }", "d.json:1:23: malformed JSON: expected a value"},
    };
    for (const BadDesign& c : cases) expectRefused(c);
}

// Files without a version, and those of format 1, write enumerations as numbers.
TEST(DesignReader, RefusesBadFormat1DesignsNamingThePlaceAndTheField) {
    // Paths are dotted from the top through state and control names to the member, and columns
    // point at the value: {"depth": 3} fails at column 11, where 3 starts. Formats run from 1 to 2
    // and cornerRegion from 0 to 270 wide and 0 to 220 high. A wrongly typed value is refused,
    // never converted.
    const BadDesign cases[] = {
        {"[1, 2]", "d.json:1:1: top level: expected an object, found an array"},
        {"{\"depth\": 3}", "d.json:1:11: field \"depth\": unknown field"},
        {"{\"title\": \"确定\"}", "d.json:1:11: field \"title\": unknown field"},
        {"{\"hot\": {\"colour\": \"#000000\"}}",
         "d.json:1:20: field \"hot.colour\": unknown field"},
        {"{\"hot\": {\"window\": {}}}", "d.json:1:20: field \"hot.window\": unknown field"},
        {"{\"pressed\": {\"font\": {\"weight\": 700}}}",
         "d.json:1:33: field \"pressed.font.weight\": unknown field"},
        {"{\"format\": 3}",
         "d.json:1:12: field \"format\": format 3 is newer than this brontel reads (format 2); use "
         "a newer brontel"},
        {"{\"format\": 0}", "d.json:1:12: field \"format\": must be at least 1, found 0"},
        {"{\"hot\": {\"pictureData\": \"picture1\"}}",
         "d.json:1:25: field \"hot.pictureData\": no picture \"picture1\""},
        {"{\"pictures\": {\"picture1\": \"Qk0*\"}}",
         "d.json:1:27: field \"pictures.picture1\": not base64 text"},
        {"{\"captions\": [\"a\", \"b\"]}", "d.json:1:14: field \"captions\": expected 4 captions"},
        {"{\"cornerRegion\": {\"width\": 3, \"depth\": 1}}",
         "d.json:1:40: field \"cornerRegion.depth\": unknown field"},
        {"{\"controls\": {\"x\": {\"value\": 3}}}",
         "d.json:1:30: field \"controls.x.value\": expected a string, found a number"},
        {"{\"controls\": {\"按钮正常_底图方式_组合框\": {\"value\": \"9\"}}}",
         "d.json:1:32: field \"controls.按钮正常_底图方式_组合框.value\": \"9\" is not an item of "
         "the list"},
        {"{\"controls\": {\"按钮正常_尺寸_组合框\": {\"value\": \"0\"}}}",
         "d.json:1:30: field \"controls.按钮正常_尺寸_组合框\": no such control in the window"},
        {"{\"controls\": {\"按钮正常_左上_单选框\": {\"value\": \"yes\"}}}",
         "d.json:1:30: field \"controls.按钮正常_左上_单选框.value\": expected \"true\" or "
         "\"false\""},
        {"{\"controls\": {\"按钮正常_按钮文字颜色_颜色选择器\": {\"value\": \"none\"}}}",
         "d.json:1:36: field \"controls.按钮正常_按钮文字颜色_颜色选择器.value\": \"none\" is not "
         "a "
         "colour this picker shows"},
        {"{\"controls\": {\"统一按钮_按钮画布颜色_颜色选择器\": {\"value\": \"red\"}}}",
         "d.json:1:36: field \"controls.统一按钮_按钮画布颜色_颜色选择器.value\": \"red\" is not a "
         "colour this picker shows"},
        {"{\"width\": \"270\"}",
         "d.json:1:11: field \"width\": expected an integer, found a string"},
        {"{\"height\": 2.5}",
         "d.json:1:12: field \"height\": expected an integer, found a fraction"},
        {"{\"cornerDiameter\": null}",
         "d.json:1:20: field \"cornerDiameter\": expected an integer, found null"},
        {"{\"width\": -1}", "d.json:1:11: field \"width\": must be 0 or more, found -1"},
        {"{\"height\": -3}", "d.json:1:12: field \"height\": must be 0 or more, found -3"},
        {"{\"cornerRegion\": {\"width\": 271}}",
         "d.json:1:28: field \"cornerRegion.width\": must be from 0 to 270, found 271"},
        {"{\"cornerRegion\": {\"height\": 2000000000}}",
         "d.json:1:29: field \"cornerRegion.height\": must be from 0 to 220, found 2000000000"},
        {"{\"cornerRegion\": {\"width\": -1}}",
         "d.json:1:28: field \"cornerRegion.width\": must be from 0 to 270, found -1"},
        {"{\"normal\": 3}", "d.json:1:12: field \"normal\": expected an object, found a number"},
        {"{\"normal\": {\"caption\": 5}}",
         "d.json:1:24: field \"normal.caption\": expected a string, found a number"},
        {"{\"normal\": {\"border\": true}}",
         "d.json:1:23: field \"normal.border\": expected an integer, found a boolean"},
        {"{\"format\": 1, \"normal\": {\"border\": \"raised\"}}",
         "d.json:1:36: field \"normal.border\": expected an integer, found a string; names such "
         "as \"raised\" need \"format\": 2"},
        {"{\"hot\": {\"font\": {\"size\": \"12\"}}}",
         "d.json:1:27: field \"hot.font.size\": expected an integer, found a string"},
        {"{\"hot\": {\"font\": {\"bold\": 1}}}",
         "d.json:1:27: field \"hot.font.bold\": expected a boolean, found a number"},
        {"{\"hot\": {\"font\": []}}",
         "d.json:1:18: field \"hot.font\": expected an object, found an array"},
        {"{\"disabled\": {\"picture\": null}}",
         "d.json:1:26: field \"disabled.picture\": expected a string, found null"},
        {"{\"normal\": {\"picture\": \"real.png\\u0000.jpg\"}}",
         "d.json:1:12: field \"normal.picture\": the path holds a NUL character"},
    };
    for (const BadDesign& c : cases) expectRefused(c);
}

TEST(DesignReader, RefusesColoursThatDoNotParse) {
    // Each text here is refused, including the empty one, one without the leading #, and None with
    // a capital; face colours also take the lowercase none, which the message offers.
    for (const char* colour : {"#12345", "#1234567", "red", "FF0000", "#GG0000", "", "None"}) {
        const std::string json = std::string("{\"normal\": {\"backColour\": \"") + colour + "\"}}";
        const DesignReading reading = parse(json.c_str());
        // Column 27 is where the colour's string begins after the fixed prefix, the same for every
        // colour tried.
        EXPECT_EQ(reading.error, std::string("d.json:1:27: field \"normal.backColour\": \"") +
                                     colour + "\" is not a colour; write \"#RRGGBB\" or \"none\"");
    }
}

TEST(DesignReader, AnEmptyDesignIsTheInitialOne) {
    const DesignReading reading = parse("{}");
    ASSERT_TRUE(reading.design) << reading.error;
    // An empty object changes nothing, so every value is initialDesign's; the checks after it also
    // pin initialDesign's own width, height and hot back colour.
    EXPECT_EQ(*reading.design, initialDesign());
    EXPECT_EQ(reading.design->width, 270);
    EXPECT_EQ(reading.design->height, 220);
    EXPECT_EQ(reading.design->states[1].face.backColour(), 0xFFD2A2u);
}

TEST(DesignReader, ReadsEveryFieldAndHoldsItToItsDomain) {
    // Values of the right type but outside a field's domain are taken in rather than refused:
    // width 300 and height 1e12 read as 270 and 220, cornerDiameter -7 is kept, and the hot
    // enumerations and frame width end as asserted below.
    const DesignReading reading = parse(R"({
        "width": 300, "height": 1e12, "cornerDiameter": -7,
        "hot": {
            "caption": "第一行\n第二行", "textEffect": 9, "border": -2, "frameWidth": 2,
            "pictureMode": 1, "gradientMode": 100, "hAlign": 0, "vAlign": 2, "wordWrap": 7,
            "frameColour1": "#FF0000", "frameColour2": "none", "frameColour3": "#00ff00",
            "textColour": "#0000FF", "backColour": "#123456", "gradientColour1": "#010203",
            "gradientColour2": "#A0B0C0", "gradientColour3": "none", "canvasColour": "#FEDCBA",
            "font": {"name": "宋体", "size": 12, "bold": true, "italic": true,
                     "underline": true, "strikeout": true, "angle": 900}
        },
        "pressed": {"backColour": "#000000", "font": null}
    })");
    ASSERT_TRUE(reading.design) << reading.error;
    const Design& design = *reading.design;
    EXPECT_EQ(design.width, 270);
    EXPECT_EQ(design.height, 220);
    EXPECT_EQ(design.cornerDiameter, -7);
    const FaceStyle& hot = design.states[1].face;
    EXPECT_EQ(hot.caption(), "第一行\n第二行");
    EXPECT_EQ(hot.textEffect(), 3);
    EXPECT_EQ(hot.border(), 0);
    EXPECT_EQ(hot.frameWidth(), 5);
    EXPECT_EQ(hot.pictureMode(), 1);
    EXPECT_EQ(hot.gradientMode(), 8);
    EXPECT_EQ(hot.hAlign(), 0);
    EXPECT_EQ(hot.vAlign(), 2);
    EXPECT_EQ(hot.wordWrap(), 0);              // only 1 wraps; the flag is kept as 0 or 1
    EXPECT_EQ(hot.frameColour1(), 0x0000FFu);  // red lives in the low byte
    EXPECT_EQ(hot.frameColour2(), NoColour);
    EXPECT_EQ(hot.frameColour3(), 0x00FF00u);
    EXPECT_EQ(hot.textColour(), 0xFF0000u);
    // "#123456" puts 0x12 red in the low byte and 0x56 blue in the high byte, giving 0x563412;
    // every colour here follows that order.
    EXPECT_EQ(hot.backColour(), 0x563412u);
    EXPECT_EQ(hot.gradientColour1(), 0x030201u);
    EXPECT_EQ(hot.gradientColour2(), 0xC0B0A0u);
    EXPECT_EQ(hot.gradientColour3(), NoColour);
    // A canvasColour written inside a state object belongs to that state, not to its face.
    EXPECT_EQ(design.states[1].canvasColour, 0xBADCFEu);
    EXPECT_EQ(hot.font(), (FontSpec{900, true, true, true, true, 12, "宋体"}));
    EXPECT_EQ(design.states[2].face.backColour(), 0u);
    EXPECT_EQ(design.states[2].face.caption(), "按下按钮文字");  // omitted: the state's own
    EXPECT_FALSE(design.states[2].face.font());
    // States the text never names stay exactly as in initialDesign.
    EXPECT_EQ(design.states[0], initialDesign().states[0]);
}

// Format 2 names every enumeration and writes the flag as a boolean; the window's fields beyond
// the faces come under "window".
TEST(DesignReader, ReadsFormat2ByName) {
    // Format 2 accepts keys that format 1 refuses, such as title, shown unknown above, and also
    // $schema. Fields under "window" are kept as the text written, so "007" and "abc" are not read
    // as numbers.
    const DesignReading reading = parse(R"({
        "$schema": "anywhere", "format": 2, "title": "登录",
        "desktopColours": {"light": "#CACACA", "windowFrame": "#767676"},
        "hot": {
            "textEffect": "engraved", "border": "singleLine", "pictureMode": "tiled",
            "gradientMode": "bottomLeftToTopRight", "hAlign": "left", "vAlign": "bottom",
            "wordWrap": true,
            "window": {"captionField": "点击设置", "frameWidthField": "007",
                       "pictureRow": "cleared", "pictureChooser": "/a.png",
                       "fontChooser": {"name": "宋体", "size": 9}}
        },
        "window": {"widthField": "abc", "canvasColour": "none", "captions": ["a", "", "c", ""]}
    })");
    ASSERT_TRUE(reading.design) << reading.error;
    const Design& design = *reading.design;
    EXPECT_EQ(design.title, "登录");
    DesktopColours colours;
    colours.light = 0xCACACA;
    colours.windowFrame = 0x767676;
    EXPECT_EQ(design.desktopColours, colours);
    const FaceStyle& hot = design.states[1].face;
    EXPECT_EQ(hot.textEffect(), 1);
    EXPECT_EQ(hot.border(), border::SingleLine);
    EXPECT_EQ(hot.pictureMode(), 1);
    // bottomLeftToTopRight reads as 8, the same value gradientMode 100 reached in format 1 above.
    EXPECT_EQ(hot.gradientMode(), 8);
    EXPECT_EQ(hot.hAlign(), 0);
    EXPECT_EQ(hot.vAlign(), 2);
    // The boolean true becomes the 1 that format 1 gives a wrapping face.
    EXPECT_EQ(hot.wordWrap(), 1);
    PageFields page;
    page.captionField = "点击设置";
    page.frameWidthField = "007";
    page.pictureRow = PictureRow::Cleared;
    page.pictureChooser = "/a.png";
    page.fontChooser = FontSpec{.size = 9, .name = "宋体"};
    // A window object inside a state fills that state's page fields; the top-level window below
    // fills the fields all states share.
    EXPECT_EQ(design.states[1].window, page);
    SharedFields shared;
    shared.widthField = "abc";
    shared.canvasColour = NoColour;
    shared.captions = {"a", "", "c", ""};
    EXPECT_EQ(design.window, shared);
}

// The window of format 1 kept every control by its object name; what the faces cannot hold is
// taken from them, the rest is left to the faces.
TEST(DesignReader, TakesFormat1ControlsIntoTheFieldsBeyondTheFaces) {
    // Each control is keyed by its object name and holds its value as a string with an enabled
    // flag; a false flag does not stop the value being taken, as the frame width field's "05"
    // shows.
    const DesignReading reading = parse(R"({"format": 1,
        "normal": {"chosenFont": {"name": "宋体", "size": 9}},
        "captions": ["甲", "", "", ""],
        "controls": {
            "按钮正常_按钮文字_编辑框": {"value": "点击设置", "enabled": true},
            "按钮正常_渐变边框宽度_编辑框": {"value": "05", "enabled": false},
            "按钮正常_背景渐变方式_组合框": {"value": "2", "enabled": true},
            "按钮点燃_底图方式_组合框": {"value": "1", "enabled": true},
            "按钮点燃_按钮底图_编辑框": {"value": "/p.png", "enabled": true},
            "按钮按下_底图方式_组合框": {"value": "0", "enabled": false},
            "按钮禁止_底图方式_组合框": {"value": "3", "enabled": true},
            "按钮禁止_加载底图_通用对话框": {"value": "/q.png", "enabled": true},
            "统一按钮_高度_编辑框": {"value": "-5", "enabled": true},
            "统一按钮_按钮画布颜色_颜色选择器": {"value": "#FF0000", "enabled": true},
            "统一按钮_底图_编辑框": {"value": "/r.png", "enabled": true},
            "通用对话框1": {"value": "/r.png", "enabled": true},
            "按钮正常_左上_单选框": {"value": "false", "enabled": true}
        }})");
    ASSERT_TRUE(reading.design) << reading.error;
    const Design& design = *reading.design;
    EXPECT_EQ(design.states[0].window.captionField, "点击设置");
    EXPECT_EQ(design.states[0].window.frameWidthField, "05");
    EXPECT_EQ(design.states[0].window.fontChooser, (FontSpec{.size = 9, .name = "宋体"}));
    // The three picture-mode controls differ in value and enabled flag, and give the three
    // PictureRow values; each path control lands in pictureField or pictureChooser depending on
    // which control it is.
    EXPECT_EQ(design.states[1].window.pictureRow, PictureRow::InUse);
    EXPECT_EQ(design.states[1].window.pictureField, "/p.png");
    EXPECT_EQ(design.states[2].window.pictureRow, PictureRow::Cleared);
    EXPECT_EQ(design.states[3].window.pictureRow, PictureRow::Unused);
    EXPECT_EQ(design.states[3].window.pictureChooser, "/q.png");
    EXPECT_EQ(design.window.heightField, "-5");
    // The picker's "#FF0000" is stored with red in the low byte, as 0x0000FF.
    EXPECT_EQ(design.window.canvasColour, 0x0000FFu);
    EXPECT_EQ(design.window.pictureField, "/r.png");
    EXPECT_EQ(design.window.pictureChooser, "/r.png");
    EXPECT_EQ(design.window.captions, (PerState<std::string>{"甲", "", "", ""}));
    // No control alters the normal face, not even the gradient-mode control that belongs to it.
    EXPECT_EQ(design.states[0].face, initialDesign().states[0].face);
}

// The program's size fields make buttons without pixels from "0" or a negative number; a
// saved one opens again, and so does a corner region applied at such a size.
TEST(DesignReader, ReadsAButtonWithoutPixels) {
    // A corner region 220 high is accepted on a design 0 high: the region is held to the fixed 0
    // to 270 and 0 to 220 ranges, not to the design's own size.
    const DesignReading reading =
        parse(R"({"width": 0, "height": 0, "cornerRegion": {"width": 0, "height": 220}})");
    ASSERT_TRUE(reading.design) << reading.error;
    EXPECT_EQ(reading.design->width, 0);
    EXPECT_EQ(reading.design->height, 0);
    EXPECT_EQ(reading.design->cornerRegion, (RegionSize{0, 220}));
}

// Each test gets its own ScratchFolder for the files it writes and reads.
class DesignFiles : public testing::Test {
protected:
    ScratchFolder folder;
};

TEST_F(DesignFiles, PicturesAreFoundBesideTheDesign) {
    // A 3 by 2 picture encoded as BMP in memory gives real picture bytes to write beside the
    // design.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "BMP"));
    folder.write("face.bmp", bmp);
    const QString design = folder.write("d.json", R"({"normal": {"picture": "face.bmp"}})");
    // readDesign looks for face.bmp in the folder that holds d.json.
    const DesignReading reading = readDesign(design);
    ASSERT_TRUE(reading.design) << reading.error;
    // The face holds the file's bytes unchanged, not a re-encoding, and picturePath keeps the name
    // as written, not the resolved path.
    EXPECT_EQ(reading.design->states[0].face.picture(), Bytes(bmp.begin(), bmp.end()));
    EXPECT_EQ(reading.design->states[0].picturePath, "face.bmp");
    EXPECT_TRUE(reading.warnings.empty());
}

// Four states naming one file, or one carried picture, hold one copy of its bytes and one
// revision, so a picture of 64 MiB costs 64 MiB and is decoded for all of them at once.
TEST_F(DesignFiles, StatesNamingOnePictureHoldOneCopyOfIt) {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "BMP"));
    folder.write("face.bmp", bmp);
    const QByteArray fromFile =
        R"({"normal": {"picture": "face.bmp"}, "hot": {"picture": "face.bmp"},
        "pressed": {"picture": "face.bmp"}, "disabled": {"picture": "face.bmp"}})";
    // The carried form keeps the bytes as base64 under a name in "pictures", and each state refers
    // to that name with pictureData.
    const QByteArray carried = R"({"pictures": {"p": ")" + bmp.toBase64() + R"("},
        "normal": {"pictureData": "p"}, "hot": {"pictureData": "p"},
        "pressed": {"pictureData": "p"}, "disabled": {"pictureData": "p"}})";
    for (const QByteArray& text : {fromFile, carried}) {
        const DesignReading reading = parseDesign(text, "d.json", folder.path());
        ASSERT_TRUE(reading.design) << reading.error;
        const auto& states = reading.design->states;
        EXPECT_EQ(states[0].face.picture(), Bytes(bmp.begin(), bmp.end()));
        for (const StateDesign& state : states) {
            // Comparing addresses, not contents, shows that all four faces share one stored
            // picture; equal revisions let one decode serve them all.
            EXPECT_EQ(&state.face.picture(), &states[0].face.picture()) << text.toStdString();
            EXPECT_EQ(state.face.pictureRevision(), states[0].face.pictureRevision());
        }
    }
}

TEST_F(DesignFiles, AnUnreadablePictureOnlyWarns) {
    folder.write("notes.jpg", QByteArray("only some text, no picture at all"));
    // Opening a named pipe for reading waits until a writer appears, so the reader has to refuse
    // pipe.png without waiting on it.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.filePath("pipe.png")).constData(), 0600), 0);
    const std::pair<const char*, const char*> cases[] = {
        {"missing.jpg", "No such file or directory"},
        {"notes.jpg", "not a picture format brontel reads"},
        {"pipe.png", "not a regular file"},  // a FIFO must not block the run
    };
    for (const auto& [name, reason] : cases) {
        const QString design =
            folder.write("d.json", QByteArray(R"({"hot": {"picture": ")") + name + R"("}})");
        const DesignReading reading = readDesign(design);
        ASSERT_TRUE(reading.design) << reading.error;
        EXPECT_TRUE(reading.design->states[1].face.picture().empty()) << name;
        ASSERT_EQ(reading.warnings.size(), 1u) << name;
        // Warnings name the full design path in place of d.json, and 1:9 is the column of the hot
        // object's opening brace.
        EXPECT_THAT(reading.warnings[0],
                    StartsWith(design.toStdString() + ":1:9: field \"hot.picture\""));
        // The resolved full path of the picture is quoted before the reason, and the design is
        // still returned with an empty picture.
        EXPECT_THAT(reading.warnings[0],
                    HasSubstr(folder.filePath(name).toStdString() + "\": " + reason));
        EXPECT_THAT(reading.warnings[0], HasSubstr("drawn without it"));
    }
}

TEST_F(DesignFiles, RefusesFilesOverTheLimitAndFilesThatCannotBeRead) {
    QByteArray large = "{\"normal\": {\"caption\": \"";
    // The caption alone is kDesignFileLimit bytes, so the file is over the limit; the message
    // gives the limit as 128 MiB and as 134217728 bytes, which is 128 × 1024 × 1024.
    large += QByteArray(kDesignFileLimit, 'x') + "\"}}";
    const QString big = folder.write("big.json", large);
    EXPECT_EQ(readDesign(big).error,
              big.toStdString() +
                  ": larger than 128 MiB; a design file may hold at most 134217728 bytes");
    const QString missing = folder.filePath("none.json");
    EXPECT_THAT(readDesign(missing).error, StartsWith(missing.toStdString() + ": cannot read: "));
    // A folder and a FIFO both exist yet are refused before any read, each with its own reason.
    EXPECT_EQ(readDesign(folder.path()).error,
              folder.path().toStdString() + ": cannot read: it is a folder");
    const QString fifo = folder.filePath("pipe.json");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(readDesign(fifo).error, fifo.toStdString() + ": cannot read: not a regular file");
    const QString exact =
        folder.write("exact.json", QByteArray("{}") + QByteArray(kDesignFileLimit - 2, ' '));
    EXPECT_TRUE(readDesign(exact).design);
}

}  // namespace
}  // namespace brontel
