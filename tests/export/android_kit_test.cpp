#include "export/android_kit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <cstdint>
#include <optional>
#include <vector>

#include "design/state_images.h"
#include "kit_test_support.h"

namespace brontel {
namespace {

using namespace kit_test;

// Stretches. The corners (diameter 14) reach 8 pixels in; the faces' interiors start 5 in
// (gradient frame), 5 (gradient frame), 2 (sunken edge) and 1 (single line).
constexpr const char* kStretching =
    R"({"format": 2, "width": 120, "height": 40, "cornerDiameter": 14,
    "normal": {"caption": "确定", "border": "gradientFrame", "frameWidth": 5},
    "hot": {"caption": "确定", "border": "gradientFrame", "frameWidth": 5, "backColour": "#20C040"},
    "pressed": {"caption": "确定", "border": "sunken", "gradientMode": "topToBottom"},
    "disabled": {"caption": "确定", "textColour": "#808080", "border": "singleLine"}})";
constexpr int kSlice = 8;
constexpr PerState<int> kInteriorInsets{5, 5, 2, 1};

// Cannot stretch (a diagonal gradient): the whole image stretches. The pressed face's frame
// fills it, leaving no interior and so no content guide.
constexpr const char* kFixed = R"({"format": 2, "width": 100, "height": 36, "cornerDiameter": 10,
    "normal": {"caption": "取消", "gradientMode": "topLeftToBottomRight"},
    "hot": {"caption": "取消", "border": "sunken"},
    "pressed": {"caption": "取消", "border": "gradientFrame", "frameWidth": 20},
    "disabled": {"caption": "取消", "textColour": "#808080"}})";
constexpr PerState<int> kFixedInsets{0, 2, -1, 0};  // -1: no interior

// What aapt made of a nine-patch: its stretch regions and content padding, from the npTc
// chunk of the file it writes.
struct NinePatchVerdict {
    std::vector<int> xDivs;
    std::vector<int> yDivs;
    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
};

std::int32_t bigEndian(const QByteArray& bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return std::uint32_t(std::uint8_t(bytes[at + i])); };
    return std::int32_t(byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3));
}

std::optional<NinePatchVerdict> verdictOf(const QByteArray& png) {
    const qsizetype chunk = png.indexOf("npTc");
    if (chunk < 0) return std::nullopt;
    const QByteArray data = png.mid(chunk + 4);
    NinePatchVerdict verdict;
    verdict.paddingLeft = bigEndian(data, 12);
    verdict.paddingRight = bigEndian(data, 16);
    verdict.paddingTop = bigEndian(data, 20);
    verdict.paddingBottom = bigEndian(data, 24);
    qsizetype at = 32;
    for (int i = 0; i < data[1]; ++i, at += 4) verdict.xDivs.push_back(bigEndian(data, at));
    for (int i = 0; i < data[2]; ++i, at += 4) verdict.yDivs.push_back(bigEndian(data, at));
    return verdict;
}

// Pixels that differ between two images with alpha, each colour as it shows over any ground:
// a file may keep any colour under a fully transparent pixel.
int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int count = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) count += left.pixel(x, y) != right.pixel(x, y);
    }
    return count;
}

// Debian's aapt crunching one nine-patch file as an Android build does: its exit status, and
// the file it writes, which holds the image without its guides and the guides as aapt read
// them.
class AndroidKit : public testing::Test {
protected:
    void SetUp() override {
        if (!hasProgram("aapt")) GTEST_SKIP() << "needs aapt (scripts/setup.sh installs it)";
    }

    QString kit() const { return folder.filePath("kit"); }

