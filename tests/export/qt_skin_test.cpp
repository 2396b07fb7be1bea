#include "export/qt_skin.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "design/design_reader.h"
#include "design/state_images.h"
#include "export/export_file_names.h"
#include "export/image_format.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace brontel {
namespace {

// Stretches: gradient frame, desktop edge, a vertical gradient, one caption in every state.
constexpr const char* kStretching =
    R"({"format": 2, "width": 120, "height": 40, "cornerDiameter": 14,
    "normal": {"caption": "确定", "border": "gradientFrame", "frameWidth": 5},
    "hot": {"caption": "确定", "border": "gradientFrame", "frameWidth": 5, "backColour": "#20C040",
            "textColour": "#0000C0"},
    "pressed": {"caption": "确定", "border": "sunken", "gradientMode": "topToBottom"},
    "disabled": {"caption": "确定", "textColour": "#808080", "border": "singleLine"}})";

// Cannot stretch: a diagonal gradient and captions with an effect.
constexpr const char* kFixed = R"({"format": 2, "width": 100, "height": 36, "cornerDiameter": 10,
    "normal": {"caption": "取消", "gradientMode": "topLeftToBottomRight"},
    "hot": {"caption": "取消", "textEffect": "shadow"},
    "pressed": {"caption": "取消", "border": "sunken"},
    "disabled": {"caption": "取消", "textColour": "#808080"}})";

const QColor kBackground(30, 160, 90);

// A real QPushButton dressed by the generated sheet, on a plain background so that the
// transparent corners show something known.
class QtSkin : public testing::Test {
protected:
    void TearDown() override { qApp->setStyleSheet({}); }

    // Renders the kit with brontel-render and loads its sheet as a program would.
    Design makeKit(const char* designText, std::string* err = nullptr,
                   const QStringList& more = {}) {
        const QString design = folder.write("d.json", designText);
        QProcess process;
        process.start(test_paths::kRenderProgram,
                      QStringList{design, "-o", kit(), "--format", "png", "--kit", "qss"} + more);
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0);
        if (err) *err = process.readAllStandardError().toStdString();
        QFile sheet(QDir(kit()).filePath(kQtSkinFileName));
        EXPECT_TRUE(sheet.open(QIODevice::ReadOnly));
        QDir::setSearchPaths(kQtSkinSearchPrefix, {kit()});
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        return *readDesign(design).design;
    }

    QString kit() const { return folder.filePath("kit"); }

    // The button at `size` in `state`, grabbed with its background.
    static QImage grab(ButtonState state, QSize size, const QString& text) {
        QWidget host;
        host.setAutoFillBackground(true);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, kBackground);
        host.setPalette(palette);
        host.resize(size + QSize(1, 1));  // a margin where the pointer can come from
        QPushButton button(text, &host);
        button.setObjectName("brontel");
        button.setGeometry(QRect(QPoint(0, 0), size));
        host.show();
        if (state == ButtonState::Hot) {
            QTest::mouseMove(&host, QPoint(size.width(), size.height()));
            QTest::mouseMove(&button, QPoint(size.width() / 2, 2));
        }
        button.setDown(state == ButtonState::Pressed);
        button.setEnabled(state != ButtonState::Disabled);
        return host.grab(button.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The exported image of a state over the background, as Qt would lay it.
    static QImage overBackground(const QImage& image) {
        QImage result(image.size(), QImage::Format_RGB32);
        result.fill(kBackground);
        QPainter painter(&result);
        painter.drawImage(0, 0, image);
        return result;
    }

    QImage exported(ButtonState state) const {
        return QImage(QDir(kit()).filePath(stateImageFileName(state, ImageFormat::Png)));
    }

    QImage exportedFocus() const {
        return QImage(QDir(kit()).filePath(focusImageFileName(ImageFormat::Png)));
    }

    // How the button is shown: with keyboard focus (given by a Tab key press from the widget
    // before it), checkable and checked, under the pointer.
    struct Situation {
        bool tabbedTo = false;
        bool checked = false;
        bool hovered = false;
    };

    static QImage grabIn(const Situation& situation, QSize size, const QString& text) {
        QWidget host;
        host.setAutoFillBackground(true);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, kBackground);
        host.setPalette(palette);
        host.resize(size + QSize(12, 12));
        QPushButton before("<", &host);
        before.setGeometry(size.width() + 1, size.height() + 1, 10, 10);
        QPushButton button(text, &host);
        button.setObjectName("brontel");
        button.setGeometry(QRect(QPoint(0, 0), size));
        button.setCheckable(situation.checked);
        button.setChecked(situation.checked);
        host.show();
        host.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
        before.setFocus();
        if (situation.tabbedTo) QTest::keyClick(&before, Qt::Key_Tab);
        EXPECT_EQ(button.hasFocus(), situation.tabbedTo);
        QTest::mouseMove(&host, QPoint(size.width() + 11, 0));
        if (situation.hovered) QTest::mouseMove(&button, QPoint(size.width() / 2, 2));
        return host.grab(button.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    ScratchFolder folder;
};

// Pixels where the two images differ.
int differences(const QImage& a, const QImage& b, const std::function<bool(int, int)>& counts) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (counts(x, y) && a.pixel(x, y) != b.pixel(x, y)) ++count;
        }
    }
    return count;
}

