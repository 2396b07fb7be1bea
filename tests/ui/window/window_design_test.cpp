#include "ui/window/window_design.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <sstream>

#include "cli/render_command.h"
#include "design/design_reader.h"
#include "design/design_writer.h"
#include "design/state_images.h"
#include "export/export_file_names.h"
#include "settings_handlers_fixture.h"
#include "support/schema_validation.h"
#include "support/scratch_folder.h"
#include "support/state_image_bytes.h"
#include "ui/handlers/dialog_wiring.h"
#include "ui/handlers/preview_command.h"
#include "ui/handlers/shared_settings_handlers.h"
#include "ui/window/face_board.h"
#include "ui/window/shared_group.h"

namespace brontel {
namespace {

using test::WiredWindow;

// A window wired as the program wires it, the captions field included.
class DocumentWindow : public WiredWindow {
public:
    DocumentWindow() { connectDialogHandlers(window, shared); }

    // The four cells as the preview command captures them, sizes re-applied first.
    PerState<Bytes> cells() {
        onHeightChanged(window.sharedGroup(), window.board(), shared);
        onWidthChanged(window.sharedGroup(), window.board(), shared);
        captureStateImages(window.board(), shared);
        return shared.stateImages;
    }
    std::string savedText() { return writeDesign(designOfWindow(window, shared)); }
    void open(const std::string& text) {
        const DesignReading reading =
            parseDesign(QByteArray::fromStdString(text), "d.brontel", "/nonexistent");
        ASSERT_TRUE(reading.design) << reading.error;
        applyDesignToWindow(*reading.design, window, shared);
    }
};

Design readText(const std::string& text) {
    return parseDesign(QByteArray::fromStdString(text), "d.brontel", "/nonexistent")
        .design.value_or(Design{});
}

QByteArray bmpPicture(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Edits through the real controls: every kind of control, a font and a picture from the
// choosers, the corners applied at an older size and the four shared captions.
void editEverything(DocumentWindow& w, const ScratchFolder& folder) {
    const QString picture = folder.write("face.bmp", bmpPicture(40, 30, qRgb(9, 99, 199)));
    w.dialogs.fontAnswers = {FontSpec{0, true, false, false, true, 16, "宋体"}};
    w.dialogs.fileAnswers.emplace_back(picture);
    WiredWindow::choose(w.combo(ButtonState::Hot, "背景渐变方式"), "从上到下");
    w.picker(ButtonState::Hot, "渐变背景颜色1").pickColour(0x2040C0);
    WiredWindow::choose(w.combo(ButtonState::Pressed, "按钮效果"), "渐变镜框式");
    w.field(ButtonState::Pressed, "渐变边框宽度").setContent("9");
    w.picker(ButtonState::Disabled, "按钮画布颜色").pickColour(0x112233);
    w.control<QRadioButton>(QStringLiteral("按钮正常_左上_单选框")).click();
    QTest::mouseClick(&w.field(ButtonState::Normal, "按钮文字字体"), Qt::LeftButton);
    WiredWindow::choose(w.combo(ButtonState::Hot, "底图方式"), "底图平铺");
    QTest::mouseClick(&w.field(ButtonState::Hot, "按钮底图"), Qt::LeftButton);
    w.sharedField("角度").setContent("40");
    w.sharedField("宽度").setContent("150");
    w.shared.stateTexts = {"甲", "乙", "", "丁"};
    w.sharedField("文本").setContent("甲,乙,,丁");
    QFile::remove(picture);  // the design carries the picture from here on
}

TEST(WindowDesign, AnInitialWindowSavedAndOpenedGivesTheSameCellsAsBrontelRender) {
    DocumentWindow original;
    const std::string text = original.savedText();
    DocumentWindow reopened;
    reopened.open(text);
    EXPECT_EQ(reopened.savedText(), text);
    const PerState<Bytes> cells = original.cells();
    EXPECT_EQ(reopened.cells(), cells);
    EXPECT_EQ(renderStateImages(readText(text), DesktopTheme{}), cells);
}

TEST(WindowDesign, AnEditedWindowSavedAndOpenedGivesTheSameCellsAndControls) {
    ScratchFolder folder;
    DocumentWindow original;
    editEverything(original, folder);
    const std::string text = original.savedText();
    ASSERT_NE(text.find("\"cornerRegion\""), std::string::npos);
    ASSERT_NE(text.find("\"pictures\""), std::string::npos);

    DocumentWindow reopened;
    reopened.open(text);
    EXPECT_EQ(reopened.savedText(), text);
    const PerState<Bytes> cells = original.cells();
    EXPECT_EQ(reopened.cells(), cells);
    EXPECT_EQ(renderStateImages(readText(text), DesktopTheme{}), cells);
    EXPECT_EQ(test::schemaVerdicts({text}), std::vector<std::string>{"ok"});

    // Later edits behave alike in both: the handlers meet the same controls and faces.
    for (DocumentWindow* w : {&original, &reopened}) {
        w->picker(ButtonState::Normal, "按钮背景颜色").pickColour(0x00AAFF);
        w->sharedField("高度").setContent("90");
        WiredWindow::choose(w->combo(ButtonState::Hot, "背景渐变方式"), "无");
    }
    EXPECT_EQ(reopened.savedText(), original.savedText());
    EXPECT_EQ(reopened.cells(), original.cells());
}

TEST(WindowDesign, OpeningTheInitialDesignAfterEditsRestoresTheInitialWindow) {
    ScratchFolder folder;
    DocumentWindow fresh;
    const std::string initial = fresh.savedText();
    DocumentWindow edited;
    editEverything(edited, folder);
    edited.open(initial);
    EXPECT_EQ(edited.savedText(), initial);
    EXPECT_EQ(edited.cells(), fresh.cells());
    EXPECT_FALSE(edited.face(ButtonState::Normal).hasRoundedRegion());
}

// A design written for brontel-render keeps no fields beyond its faces: the window's controls
// show its faces, so re-applying the size fields, as the preview does, keeps its size.
TEST(WindowDesign, ADesignWithoutControlsShowsItsFacesInTheControls) {
    ScratchFolder folder;
    DocumentWindow edited;
    editEverything(edited, folder);
    Design design = readText(edited.savedText());
    design.window = SharedFields{};
    for (StateDesign& state : design.states) state.window = PageFields{};
    design.height = 77;
    DocumentWindow opened;
    applyDesignToWindow(design, opened.window, opened.shared);
    EXPECT_EQ(opened.sharedField("高度").content(), "77");
    EXPECT_EQ(opened.sharedField("宽度").content(), "150");
    EXPECT_EQ(opened.sharedField("角度").content(), "40");
    EXPECT_EQ(opened.combo(ButtonState::Hot, "背景渐变方式").currentText(), "从上到下");
    EXPECT_TRUE(opened.picker(ButtonState::Hot, "渐变背景颜色1").isEnabled());
    EXPECT_EQ(opened.picker(ButtonState::Hot, "渐变背景颜色1").colour(), 0x2040C0u);
    EXPECT_TRUE(opened.field(ButtonState::Pressed, "渐变边框宽度").isEnabled());
    EXPECT_TRUE(opened.control<QRadioButton>(QStringLiteral("按钮正常_左上_单选框")).isChecked());
    EXPECT_EQ(opened.cells(), renderStateImages(design, DesktopTheme{}));
}

// The size fields take "0" and negative numbers, which leave the faces without pixels, with
// the corners applied before or after. Such a window saves and opens again as it was, both
// edit on alike, and brontel-render writes the window's export of it: four empty files.
TEST(WindowDesign, AButtonWithoutPixelsSavesAndOpensAsItWas) {
    const std::pair<const char*, bool> cases[] = {{"0", true}, {"-5", true}, {"-5", false}};
    for (const auto& [width, cornersFirst] : cases) {
        SCOPED_TRACE(std::string(width) + (cornersFirst ? ", corners first" : ", corners after"));
        ScratchFolder folder;
        DocumentWindow original;
        if (cornersFirst) original.sharedField("角度").setContent("40");
        original.sharedField("宽度").setContent(width);
        if (!cornersFirst) original.sharedField("角度").setContent("40");
        const std::string text = original.savedText();

        DocumentWindow reopened;
        reopened.open(text);
        EXPECT_EQ(reopened.savedText(), text);
        EXPECT_EQ(reopened.sharedField("宽度").content(), width);
        EXPECT_EQ(reopened.face(ButtonState::Hot).size(), QSize(0, 220));
        const PerState<Bytes> cells = original.cells();
        EXPECT_EQ(cells, PerState<Bytes>{});
        EXPECT_EQ(reopened.cells(), cells);

        const QString design = folder.write("d.brontel", QByteArray::fromStdString(text));
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(runRenderCommand({design, "-o", folder.filePath("out")}, out, err, [] {}),
                  kExitDone)
            << err.str();
        for (ButtonState state : kButtonStates) {
            const QFileInfo file(
                QDir(folder.filePath("out")).filePath(kExportFileNames[indexOf(state)]));
            EXPECT_TRUE(file.isFile());
            EXPECT_EQ(file.size(), 0);
        }

        // Widened again, the faces keep the region their corners were applied at.
        for (DocumentWindow* w : {&original, &reopened}) w->sharedField("宽度").setContent("150");
        EXPECT_EQ(reopened.savedText(), original.savedText());
        EXPECT_EQ(reopened.cells(), original.cells());
    }
}

}  // namespace
}  // namespace brontel
