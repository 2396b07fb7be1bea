// One design, one picture: what the window exports of a design equals what brontel-render
// draws of the design the window saves, byte for byte, and an example opened and saved again
// is the same text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QPalette>
#include <map>
#include <sstream>

#include "cli/render_command.h"
#include "design/design_reader.h"
#include "design/design_writer.h"
#include "settings_handlers_fixture.h"
#include "support/schema_validation.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"
#include "ui/dialogs/export_as_dialog.h"
#include "ui/handlers/dialog_wiring.h"
#include "ui/handlers/export_as_command.h"
#include "ui/platform/export_desktop.h"
#include "ui/texts/main_window_texts.h"
#include "ui/window/window_design.h"

namespace brontel {
namespace {

using Tree = std::map<QString, QByteArray>;

// Every file below `root` by its path inside it, with its bytes.
Tree treeOf(const QString& root) {
    Tree tree;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        tree[QDir(root).relativeFilePath(path)] = file.readAll();
    }
    return tree;
}

// Exports into one folder and declines to open it.
class FolderDesktop : public ExportDesktop {
public:
    explicit FolderDesktop(QString folder) : folder_(std::move(folder)) {}
    QString outputDir() const override { return folder_; }
    void warn(const QString& text, const QString&) override { ADD_FAILURE() << text.toStdString(); }
    bool askYesNo(const QString&, const QString&) override { return false; }
    void openFolder(const QString&) override {}

private:
    QString folder_;
};

void selectData(QComboBox& box, int data) {
    box.setCurrentIndex(box.findData(data));
}

// The export dialog answered with the folder and options, control by control as the user sets
// them; the dialog offers the folder of the window's last export.
bool answerWith(ExportAsDialog& dialog, const QString& folder, const ExportOptions& options) {
    dialog.findChild<QLineEdit*>("导出为_文件夹_编辑框")->setText(folder);
    selectData(*dialog.findChild<QComboBox*>("导出为_格式_组合框"), int(options.format));
    for (int scale = kSmallestScale; scale <= kLargestScale; ++scale) {
        dialog.findChild<QCheckBox*>(QString("导出为_%1倍_复选框").arg(scale))
            ->setChecked(std::ranges::count(options.scales, scale) == 1);
    }
    selectData(*dialog.findChild<QComboBox*>("导出为_排列_组合框"), int(options.layout));
    selectData(*dialog.findChild<QComboBox*>("导出为_皮肤_组合框"), int(options.kit));
    return true;
}

QStringList renderArguments(const ExportOptions& options) {
    QStringList scales;
    for (int scale : options.scales) scales << QString::number(scale);
    QStringList arguments{"--format", extensionOf(options.format), "--scale", scales.join(',')};
    if (options.layout != SheetLayout::Files) arguments << "--sheet" << nameOf(options.layout);
    if (options.kit != SkinKit::None) arguments << "--kit" << nameOf(options.kit);
    return arguments;
}

// The window as the program wires it, the captions dialog's field included.
class ExportingWindow : public test::WiredWindow {
public:
    ExportingWindow() { connectDialogHandlers(window, shared); }

    std::string savedText() { return writeDesign(designOfWindow(window, shared)); }

    void open(const QString& path) {
        const DesignReading reading = readDesign(path);
        ASSERT_TRUE(reading.design) << reading.error;
        applyDesignToWindow(*reading.design, window, shared);
    }

    Tree exported(const ExportOptions& options, const QString& folder) {
        FolderDesktop desktop(folder);
        runExportAsCommand(
            window, shared, desktop,
            [&](ExportAsDialog& dialog) { return answerWith(dialog, folder, options); }, &window);
        return treeOf(folder);
    }
};

Tree rendered(const QString& design, const ExportOptions& options, const QString& folder) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = runRenderCommand(
        QStringList{design, "-o", folder} + renderArguments(options), out, err, [] {});
    EXPECT_EQ(status, kExitDone) << err.str();
    return treeOf(folder);
}

// The window's export and brontel-render's of the saved design, for each choice.
void expectRenderedAsExported(ExportingWindow& w, const std::vector<ExportOptions>& choices,
                              const std::string& what) {
    ScratchFolder folder;
    const QString design = folder.write("saved.brontel", QByteArray::fromStdString(w.savedText()));
    for (std::size_t i = 0; i < choices.size(); ++i) {
        SCOPED_TRACE(what + ", choice " + std::to_string(i + 1));
        const Tree exported = w.exported(choices[i], folder.filePath(QString("window%1").arg(i)));
        EXPECT_FALSE(exported.empty());
        EXPECT_TRUE(exported ==
                    rendered(design, choices[i], folder.filePath(QString("render%1").arg(i))));
    }
}

// The desktop's 3-D colours changed from the platform's own, restored afterwards.
class ChangedPalette {
public:
    ChangedPalette() : before_(QApplication::palette()) {
        QPalette palette = before_;
        palette.setColor(QPalette::Button, QColor(0xD8, 0xE4, 0xF0));
        palette.setColor(QPalette::Light, QColor(0xFF, 0xFF, 0xE0));
        palette.setColor(QPalette::Midlight, QColor(0xB8, 0xC8, 0xD8));
        palette.setColor(QPalette::Dark, QColor(0x60, 0x70, 0x80));
        palette.setColor(QPalette::Shadow, QColor(0x20, 0x30, 0x40));
        QApplication::setPalette(palette);
    }
    ~ChangedPalette() { QApplication::setPalette(before_); }
    ChangedPalette(const ChangedPalette&) = delete;
    ChangedPalette& operator=(const ChangedPalette&) = delete;

private:
    QPalette before_;
};