const auto kEverywhere = [](int, int) { return true; };

TEST_F(QtSkin, AtTheDesignsSizeTheButtonShowsTheImagesAndQtDrawsTheCaption) {
    const Design design = makeKit(kStretching);
    const QSize size(120, 40);
    for (ButtonState state : kButtonStates) {
        const QImage expected = overBackground(exported(state));
        ASSERT_EQ(expected.size(), size);
        const QImage bare = grab(state, size, {});
        EXPECT_EQ(differences(bare, expected, kEverywhere), 0) << indexOf(state);
        // With its text the button differs only where Qt draws the caption, in its colour.
        const QImage captioned = grab(state, size, "确定");
        const auto inCaption = [&](int x, int y) {
            return bare.pixel(x, y) != captioned.pixel(x, y);
        };
        EXPECT_GT(differences(bare, captioned, kEverywhere), 20);
        bool inked = false;
        const Colour colour = design.states[indexOf(state)].face.textColour();
        const QRgb designInk =
            qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                 static_cast<int>((colour >> 16) & 0xFF));
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 120; ++x) {
                if (inCaption(x, y) && captioned.pixel(x, y) == designInk) inked = true;
                EXPECT_FALSE(inCaption(x, y) && (x < 8 || y < 8 || x >= 112 || y >= 32))
                    << "caption over the frame at " << x << "," << y;
            }
        }
        EXPECT_TRUE(inked) << indexOf(state);
    }
}

// At other sizes the corners and the frame stay exactly the design's: the faces without a
// gradient equal the design drawn at that size outright; the gradient face keeps its corners.
TEST_F(QtSkin, AStretchingSkinKeepsCornersAndFrameAtOtherSizes) {
    Design design = makeKit(kStretching);
    for (const QSize size : {QSize(200, 64), QSize(60, 28)}) {
        Design resized = design;
        resized.width = size.width();
        resized.height = size.height();
        for (ButtonState state : kButtonStates) {
            const QImage grabbed = grab(state, size, {});
            const QImage drawn =
                overBackground(drawCell(resized, {state, 1, ImageFormat::Png, false}));
            if (state != ButtonState::Pressed) {
                EXPECT_EQ(differences(grabbed, drawn, kEverywhere), 0)
                    << indexOf(state) << " at " << size.width() << "x" << size.height();
            }
            const QImage design1 = overBackground(exported(state));
            const int s = 8;
            const auto inCorner = [&](int x, int y) {
                return (x < s || x >= size.width() - s) && (y < s || y >= size.height() - s);
            };
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x) {
                    if (!inCorner(x, y)) continue;
                    const int dx = x < s ? x : 120 - (size.width() - x);
                    const int dy = y < s ? y : 40 - (size.height() - y);
                    ASSERT_EQ(grabbed.pixel(x, y), design1.pixel(dx, dy))
                        << indexOf(state) << ": " << x << "," << y;
                }
            }
        }
    }
}

// On a dense screen (run with QT_SCALE_FACTOR=2) Qt draws the 1x images enlarged, corners
// and frame where the design has them. @2x files beside them would be found by Qt and drawn
// at twice their size, so the kit leaves them out even when asked for scale 2.
TEST_F(QtSkin, ADenseScreenShowsTheImagesEnlarged) {
    if (qApp->devicePixelRatio() != 2) GTEST_SKIP() << "runs under QT_SCALE_FACTOR=2";
    std::string err;
    makeKit(kStretching, &err, {"--scale", "1,2"});
    EXPECT_NE(err.find("1x images only"), std::string::npos) << err;
    EXPECT_FALSE(QFileInfo::exists(QDir(kit()).filePath(
        scaledFileName(stateImageFileName(ButtonState::Hot, ImageFormat::Png), 2))));
    for (ButtonState state : kButtonStates) {
        const QImage expected =
            overBackground(exported(state))
                .scaled(240, 80, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage grabbed = grab(state, {120, 40}, {});
        ASSERT_EQ(grabbed.size(), QSize(240, 80));
        int far = 0;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 240; ++x) {
                const QRgb a = grabbed.pixel(x, y), b = expected.pixel(x, y);
                const int off =
                    std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
                if (off > 2) ++far;  // two smooth enlargements round apart by a level or two
            }
        }
        EXPECT_EQ(far, 0) << indexOf(state);
    }
}

