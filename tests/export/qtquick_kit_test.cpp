#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "design/state_images.h"
#include "kit_test_support.h"

namespace brontel {
namespace {

using namespace kit_test;

// Stretches: gradient frame, desktop edges, a vertical gradient, one caption in every state.
// The interiors start 5, 5, 2 and 1 pixels in.
constexpr const char* kStretching =
    R"({"format": 2, "width": 120, "height": 40, "cornerDiameter": 14,
    "normal": {"caption": "确定", "border": "gradientFrame", "frameWidth": 5},
    "hot": {"caption": "确定", "border": "gradientFrame", "frameWidth": 5, "backColour": "#20C040"},
    "pressed": {"caption": "确定", "border": "sunken", "gradientMode": "topToBottom"},
    "disabled": {"caption": "确定", "textColour": "#808080", "border": "singleLine"}})";
constexpr PerState<int> kInteriorInsets{5, 5, 2, 1};

// Cannot stretch: captions differ.
constexpr const char* kFixed = R"({"format": 2, "width": 100, "height": 36, "cornerDiameter": 10,
    "normal": {"caption": "取消"}, "hot": {"caption": "取消"},
    "pressed": {"caption": "按下", "border": "sunken"}, "disabled": {"caption": "取消"}})";

// The states a Qt Quick Button can be put in without a pointer, as the probe names them.
struct QuickState {
    ButtonState state;
    const char* name;
};
constexpr QuickState kQuickStates[] = {{ButtonState::Normal, "rest"},
                                       {ButtonState::Pressed, "pressed"},
                                       {ButtonState::Disabled, "disabled"}};

// The kit's folder given to the Imagine style as its Main.qml says, and a Button run in Qt's
// own QML runtime under Xvfb (tests/qtquick/button_probe.qml), which saves what Qt Quick
// draws of it.
class QtQuickKit : public testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(kQmlRuntime) || !hasProgram("Xvfb")) {
            GTEST_SKIP() << "needs Qt's QML runtime and Xvfb (scripts/setup.sh)";
        }
    }

    Design show(const char* design, const QString& caption, const QStringList& sizes,
                const QStringList& scales = {"1"}, const char* screenScale = "1",
                std::string* notes = nullptr) {
        const Design made =
            makeKit(folder, design, {"--kit", "qtquick", "--scale", scales.join(',')}, notes);
        QDir().mkpath(shots());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QUICK_CONTROLS_STYLE", "Imagine");
        environment.insert("QT_QUICK_CONTROLS_IMAGINE_PATH", kit() + "/");
        environment.insert("QT_SCALE_FACTOR", screenScale);
        environment.insert("QT_QPA_PLATFORM", "xcb");  // the tests' own is offscreen
        const ProcessRun qml = onVirtualDisplay(
            QStringList{kQmlRuntime, QString(test_paths::kQtQuickTests) + "/button_probe.qml", "--",
                        kit(), shots(), caption} +
                sizes,
            environment);
        EXPECT_EQ(qml.exitCode, 0) << qml.err;
        probeLog = qml.err;
        return made;
    }

    QString kit() const { return folder.filePath("kit"); }
    QString shots() const { return folder.filePath("shots"); }

    QImage shot(QSize size, const char* state, bool withText) const {
        return QImage(QDir(shots()).filePath(QStringLiteral("%1x%2_%3_%4.png")
                                                 .arg(size.width())
                                                 .arg(size.height())
                                                 .arg(state, withText ? "text" : "bare")))
            .convertToFormat(QImage::Format_RGB32);
    }

    static constexpr const char* kQmlRuntime = "/usr/lib/qt6/bin/qml";
    ScratchFolder folder;
    std::string probeLog;
};

// At the design's size the button shows the images exactly; its caption, laid out by the
// style in the content the nine-patch guides mark, stays inside the face's interior.
TEST_F(QtQuickKit, TheButtonShowsTheImagesAndItsCaptionInsideTheFrame) {
    const Design design = show(kStretching, "确定", {"120x40"});
    for (const QuickState& each : kQuickStates) {
        SCOPED_TRACE(each.name);
        const QImage bare = shot({120, 40}, each.name, false);
        ASSERT_EQ(bare.size(), QSize(120, 40));
        const QImage drawn = drawCell(design, {each.state, 1, ImageFormat::Png, false});
        EXPECT_EQ(differences(bare, overGround(drawn)), 0);
        const QImage text = shot({120, 40}, each.name, true);
        const int inset = kInteriorInsets[indexOf(each.state)];
        int changed = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 120; ++x) {
                if (text.pixel(x, y) == bare.pixel(x, y)) continue;
                ++changed;
                EXPECT_TRUE(x >= inset && y >= inset && x < 120 - inset && y < 40 - inset)
                    << x << "," << y;
            }
        }
        EXPECT_GT(changed, 20);
    }
}

