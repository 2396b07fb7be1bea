#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <cstdlib>

#include "design/design_reader.h"
#include "design/state_images.h"
#include "export/export_file_names.h"
#include "export/image_format.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace brontel {
namespace {

// Stretches: gradient frame, desktop edges, a vertical gradient under an engraved caption.
constexpr const char* kStretching =
    R"({"format": 2, "width": 120, "height": 40, "cornerDiameter": 14,
    "normal": {"caption": "确定", "border": "gradientFrame", "frameWidth": 5},
    "hot": {"caption": "确定", "border": "gradientFrame", "frameWidth": 5, "backColour": "#20C040",
            "textColour": "#0000C0"},
    "pressed": {"caption": "确定", "border": "sunken", "gradientMode": "topToBottom", "textEffect": "engraved"},
    "disabled": {"caption": "确定", "textColour": "#808080", "border": "singleLine"}})";

// Cannot stretch: a diagonal gradient; the looks come from a sprite sheet.
constexpr const char* kFixed = R"({"format": 2, "width": 100, "height": 36, "cornerDiameter": 10,
    "normal": {"caption": "取消", "gradientMode": "topLeftToBottomRight"},
    "hot": {"caption": "取消", "textEffect": "shadow"},
    "pressed": {"caption": "取消", "border": "sunken"},
    "disabled": {"caption": "取消", "textColour": "#808080"}})";

constexpr PerState<const char*> kShotStates{"rest", "hover", "active", "disabled"};

// The demo page of a web skin, opened in headless Chromium and screenshot in every state.
class CssSkin : public testing::Test {
protected:
    void SetUp() override {
        chromium = QStandardPaths::findExecutable("chromium");
        const bool driver =
            QFileInfo::exists(QString(test_paths::kWebTests) + "/node_modules/puppeteer-core");
        if (chromium.isEmpty() || !driver) {
            GTEST_SKIP() << "needs chromium and puppeteer-core (scripts/setup.sh installs both)";
        }
    }

    // Renders the kit with brontel-render and screenshots its demo page.
    Design shoot(const char* designText, const QStringList& otherSizes = {}, int deviceScale = 1) {
        const QString design = folder.write("d.json", designText);
        QProcess render;
        render.start(test_paths::kRenderProgram,
                     {design, "-o", kit(), "--format", "png", "--scale", "1,2", "--kit", "css"});
        EXPECT_TRUE(render.waitForFinished(60000));
        EXPECT_EQ(render.exitCode(), 0);
        QDir().mkpath(shots());
        QProcess node;
        node.setWorkingDirectory(test_paths::kWebTests);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("BRONTEL_DEVICE_SCALE", QString::number(deviceScale));
        node.setProcessEnvironment(environment);
        node.start("node", QStringList{"shoot_button.mjs", chromium,
                                       QDir(kit()).filePath("demo.html"), shots()} +
                               otherSizes);
        EXPECT_TRUE(node.waitForFinished(120000));
        EXPECT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
        return *readDesign(design).design;
    }

    // Renders the kit and screenshots its button at rest, focused and checked.
    void shootFocus(const std::string& designText) {
        const QString design = folder.write("d.json", designText.c_str());
        QProcess render;
        render.start(test_paths::kRenderProgram,
                     {design, "-o", kit(), "--format", "png", "--kit", "css"});
        EXPECT_TRUE(render.waitForFinished(60000));
        EXPECT_EQ(render.exitCode(), 0);
        QDir().mkpath(shots());
        QProcess node;
        node.setWorkingDirectory(test_paths::kWebTests);
        node.start("node",
                   {"focus_button.mjs", chromium, QDir(kit()).filePath("demo.html"), shots()});
        EXPECT_TRUE(node.waitForFinished(120000));
        EXPECT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
    }

    QImage focusShot(const char* name) const {
        return QImage(QDir(shots()).filePath(QString::fromLatin1(name) + ".png"))
            .convertToFormat(QImage::Format_ARGB32);
    }

    QString kit() const { return folder.filePath("kit"); }
    QString shots() const { return folder.filePath("shots"); }