    // aapt's crunched file, or an empty array when aapt refuses the image.
    QByteArray crunched(const QString& ninePatch) {
        const QString out = folder.filePath("crunched.png");
        QFile::remove(out);
        const ProcessRun aapt = run("aapt", {"s", "-i", ninePatch, "-o", out});
        EXPECT_EQ(aapt.exitCode, 0) << ninePatch.toStdString() << ": " << aapt.err;
        QFile file(out);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every image of the kit accepted by aapt, its guides where the design's corners and
    // interior put them at each scale, its pixels the design's.
    void checkImages(const Design& design, int slice, const PerState<int>& insets,
                     bool withCaption) {
        for (int scale = 1; scale <= 4; ++scale) {
            const int width = design.width * scale, height = design.height * scale;
            for (ButtonState state : kButtonStates) {
                const QString name = androidImageFileName(state, scale);
                SCOPED_TRACE(name.toStdString());
                const QByteArray bytes = crunched(QDir(kit()).filePath(name));
                const auto verdict = verdictOf(bytes);
                ASSERT_TRUE(verdict);
                const int s = slice * scale;
                EXPECT_EQ(verdict->xDivs, (std::vector<int>{s, width - s}));
                EXPECT_EQ(verdict->yDivs, (std::vector<int>{s, height - s}));
                const int inset = insets[indexOf(state)] * scale;
                if (inset >= 0) {
                    EXPECT_EQ(verdict->paddingLeft, inset);
                    EXPECT_EQ(verdict->paddingRight, inset);
                    EXPECT_EQ(verdict->paddingTop, inset);
                    EXPECT_EQ(verdict->paddingBottom, inset);
                }
                const QImage drawn =
                    drawCell(design, {state, scale, ImageFormat::Png, withCaption});
                EXPECT_EQ(differingPixels(QImage::fromData(bytes), drawn), 0);
            }
        }
    }

    ScratchFolder folder;
};

TEST_F(AndroidKit, AaptTakesEveryImageWithItsGuidesOnTheCornersAndTheInterior) {
    const Design design = makeKit(folder, kStretching, {"--kit", "android", "--scale", "1,2,3,4"});
    checkImages(design, kSlice, kInteriorInsets, false);
}

TEST_F(AndroidKit, AFixedDesignStretchesWholeAndKeepsItsCaption) {
    std::string notes;
    const Design design =
        makeKit(folder, kFixed, {"--kit", "android", "--scale", "1,2,3,4"}, &notes);
    EXPECT_NE(notes.find("diagonally"), std::string::npos) << notes;
    checkImages(design, 0, kFixedInsets, true);
    // Without a content guide aapt takes the stretch region as the content.
    const auto pressed =
        verdictOf(crunched(QDir(kit()).filePath(androidImageFileName(ButtonState::Pressed, 1))));
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->paddingLeft, 0);
}

// The check has teeth: a guide pixel that is not pure black is refused.
TEST_F(AndroidKit, AaptRefusesAGuideThatIsNotBlack) {
    makeKit(folder, kStretching, {"--kit", "android"});
    QImage image(QDir(kit()).filePath(androidImageFileName(ButtonState::Hot, 1)));
    image.setPixel(kSlice + 1, 0, qRgba(1, 0, 0, 255));
    const QString spoiled = folder.filePath("spoiled.9.png");
    ASSERT_TRUE(image.save(spoiled));
    EXPECT_NE(run("aapt", {"s", "-i", spoiled, "-o", folder.filePath("o.png")}).exitCode, 0);
}

// The selector lists the drawables in Android's usual order, the first match winning, the
// checked state in the look the design names and focus in the focus image of its ring, and
// each names an image in every density folder the kit wrote.
TEST_F(AndroidKit, TheSelectorNamesTheImagesInTheUsualOrder) {
    std::string design = kStretching;
    design.insert(design.rfind('}'), ", \"focusRing\": {}, \"checkedLook\": \"hot\"");
    const Design made = makeKit(folder, design.c_str(), {"--kit", "android", "--scale", "1,3"});
    QFile file(QDir(kit()).filePath(kAndroidSelectorFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList items;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() != QLatin1String("item")) continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        QString condition;
        for (const QXmlStreamAttribute& attribute : attributes) {
            if (attribute.name() != QLatin1String("drawable")) {
                condition = attribute.name().toString() + "=" + attribute.value().toString();
            }
        }
        const QString drawable =
            attributes.value("http://schemas.android.com/apk/res/android", "drawable").toString();
        items.append(condition + " " + drawable);
        for (const char* density : {"drawable-mdpi", "drawable-xxhdpi"}) {
            EXPECT_TRUE(QFile::exists(
                QDir(kit()).filePath(QStringLiteral("%1/%2.9.png").arg(density, drawable.mid(10)))))
                << drawable.toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(items, (QStringList{"state_enabled=false @drawable/brontel_button_disabled",
                                  "state_pressed=true @drawable/brontel_button_pressed",
                                  "state_checked=true @drawable/brontel_button_hot",
                                  "state_focused=true @drawable/brontel_button_focused",
                                  "state_hovered=true @drawable/brontel_button_hot",
                                  " @drawable/brontel_button_normal"}));
    // The focus image is a nine-patch aapt takes, guided as the normal face is.
    const QByteArray focus = crunched(QDir(kit()).filePath(androidFocusImageFileName(3)));
    const auto verdict = verdictOf(focus);
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->xDivs, (std::vector<int>{3 * kSlice, 3 * (120 - kSlice)}));
    EXPECT_EQ(verdict->paddingLeft, 3 * kInteriorInsets[0]);
    CellRequest focused{ButtonState::Normal, 3, ImageFormat::Png, false};
    focused.focused = true;
    EXPECT_EQ(differingPixels(QImage::fromData(focus), drawCell(made, focused)), 0);
}

}  // namespace
}  // namespace brontel