std::string withRing(const char* design, const char* more) {
    std::string text = design;
    text.insert(text.rfind('}'), std::string(", \"focusRing\": {\"colour\": \"#0040FF\", "
                                             "\"width\": 2, \"inset\": 3}") +
                                     more);
    return text;
}

// With keyboard focus the button shows exactly the focus image, Qt's own focus mark gone;
// checked, it wears the pressed look, under the pointer too; hover and press still show.
TEST_F(QtSkin, KeyboardFocusShowsTheRingAndACheckedButtonThePressedLook) {
    for (const char* design : {kStretching, kFixed}) {
        const std::string text = withRing(design, "");
        makeKit(text.c_str());
        const bool fixed = design == kFixed;
        const QSize size = fixed ? QSize(100, 36) : QSize(120, 40);
        const QString caption = fixed ? "取消" : "";
        const QImage focus = overBackground(exportedFocus());
        ASSERT_EQ(focus.size(), size);
        EXPECT_NE(focus, overBackground(exported(ButtonState::Normal)));
        EXPECT_EQ(differences(grabIn({.tabbedTo = true}, size, caption), focus, kEverywhere), 0);
        const QImage pressed = overBackground(exported(ButtonState::Pressed));
        EXPECT_EQ(differences(grabIn({.checked = true}, size, caption), pressed, kEverywhere), 0);
        EXPECT_EQ(differences(grabIn({.checked = true, .hovered = true}, size, caption), pressed,
                              kEverywhere),
                  0);
        const QImage hot = overBackground(exported(ButtonState::Hot));
        EXPECT_EQ(differences(grabIn({.tabbedTo = true, .hovered = true}, size, caption), hot,
                              kEverywhere),
                  0);
    }
}

// A design may have its checked buttons wear another look; disabled still wins.
TEST_F(QtSkin, ACheckedButtonWearsTheLookTheDesignNames) {
    const std::string text = withRing(kStretching, ", \"checkedLook\": \"hot\"");
    makeKit(text.c_str());
    const QImage hot = overBackground(exported(ButtonState::Hot));
    EXPECT_EQ(differences(grabIn({.checked = true}, {120, 40}, {}), hot, kEverywhere), 0);
}

// Without a ring the skin leaves Qt's own focus mark, and the command says so.
TEST_F(QtSkin, WithoutARingQtsOwnFocusMarkStays) {
    std::string err;
    makeKit(kStretching, &err);
    EXPECT_NE(err.find("no focus ring"), std::string::npos) << err;
    EXPECT_FALSE(QFileInfo::exists(QDir(kit()).filePath(focusImageFileName(ImageFormat::Png))));
    const QImage rest = grabIn({}, {120, 40}, "确定");
    EXPECT_GT(differences(grabIn({.tabbedTo = true}, {120, 40}, "确定"), rest, kEverywhere), 50);
}

// A design that cannot stretch keeps its caption in the images and its size in the sheet;
// the command says why.
TEST_F(QtSkin, AFixedSkinHoldsTheCaptionAndTheDesignsSize) {
    std::string err;
    makeKit(kFixed, &err);
    EXPECT_NE(err.find("diagonally"), std::string::npos) << err;
    EXPECT_NE(err.find("text effect"), std::string::npos) << err;
    QPushButton probe("取消");
    probe.setObjectName("brontel");
    probe.ensurePolished();
    EXPECT_EQ(probe.minimumSize(), QSize(100, 36));
    EXPECT_EQ(probe.maximumSize(), QSize(100, 36));
    for (ButtonState state : kButtonStates) {
        const QImage expected = overBackground(exported(state));
        EXPECT_EQ(differences(grab(state, {100, 36}, "取消"), expected, kEverywhere), 0)
            << indexOf(state);
    }
}

}  // namespace
}  // namespace brontel