    QImage shot(QSize size, ButtonState state, bool withText) const {
        const QString name = QStringLiteral("%1x%2_%3_%4.png")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(kShotStates[indexOf(state)], withText ? "text" : "bare");
        return QImage(QDir(shots()).filePath(name)).convertToFormat(QImage::Format_ARGB32);
    }

    QImage exported(const QString& name) const {
        return QImage(QDir(kit()).filePath(name)).convertToFormat(QImage::Format_ARGB32);
    }

    ScratchFolder folder;
    QString chromium;
};

// Pixels of `page` that differ from `image` laid over the white page: exactly where the image
// is opaque or clear, by more than one level where its smoothed corners blend, as two
// engines may round a blend differently.
int differences(const QImage& page, const QImage& image, QPoint from = {}) {
    int count = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb want = image.pixel(from.x() + x, from.y() + y);
            const int alpha = qAlpha(want);
            const QRgb got = page.pixel(x, y);
            const auto blend = [&](int c) { return (c * alpha + 255 * (255 - alpha)) / 255.0; };
            const double slack = alpha == 0 || alpha == 255 ? 0.0 : 1.0;
            if (std::abs(qRed(got) - blend(qRed(want))) > slack ||
                std::abs(qGreen(got) - blend(qGreen(want))) > slack ||
                std::abs(qBlue(got) - blend(qBlue(want))) > slack) {
                ++count;
            }
        }
    }
    return count;
}

QRgb rgbOf(Colour colour) {
    return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

TEST_F(CssSkin, TheBrowserShowsTheImagesInEveryStateAndDrawsTheCaption) {
    const Design design = shoot(kStretching);
    const QSize size(120, 40);
    for (ButtonState state : kButtonStates) {
        const QImage image = exported(stateImageFileName(state, ImageFormat::Png));
        const QImage bare = shot(size, state, false);
        ASSERT_EQ(bare.size(), size) << kShotStates[indexOf(state)];
        EXPECT_EQ(differences(bare, image), 0) << kShotStates[indexOf(state)];
        // The caption lies inside the frame, in its own colour.
        const QImage text = shot(size, state, true);
        const QRgb ink = rgbOf(design.states[indexOf(state)].face.textColour());
        int changed = 0, inked = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 120; ++x) {
                if (text.pixel(x, y) == bare.pixel(x, y)) continue;
                ++changed;
                if ((text.pixel(x, y) & 0xFFFFFF) == (ink & 0xFFFFFF)) ++inked;
                EXPECT_TRUE(x >= 8 && y >= 8 && x < 112 && y < 32) << x << "," << y;
            }
        }
        EXPECT_GT(changed, 20) << kShotStates[indexOf(state)];
        EXPECT_GT(inked, 0) << kShotStates[indexOf(state)];
    }
}

// At another size the faces without a gradient are exactly the design drawn at that size;
// the gradient face keeps its corners.
TEST_F(CssSkin, AStretchingSkinKeepsCornersAndFrameAtOtherSizes) {
    Design design = shoot(kStretching, {"200x64", "60x28"});
    for (const QSize size : {QSize(200, 64), QSize(60, 28)}) {
        Design resized = design;
        resized.width = size.width();
        resized.height = size.height();
        for (ButtonState state : kButtonStates) {
            const QImage page = shot(size, state, false);
            ASSERT_EQ(page.size(), size);
            if (state != ButtonState::Pressed) {
                const QImage drawn = drawCell(resized, {state, 1, ImageFormat::Png, false});
                EXPECT_EQ(differences(page, drawn), 0) << kShotStates[indexOf(state)];
            }
            const QImage image = exported(stateImageFileName(state, ImageFormat::Png));
            const int s = 8;
            for (QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QPoint onPage(corner.x() * (size.width() - s),
                                    corner.y() * (size.height() - s));
                const QPoint inImage(corner.x() * (120 - s), corner.y() * (40 - s));
                EXPECT_EQ(differences(page.copy(QRect(onPage, QSize(s, s))), image, inImage), 0)
                    << kShotStates[indexOf(state)] << " corner " << corner.x() << corner.y();
            }
        }
    }
}

