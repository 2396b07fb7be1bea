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
    hot.face.setWordWrap(-2);
    hot.canvasColour = NoColour;
    EXPECT_EQ(readBack(writeDesign(design)), design);
}

// A design as the window saves it: a corner region from an older size, shared captions, the
// choosers' memory, the controls, and one picture shared by two faces and another of its own.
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
    design.captions = {"一", "", "三,四", "\"五\""};
    design.controls["按钮正常_背景渐变方式_组合框"] = {"2", true};
    design.controls["统一_高度_编辑框"] = {"-12", false};
    design.states[0].chosenFont = FontSpec{0, true, false, false, true, 14, "宋体"};
    design.states[0].face.setPicture(shared);
    design.states[2].face.setPicture(shared);
    design.states[3].face.setPicture(own);
    design.states[3].picturePath = "moved/away.bmp";  // no longer there: the table is used

    const std::string text = writeDesign(design);
    EXPECT_EQ(text.rfind("{\n  \"format\": 1,\n", 0), 0u);
    const DesignReading reading =
        parseDesign(QByteArray::fromStdString(text), "d.json", "/nonexistent");
    ASSERT_TRUE(reading.design) << reading.error;
    EXPECT_TRUE(reading.warnings.empty());
    EXPECT_EQ(writeDesign(*reading.design), text);
    EXPECT_EQ(reading.design->states[2].face.picture(), shared);
    EXPECT_EQ(reading.design->states[3].face.picture(), own);
    EXPECT_EQ(reading.design->cornerRegion, design.cornerRegion);
    EXPECT_EQ(reading.design->controls, design.controls);
    EXPECT_EQ(reading.design->captions, design.captions);
    EXPECT_EQ(reading.design->states[0].chosenFont, design.states[0].chosenFont);
    // Each distinct picture is carried once.
    EXPECT_NE(text.find("\"picture2\""), std::string::npos);
    EXPECT_EQ(text.find("\"picture3\""), std::string::npos);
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
        "d.json: field \"hot.pictureData\": not a picture format brontel reads; drawn without it");
    EXPECT_TRUE(reading.design->states[1].face.picture().empty());
    EXPECT_EQ(reading.design->states[1].picturePath, "");
}

}  // namespace
}  // namespace brontel
