#include "design/design_writer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "design/design_reader.h"

namespace brontel {
namespace {

Design readBack(const std::string& text) {
    const DesignReading reading = parseDesign(QByteArray::fromStdString(text), "d.json", ".");
    EXPECT_EQ(reading.error, "");
    return reading.design.value_or(Design{});
}

TEST(DesignWriter, TheInitialDesignReadsBackUnchanged) {
    const std::string text = writeDesign(initialDesign());
    EXPECT_EQ(readBack(text), initialDesign());
    EXPECT_NE(text.find("\"caption\": \"正常按钮文字\""), std::string::npos);
    EXPECT_NE(text.find("\"backColour\": \"#FFA8FF\""), std::string::npos);  // red first
    EXPECT_NE(text.find("\"canvasColour\": \"#00FF00\""), std::string::npos);
    // A field added later is written only where it is used, so older designs keep their text.
    EXPECT_EQ(text.find("captionShift"), std::string::npos);
}

TEST(DesignWriter, EveryFieldSurvivesAWriteAndARead) {
    Design design = initialDesign();
    design.width = 100;
    design.height = 1;
    design.cornerDiameter = -3;
    StateDesign& hot = design.states[1];
    hot.face.setCaption("引号\"与\\反斜杠\n\t与控制符\x01");
    hot.face.setFont(FontSpec{-450, true, false, true, false, -9, "Noto \"Sans\""});
    hot.face.setBorder(6);
    hot.face.setFrameWidth(17);
    hot.face.setFrameColour2(NoColour);
    hot.face.setGradientMode(4);
    hot.face.setGradientColour3(0x0A0B0C);
    hot.face.setWordWrap(1);
    hot.face.setTextEffect(2);
    hot.face.setPictureMode(0);
    hot.face.setHAlign(2);
    hot.face.setVAlign(0);
    hot.face.setCaptionShift(1);
    hot.canvasColour = NoColour;
    design.title = "确定 \"蓝\"";
    design.desktopColours =
        DesktopColours{0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112};
    const std::string text = writeDesign(design);
    EXPECT_EQ(readBack(text), design);
    // Enumerations and flags are written by name.
    for (const char* member :
         {"\"border\": \"gradientFrame\"", "\"gradientMode\": \"topRightToBottomLeft\"",
          "\"textEffect\": \"embossed\"", "\"pictureMode\": \"topLeft\"", "\"hAlign\": \"right\"",
          "\"vAlign\": \"top\"", "\"wordWrap\": true", "\"captionShift\": 1"}) {
        EXPECT_NE(text.find(member), std::string::npos) << member;
    }
}

// A design as the window saves it: a corner region from an older size, the fields and choosers
// beyond the faces, and one picture shared by two faces and another of its own.
TEST(DesignWriter, WindowFieldsAndEmbeddedPicturesSurviveAWriteAndARead) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "BMP"));
    const Bytes shared(bmp.begin(), bmp.end());
    Bytes own = shared;
    own.back() ^= 0xFF;

    Design design = initialDesign();
    design.cornerDiameter = 40;
    design.cornerRegion = RegionSize{120, 60};
    design.window.captions = {"一", "", "三,四", "\"五\""};
    design.window.heightField = "-12";
    design.window.canvasColour = NoColour;
    design.window.pictureChooser = "/home/甲/图.png";
    PageFields& normal = design.states[0].window;
    normal.fontChooser = FontSpec{0, true, false, false, true, 14, "宋体"};
    normal.captionField = "点击设置";
    normal.pictureRow = PictureRow::Cleared;
    design.states[2].window.pictureRow = PictureRow::InUse;
    design.states[2].window.pictureField = "/home/甲/图.png";
    design.states[0].face.setPicture(shared);
    design.states[2].face.setPicture(shared);
    design.states[3].face.setPicture(own);
    design.states[3].picturePath = "moved/away.bmp";  // no longer there: the table is used

    const std::string text = writeDesign(design);
    EXPECT_EQ(
        text.rfind("{\n  \"$schema\": \"file:///usr/share/brontel/brontel-design.schema.json\",\n"
                   "  \"format\": 2,\n",
                   0),
        0u);
    const DesignReading reading =
        parseDesign(QByteArray::fromStdString(text), "d.json", "/nonexistent");
    ASSERT_TRUE(reading.design) << reading.error;
    EXPECT_TRUE(reading.warnings.empty());
    EXPECT_EQ(writeDesign(*reading.design), text);
    EXPECT_EQ(reading.design->states[2].face.picture(), shared);
    EXPECT_EQ(reading.design->states[3].face.picture(), own);
    EXPECT_EQ(reading.design->cornerRegion, design.cornerRegion);
    EXPECT_EQ(reading.design->window, design.window);
    for (ButtonState state : kButtonStates) {
        EXPECT_EQ(reading.design->states[indexOf(state)].window,
                  design.states[indexOf(state)].window);
    }
    // Each distinct picture is carried once.
    EXPECT_NE(text.find("\"picture2\""), std::string::npos);
    EXPECT_EQ(text.find("\"picture3\""), std::string::npos);
    // What the faces give is not written again.
    EXPECT_EQ(text.find("\"window\": {}"), std::string::npos);
}

// A damaged carried picture is drawn without, as a damaged file is, and the file it was once
// read from is forgotten: reading the design again must not find a picture there.
TEST(DesignWriter, ADamagedCarriedPictureReadsBackAsNoPicture) {
    const QByteArray text = R"({"pictures": {"picture1": "Qk0AAQ=="},
        "hot": {"picture": "face.bmp", "pictureData": "picture1"}})";
    const DesignReading reading = parseDesign(text, "d.json", "/nonexistent");
    ASSERT_TRUE(reading.design) << reading.error;
    ASSERT_EQ(reading.warnings.size(), 1u);
    EXPECT_EQ(
        reading.warnings[0],
        "d.json:2:55: field \"hot.pictureData\": not a picture format brontel reads; drawn without "
        "it");
    EXPECT_TRUE(reading.design->states[1].face.picture().empty());
    EXPECT_EQ(reading.design->states[1].picturePath, "");
}

}  // namespace
}  // namespace brontel