// On a screen of twice the density the browser takes the @2x images through image-set() and
// cuts them at the same margins, so every state shows its @2x image.
TEST_F(CssSkin, ADenseScreenShowsTheTwiceSizeImages) {
    shoot(kStretching, {}, 2);
    for (ButtonState state : kButtonStates) {
        const QImage image =
            exported(scaledFileName(stateImageFileName(state, ImageFormat::Png), 2));
        const QImage page = shot({120, 40}, state, false);
        ASSERT_EQ(page.size(), QSize(240, 80));
        EXPECT_EQ(differences(page, image), 0) << kShotStates[indexOf(state)];
    }
}

std::string withRing(const char* design) {
    std::string text = design;
    text.insert(text.rfind('}'), R"(, "focusRing": {"colour": "#0040FF", "width": 2, "inset": 3,
                                                   "style": "dotted"})");
    return text;
}

// The browser's margin of 4 pixels around the button, as a white image with a clear hole where
// the button is, so that `differences` checks the margin stayed white.
QImage whiteMarginAround(const QImage& image) {
    QImage framed(image.size() + QSize(8, 8), QImage::Format_ARGB32);
    framed.fill(Qt::transparent);
    QPainter painter(&framed);
    painter.drawImage(4, 4, image);
    return framed;
}

// After a Tab key press the button shows exactly the focus image and no outline of the
// browser's; toggled on it shows the pressed look, under the pointer too. Both for a skin
// drawn from the four images and for one cut from the sprite sheet, whose fifth cell is the
// focus image.
TEST_F(CssSkin, TabShowsTheRingAndAriaPressedThePressedLook) {
    for (const char* design : {kStretching, kFixed}) {
        shootFocus(withRing(design));
        const bool fixed = design == kFixed;
        QImage focus, pressed;
        if (fixed) {
            const QImage sprite = exported("按钮_状态图片.png");
            ASSERT_EQ(sprite.size(), QSize(100, 5 * 36));
            focus = sprite.copy(0, 4 * 36, 100, 36);
            pressed = sprite.copy(0, 2 * 36, 100, 36);
        } else {
            focus = exported(focusImageFileName(ImageFormat::Png));
            pressed = exported(stateImageFileName(ButtonState::Pressed, ImageFormat::Png));
        }
        EXPECT_NE(focusShot("focus"), focusShot("rest"));
        EXPECT_EQ(differences(focusShot("focus"), whiteMarginAround(focus)), 0);
        EXPECT_EQ(differences(focusShot("checked"), whiteMarginAround(pressed)), 0);
        EXPECT_EQ(differences(focusShot("checked-hover"), whiteMarginAround(pressed)), 0);
    }
}

// Without a ring the skin no longer takes the browser's focus outline away: it shows around
// the button's edge.
TEST_F(CssSkin, WithoutARingTheBrowsersOutlineShows) {
    shootFocus(kStretching);
    const QImage rest = focusShot("rest"), focus = focusShot("focus");
    ASSERT_EQ(rest.size(), focus.size());
    int outlined = 0;
    for (int y = 0; y < rest.height(); ++y) {
        for (int x = 0; x < rest.width(); ++x) outlined += rest.pixel(x, y) != focus.pixel(x, y);
    }
    EXPECT_GT(outlined, 2 * (120 + 40));
}

// A design that cannot stretch shows its cells of the sprite sheet, caption and all, and the
// page's own text is not seen.
TEST_F(CssSkin, AFixedSkinShowsItsSpriteCells) {
    shoot(kFixed);
    const QImage sprite = exported("按钮_状态图片.png");
    ASSERT_EQ(sprite.size(), QSize(100, 4 * 36));
    for (ButtonState state : kButtonStates) {
        const QPoint cell(0, 36 * static_cast<int>(indexOf(state)));
        EXPECT_EQ(differences(shot({100, 36}, state, true), sprite, cell), 0)
            << kShotStates[indexOf(state)];
    }
}

}  // namespace
}  // namespace brontel
