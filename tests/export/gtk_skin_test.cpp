#include "export/gtk_skin.h"

#include <gtest/gtest.h>

#include <QDir>

#include "design/state_images.h"
#include "export/export_file_names.h"
#include "kit_test_support.h"

namespace brontel {
namespace {

using namespace kit_test;

// Stretches: gradient frame, desktop edges, a vertical gradient, one caption in every state.
constexpr const char* kStretching =
    R"({"format": 2, "width": 120, "height": 40, "cornerDiameter": 14,
    "normal": {"caption": "确定", "border": "gradientFrame", "frameWidth": 5},
    "hot": {"caption": "确定", "border": "gradientFrame", "frameWidth": 5, "backColour": "#20C040",
            "textColour": "#0000C0"},
    "pressed": {"caption": "确定", "border": "sunken", "gradientMode": "topToBottom"},
    "disabled": {"caption": "确定", "textColour": "#808080", "border": "singleLine"}})";

// Cannot stretch: a diagonal gradient and a caption with an effect.
constexpr const char* kFixed = R"({"format": 2, "width": 100, "height": 36, "cornerDiameter": 10,
    "normal": {"caption": "取消", "gradientMode": "topLeftToBottomRight"},
    "hot": {"caption": "取消", "textEffect": "shadow"},
    "pressed": {"caption": "取消", "border": "sunken"},
    "disabled": {"caption": "取消", "textColour": "#808080"}})";

constexpr PerState<const char*> kGtkStates{"rest", "hover", "active", "disabled"};
constexpr const char* kWidgets[] = {"button", "toggle"};

// brontel-gtk.css loaded by a GTK 4 program (tests/gtk) under Xvfb, which saves what GTK draws
// of a GtkButton and a GtkToggleButton with the class "brontel" in every state.
class GtkSkin : public testing::Test {
protected:
    void SetUp() override {
        if (!hasProgram("Xvfb")) GTEST_SKIP() << "needs Xvfb (scripts/setup.sh installs it)";
    }

    // Makes the kit at `scales` and has GTK show its buttons at the design's size and
    // `otherSizes`, on a screen of `screenScale`.
    Design show(const char* design, const QString& caption, const QStringList& otherSizes = {},
                std::string* notes = nullptr, const char* scales = "1",
                const char* screenScale = "1") {
        const Design made =
            makeKit(folder, design, {"--format", "png", "--kit", "gtk", "--scale", scales}, notes);
        QDir().mkpath(shots());
        const QString size = QStringLiteral("%1x%2").arg(made.width).arg(made.height);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("GDK_SCALE", screenScale);
        const ProcessRun gtk = onVirtualDisplay(
            QStringList{test_paths::kGtkProbe, QDir(kit()).filePath(kGtkSkinFileName), shots(),
                        caption, size} +
                otherSizes,
            environment);
        EXPECT_EQ(gtk.exitCode, 0) << "GTK's verdict on the sheet: " << gtk.err;
        return made;
    }

    QString kit() const { return folder.filePath("kit"); }
    QString shots() const { return folder.filePath("shots"); }

    QImage shot(QSize size, const char* widget, ButtonState state, bool withText) const {
        return QImage(QDir(shots()).filePath(
            QStringLiteral("%1x%2_%3_%4_%5.png")
                .arg(size.width())
                .arg(size.height())
                .arg(widget, kGtkStates[indexOf(state)], withText ? "text" : "bare")));
    }

    QImage exported(ButtonState state) const {
        return QImage(QDir(kit()).filePath(stateImageFileName(state, ImageFormat::Png)));
    }

    ScratchFolder folder;
};

TEST_F(GtkSkin, BothButtonsShowTheImagesInEveryStateAndGtkDrawsTheCaption) {
    const Design design = show(kStretching, "确定");
    const QSize size(120, 40);
    for (const char* widget : kWidgets) {
        for (ButtonState state : kButtonStates) {
            SCOPED_TRACE(std::string(widget) + " " + kGtkStates[indexOf(state)]);
            const QImage bare = shot(size, widget, state, false);
            ASSERT_EQ(bare.size(), size);
            EXPECT_EQ(differences(bare, overGround(exported(state))), 0);
            // With its text the button differs only inside the frame, in the caption's colour.
            const QImage text = shot(size, widget, state, true);
            int changed = 0, inked = 0;
            const QRgb ink = rgbOf(design.states[indexOf(state)].face.textColour());
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x) {
                    if (text.pixel(x, y) == bare.pixel(x, y)) continue;
                    ++changed;
                    if ((text.pixel(x, y) & 0xFFFFFF) == (ink & 0xFFFFFF)) ++inked;
                    EXPECT_TRUE(x >= 8 && y >= 8 && x < 112 && y < 32) << x << "," << y;
                }
            }
            EXPECT_GT(changed, 20);
            EXPECT_GT(inked, 0);
        }
    }
}