// Stretched and shrunk, the faces without a gradient are the design drawn at that size; the
// gradient face keeps its corners and frame.
TEST_F(QtQuickKit, AStretchingKitKeepsCornersAndFrameAtOtherSizes) {
    const Design design = show(kStretching, "确定", {"200x64", "60x28"});
    for (const QSize size : {QSize(200, 64), QSize(60, 28)}) {
        Design resized = design;
        resized.width = size.width();
        resized.height = size.height();
        for (const QuickState& each : kQuickStates) {
            SCOPED_TRACE(std::string(each.name) + " at " + std::to_string(size.width()));
            const QImage shown = shot(size, each.name, false);
            ASSERT_EQ(shown.size(), size);
            if (each.state != ButtonState::Pressed) {
                const QImage drawn = drawCell(resized, {each.state, 1, ImageFormat::Png, false});
                EXPECT_EQ(differences(shown, overGround(drawn)), 0);
            }
            const QImage atOwnSize = drawCell(design, {each.state, 1, ImageFormat::Png, false});
            EXPECT_EQ(cornerDifferences(shown, overGround(atOwnSize), 8), 0);
        }
    }
}

// On a screen of twice the density the style takes the @2x images, drawn at twice the size.
TEST_F(QtQuickKit, ADenseScreenShowsTheTwiceSizeImages) {
    const Design design = show(kStretching, "确定", {"120x40"}, {"1", "2"}, "2");
    for (const QuickState& each : kQuickStates) {
        SCOPED_TRACE(each.name);
        const QImage shown = shot({120, 40}, each.name, false);
        ASSERT_EQ(shown.size(), QSize(240, 80));
        const QImage drawn = drawCell(design, {each.state, 2, ImageFormat::Png, false});
        EXPECT_EQ(differences(shown, overGround(drawn)), 0);
    }
}

// The caption comes from the design file; in Main.qml it stays a string, whatever it holds.
TEST_F(QtQuickKit, MainQmlShowsAnyCaptionAsItsText) {
    // A quote, a backslash, an apostrophe and a line break, around QML that must not run.
    const std::string caption = R"(引号\" 反斜杠\\ '); Qt.quit(); (\n)";
    std::string design = R"({"format": 2, "width": 120, "height": 40)";
    for (const char* state : {"normal", "hot", "pressed", "disabled"}) {
        design += std::string(", \"") + state + R"(": {"caption": ")" + caption + "\"}";
    }
    const Design made = show((design + "}").c_str(), "", {"120x40"});
    const std::string shown = "Main.qml caption: [" + made.states[0].face.caption() + "]";
    ASSERT_NE(made.states[0].face.caption().find('\n'), std::string::npos);
    EXPECT_NE(probeLog.find(shown), std::string::npos) << shown << "\n" << probeLog;
}

// Given keyboard focus by Tab the Button wears the focus image the Imagine style takes from
// "-focused"; checked, the look the design names, from "-checked".
TEST_F(QtQuickKit, FocusShowsTheRingAndACheckedButtonTheNamedLook) {
    std::string text = kStretching;
    text.insert(text.rfind('}'),
                ", \"focusRing\": {\"colour\": \"#0040FF\", \"width\": 2, "
                "\"inset\": 3}, \"checkedLook\": \"hot\"");
    const Design design = show(text.c_str(), "确定", {"120x40", "200x64"});
    for (const QSize size : {QSize(120, 40), QSize(200, 64)}) {
        Design resized = design;
        resized.width = size.width();
        resized.height = size.height();
        CellRequest focused{ButtonState::Normal, 1, ImageFormat::Png, false};
        focused.focused = true;
        EXPECT_EQ(differences(shot(size, "focused", false), overGround(drawCell(resized, focused))),
                  0);
        const QImage hot = drawCell(resized, {ButtonState::Hot, 1, ImageFormat::Png, false});
        EXPECT_EQ(differences(shot(size, "checked", false), overGround(hot)), 0);
    }
}

// A design that cannot stretch shows its images, caption and all, at the design's size, with
// no text of the style's own; brontel-render says why.
TEST_F(QtQuickKit, AFixedKitShowsTheImagesAtTheDesignsSize) {
    std::string notes;
    const Design design = show(kFixed, "", {"100x36"}, {"1"}, "1", &notes);
    EXPECT_NE(notes.find("captions differ"), std::string::npos) << notes;
    for (const QuickState& each : kQuickStates) {
        SCOPED_TRACE(each.name);
        const QImage drawn = drawCell(design, {each.state, 1, ImageFormat::Png, true});
        EXPECT_EQ(differences(shot({100, 36}, each.name, false), overGround(drawn)), 0);
    }
}

}  // namespace
}  // namespace brontel