void drawEveryBorderAlike(bool changedPalette) {
    const std::optional<ChangedPalette> palette =
        changedPalette ? std::optional<ChangedPalette>(std::in_place) : std::nullopt;
    const std::vector<ExportOptions> choices{{}, {ImageFormat::Png, {2}}};
    for (const auto& [item, value] : main_window_texts::kBorderItems) {
        ExportingWindow w;
        for (ButtonState state : kButtonStates)
            test::WiredWindow::choose(w.combo(state, "按钮效果"), item);
        // The default back colour is the desktop's button face.
        w.picker(ButtonState::Hot, "按钮背景颜色").pickColour(NoColour);
        w.sharedField("角度").setContent("12");
        expectRenderedAsExported(w, choices,
                                 std::string(item) + (changedPalette ? ", changed palette" : ""));
    }
}

TEST(WindowExportRender, EveryBorderDrawsAlikeUnderThePlatformsPalette) {
    drawEveryBorderAlike(false);
}

TEST(WindowExportRender, EveryBorderDrawsAlikeUnderAChangedPalette) {
    drawEveryBorderAlike(true);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Every example opened in the window saves as the same text, which the schema takes, and the
// window exports it as brontel-render draws it: BMP and PNG at 1x to 3x, both sheets and
// both skins.
TEST(WindowExportRender, EveryExampleRoundTrips) {
    const std::vector<ExportOptions> choices{
        {},
        {ImageFormat::Png, {1, 2, 3}},
        {ImageFormat::Png, {1, 2}, SheetLayout::Vertical},
        {ImageFormat::Bmp, {1, 2, 3}, SheetLayout::Horizontal},
        {ImageFormat::Png, {1, 2}, SheetLayout::Files, SkinKit::Qss},
        {ImageFormat::Png, {1, 2, 3}, SheetLayout::Files, SkinKit::Css},
        {ImageFormat::Png, {1}, SheetLayout::Horizontal, SkinKit::Css},
    };
    const QDir folder(test_paths::kExamples);
    const QStringList examples = folder.entryList({"*.brontel"}, QDir::Files);
    ASSERT_EQ(examples.size(), 12);
    std::vector<std::string> texts;
    for (const QString& name : examples) {
        SCOPED_TRACE(name.toStdString());
        texts.push_back(readAll(folder.filePath(name)).toStdString());
        ExportingWindow w;
        w.open(folder.filePath(name));
        EXPECT_EQ(w.savedText(), texts.back());
        expectRenderedAsExported(w, choices, name.toStdString());
    }
    EXPECT_EQ(test::schemaVerdicts(texts), std::vector<std::string>(texts.size(), "ok"));
}

// The sums of the four BMP cells brontel-render drew of each format-1 file before format 2.
std::map<QString, QByteArray> format1Sums() {
    QFile file(QString(test_paths::kTestData) + "/format1/cells.sha256");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<QString, QByteArray> sums;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty()) sums[QString::fromUtf8(line.mid(66))] = line.left(64);
    }
    return sums;
}

// Files of format 1, the examples as they were, draw the cells they drew before in both
// programs: brontel-render with the default desktop colours, the window with its own; the
// window saves them as format 2, which opens to the same cells again.
TEST(WindowExportRender, Format1FilesDrawTheCellsTheyDrewBefore) {
    const std::map<QString, QByteArray> sums = format1Sums();
    const QStringList fixtures =
        QDir(QString(test_paths::kTestData) + "/format1").entryList({"*.brontel"}, QDir::Files);
    ASSERT_EQ(fixtures.size(), 12);
    for (const QString& name : fixtures) {
        SCOPED_TRACE(name.toStdString());
        const QString fixture = QString(test_paths::kTestData) + "/format1/" + name;
        ScratchFolder folder;
        const Tree cells = rendered(fixture, {}, folder.filePath("render"));
        ASSERT_EQ(cells.size(), 4u);
        for (const auto& [file, bytes] : cells) {
            const QString key = QFileInfo(name).completeBaseName() + "/" + file;
            EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(),
                      sums.at(key))
                << key.toStdString();
        }

        ExportingWindow w;
        w.open(fixture);
        Design design = *readDesign(fixture).design;
        design.desktopColours =
            desktopColoursOf(DesktopTheme::fromPalette(w.face(ButtonState::Normal).palette()));
        const QString withWindowColours =
            folder.write("colours.brontel", QByteArray::fromStdString(writeDesign(design)));
        const Tree exported = w.exported({}, folder.filePath("window"));
        EXPECT_TRUE(exported == rendered(withWindowColours, {}, folder.filePath("expected")));

        ExportingWindow reopened;
        reopened.open(folder.write("saved.brontel", QByteArray::fromStdString(w.savedText())));
        EXPECT_TRUE(reopened.exported({}, folder.filePath("reopened")) == exported);
    }
}

}  // namespace
}  // namespace brontel