// At other sizes the faces without a gradient are the design drawn at that size outright;
// the gradient face keeps its corners and frame.
TEST_F(GtkSkin, AStretchingSheetKeepsCornersAndFrameAtOtherSizes) {
    const Design design = show(kStretching, "确定", {"200x64", "90x34"});
    for (const QSize size : {QSize(200, 64), QSize(90, 34)}) {
        Design resized = design;
        resized.width = size.width();
        resized.height = size.height();
        for (const char* widget : kWidgets) {
            for (ButtonState state : kButtonStates) {
                SCOPED_TRACE(std::string(widget) + " " + kGtkStates[indexOf(state)] + " at " +
                             std::to_string(size.width()) + "x" + std::to_string(size.height()));
                const QImage shown = shot(size, widget, state, false);
                ASSERT_EQ(shown.size(), size);
                if (state != ButtonState::Pressed) {
                    const QImage drawn = drawCell(resized, {state, 1, ImageFormat::Png, false});
                    EXPECT_EQ(differences(shown, overGround(drawn)), 0);
                }
                EXPECT_EQ(cornerDifferences(shown.convertToFormat(QImage::Format_RGB32),
                                            overGround(exported(state)), 8),
                          0);
            }
        }
    }
}

// On a screen of scale 2 GTK takes the @2x images the sheet offers, cut at the same margins.
TEST_F(GtkSkin, ADenseScreenShowsTheTwiceSizeImages) {
    show(kStretching, "确定", {}, nullptr, "1,2", "2");
    for (const char* widget : kWidgets) {
        for (ButtonState state : kButtonStates) {
            SCOPED_TRACE(std::string(widget) + " " + kGtkStates[indexOf(state)]);
            const QImage shown = shot({120, 40}, widget, state, false);
            ASSERT_EQ(shown.size(), QSize(240, 80));
            const QImage twice = QImage(QDir(kit()).filePath(
                scaledFileName(stateImageFileName(state, ImageFormat::Png), 2)));
            EXPECT_EQ(differences(shown, overGround(twice)), 0);
        }
    }
}

std::string withRing(const char* design, const char* more) {
    std::string text = design;
    text.insert(text.rfind('}'), std::string(", \"focusRing\": {\"colour\": \"#0040FF\", "
                                             "\"width\": 2, \"inset\": 3}") +
                                     more);
    return text;
}

// With keyboard focus shown both buttons wear the focus image in place of GTK's own mark; a
// checked toggle button wears the look the design names, hovered too, and disabled wins.
TEST_F(GtkSkin, FocusShowsTheRingAndACheckedButtonTheNamedLook) {
    for (const char* design : {kStretching, kFixed}) {
        const bool fixed = design == kFixed;
        SCOPED_TRACE(fixed ? "fixed" : "stretching");
        const std::string text = withRing(design, ", \"checkedLook\": \"hot\"");
        show(text.c_str(), fixed ? "取消" : "确定");
        const QSize size = fixed ? QSize(100, 36) : QSize(120, 40);
        const QImage focus =
            overGround(QImage(QDir(kit()).filePath(focusImageFileName(ImageFormat::Png))));
        ASSERT_EQ(focus.size(), size);
        EXPECT_GT(differences(focus, overGround(exported(ButtonState::Normal))), 0);
        const auto shotOf = [&](const char* widget, const char* state) {
            return QImage(QDir(shots()).filePath(QStringLiteral("%1x%2_%3_%4_%5.png")
                                                     .arg(size.width())
                                                     .arg(size.height())
                                                     .arg(widget, state, fixed ? "text" : "bare")));
        };
        for (const char* widget : kWidgets) {
            EXPECT_EQ(differences(shotOf(widget, "focus"), focus), 0) << widget;
        }
        const QImage hot = overGround(exported(ButtonState::Hot));
        EXPECT_EQ(differences(shotOf("toggle", "checked"), hot), 0);
        EXPECT_EQ(differences(shotOf("toggle", "checked-hover"), hot), 0);
        EXPECT_EQ(differences(shotOf("toggle", "checked-disabled"),
                              overGround(exported(ButtonState::Disabled))),
                  0);
    }
}

// Without a ring the sheet leaves GTK's own focus mark.
TEST_F(GtkSkin, WithoutARingGtksOwnFocusMarkStays) {
    show(kStretching, "确定");
    EXPECT_GT(differences(shot({120, 40}, "button", ButtonState::Normal, false),
                          QImage(QDir(shots()).filePath("120x40_button_focus_bare.png"))),
              20);
}

// A design that cannot stretch shows its images whole at the design's size, caption and all,
// and GTK's own text is not seen; brontel-render says why.
TEST_F(GtkSkin, AFixedSheetShowsTheImagesAtTheDesignsSize) {
    std::string notes;
    show(kFixed, "取消", {}, &notes);
    EXPECT_NE(notes.find("diagonally"), std::string::npos) << notes;
    for (const char* widget : kWidgets) {
        for (ButtonState state : kButtonStates) {
            SCOPED_TRACE(std::string(widget) + " " + kGtkStates[indexOf(state)]);
            EXPECT_EQ(
                differences(shot({100, 36}, widget, state, true), overGround(exported(state))), 0);
        }
    }
}

}  // namespace
}  // namespace brontel
