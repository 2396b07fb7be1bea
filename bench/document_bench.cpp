#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <random>

#include "application_fixture.h"
#include "design/design_file.h"
#include "design/design_reader.h"
#include "design/design_writer.h"
#include "model/shared_settings.h"
#include "render/decoded_picture.h"
#include "ui/dialogs/chooser_dialogs.h"
#include "ui/handlers/dialog_wiring.h"
#include "ui/handlers/document_commands.h"
#include "ui/handlers/settings_handlers.h"
#include "ui/platform/document_dialogs.h"
#include "ui/widgets/colour_picker.h"
#include "ui/widgets/group_box.h"
#include "ui/window/face_board.h"
#include "ui/window/main_window.h"
#include "ui/window/settings_page.h"
#include "ui/window/window_design.h"

// Designs as documents: opening one with a 1000 x 1000 picture to pixels on the board, an
// undo step, and saving, each beside a baseline measured in the same run.
namespace brontel {
namespace {

class NoChooserDialogs : public ChooserDialogs {
public:
    std::optional<FontSpec> chooseFont(const FontChooser&) override { return std::nullopt; }
    std::optional<QString> choosePictureFile(const PictureFileChooser&) override {
        return std::nullopt;
    }
};

class NoDocumentDialogs : public DocumentDialogs {
public:
    std::optional<QString> chooseDesignToOpen(QWidget*) override { return std::nullopt; }
    std::optional<QString> chooseDesignToSave(QWidget*, const QString&) override {
        return std::nullopt;
    }
    SaveAnswer askToSaveChanges(QWidget*) override { return SaveAnswer::Discard; }
    OverwriteAnswer askToOverwriteChangedFile(QWidget*, const QString&) override {
        return OverwriteAnswer::Overwrite;
    }
    void showProblem(QWidget*, const QString& text) override {
        qFatal("%s", text.toUtf8().constData());
    }
};

// A photograph-like 1000 x 1000 PNG: smooth shading with noise, so it compresses as a
// photograph does rather than to nothing.
Bytes largePicture() {
    QImage image(1000, 1000, QImage::Format_RGB32);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> noise(0, 24);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            row[x] = qRgb((x / 4 + noise(random)) & 0xFF, (y / 4 + noise(random)) & 0xFF,
                          ((x + y) / 8 + noise(random)) & 0xFF);
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return Bytes(png.begin(), png.end());
}

// The window as the program wires it, shown, with its design commands, and two design
// files: the initial design, and one whose four faces show the large picture.
class DocumentWindow {
public:
    DocumentWindow() : picture(largePicture()) {
        connectSettingsHandlers(window, shared, dialogs);
        connectDialogHandlers(window, shared);
        commands = new DocumentCommands(window, shared, documentDialogs, QString());
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        Design design = designOfWindow(window, shared);
        saveDesignFile(plainPath(), writeDesign(design));
        for (StateDesign& state : design.states) state.face.setPicture(picture);
        pictureText = writeDesign(design);
        saveDesignFile(picturePath(), pictureText);
        saveFormatTwins();
    }

    QString plainPath() const { return folder.filePath("plain.brontel"); }
    QString format1Path() const { return folder.filePath("format1.brontel"); }
    QString format2Path() const { return folder.filePath("format2.brontel"); }
    QString picturePath() const { return folder.filePath("picture.brontel"); }
    void repaintBoard() { window.board().group().repaint(); }

    // One design in both formats: an example as format 1 wrote it, with all its controls,
    // carrying the large picture on every face; and the same design as format 2 writes it.
    void saveFormatTwins() {
        QFile example(QStringLiteral(BRONTEL_TEST_DATA_DIR "/format1/01-flat.brontel"));
        if (!example.open(QIODevice::ReadOnly)) qFatal("no format-1 example");
        QJsonObject format1 = QJsonDocument::fromJson(example.readAll()).object();
        const QByteArray bytes(reinterpret_cast<const char*>(picture.data()),
                               static_cast<qsizetype>(picture.size()));
        format1["pictures"] = QJsonObject{{"picture1", QString::fromLatin1(bytes.toBase64())}};
        for (const char* state : kStateKeys) {
            QJsonObject look = format1[state].toObject();
            look["pictureData"] = "picture1";
            format1[state] = look;
        }
        const QByteArray text = QJsonDocument(format1).toJson();
        saveDesignFile(format1Path(), text.toStdString());
        const DesignReading reading = parseDesign(text, format1Path(), folder.path());
        if (!reading.design) qFatal("%s", reading.error.c_str());
        saveDesignFile(format2Path(), writeDesign(*reading.design));
    }

    QTemporaryDir folder;
    Bytes picture;
    std::string pictureText;
    SharedSettings shared;
    NoChooserDialogs dialogs;
    NoDocumentDialogs documentDialogs;
    MainWindow window;
    DocumentCommands* commands = nullptr;
};

DocumentWindow& documentWindow() {
    return bench::applicationFixture<DocumentWindow>();
}

// Baseline: decoding the picture alone, which any opening of it must do.
void BM_DecodeLargePictureAlone(benchmark::State& state) {
    const Bytes& picture = documentWindow().picture;
    for (auto _ : state) benchmark::DoNotOptimize(readPicture(picture));
}
BENCHMARK(BM_DecodeLargePictureAlone)->Unit(benchmark::kMillisecond);

// Opening the design with the picture on all four faces, to the board's pixels. Each
// iteration opens the plain design first (not timed), so the picture is new every time.
void BM_OpenPictureDesignToBoardPixels(benchmark::State& state) {
    DocumentWindow& w = documentWindow();
    for (auto _ : state) {
        state.PauseTiming();
        w.commands->openFile(w.plainPath());
        w.repaintBoard();
        state.ResumeTiming();
        w.commands->openFile(w.picturePath());
        w.repaintBoard();
    }
}
BENCHMARK(BM_OpenPictureDesignToBoardPixels)->Unit(benchmark::kMillisecond);

// Opening one design, with the picture on all four faces, as format 1 wrote it and as format
// 2 writes it; format 2 is the baseline.
void openTwinToBoardPixels(benchmark::State& state, QString (DocumentWindow::*path)() const) {
    DocumentWindow& w = documentWindow();
    for (auto _ : state) {
        state.PauseTiming();
        w.commands->openFile(w.plainPath());
        w.repaintBoard();
        state.ResumeTiming();
        w.commands->openFile((w.*path)());
        w.repaintBoard();
    }
}
void BM_OpenFormat2DesignToBoardPixels(benchmark::State& state) {
    openTwinToBoardPixels(state, &DocumentWindow::format2Path);
}
BENCHMARK(BM_OpenFormat2DesignToBoardPixels)->Unit(benchmark::kMillisecond);
void BM_OpenFormat1DesignToBoardPixels(benchmark::State& state) {
    openTwinToBoardPixels(state, &DocumentWindow::format1Path);
}
BENCHMARK(BM_OpenFormat1DesignToBoardPixels)->Unit(benchmark::kMillisecond);

// Baseline: a colour picked on the Hot page and the board repainted.
void BM_ColourPickedToBoardPixels(benchmark::State& state) {
    DocumentWindow& w = documentWindow();
    w.commands->openFile(w.picturePath());
    ColourPicker& picker = *w.window.settingsPage(ButtonState::Hot).textColour;
    bool red = false;
    for (auto _ : state) {
        picker.pickColour((red = !red) ? 0x0000FF : 0xFF0000);
        w.repaintBoard();
    }
}
BENCHMARK(BM_ColourPickedToBoardPixels)->Unit(benchmark::kMillisecond);

// An undo or redo of a colour picked on the Hot page, in the design with the picture, to
// the board's pixels.
void BM_UndoStepToBoardPixels(benchmark::State& state) {
    DocumentWindow& w = documentWindow();
    w.commands->openFile(w.picturePath());
    w.window.settingsPage(ButtonState::Hot).textColour->pickColour(0x00FF00);
    w.repaintBoard();
    bool undo = true;
    for (auto _ : state) {
        if (undo) {
            w.commands->undoCommand();
        } else {
            w.commands->redoCommand();
        }
        undo = !undo;
        w.repaintBoard();
    }
}
BENCHMARK(BM_UndoStepToBoardPixels)->Unit(benchmark::kMillisecond);

// Baseline: writing the design's text alone, whole or not at all.
void BM_WriteDesignTextAlone(benchmark::State& state) {
    DocumentWindow& w = documentWindow();
    const QString path = w.folder.filePath("text.brontel");
    for (auto _ : state) benchmark::DoNotOptimize(saveDesignFile(path, w.pictureText));
}
BENCHMARK(BM_WriteDesignTextAlone)->Unit(benchmark::kMillisecond);

// 保存设计 of the design with the picture: the window taken as a design, written and saved.
void BM_SaveDesign(benchmark::State& state) {
    DocumentWindow& w = documentWindow();
    w.commands->openFile(w.picturePath());
    for (auto _ : state) benchmark::DoNotOptimize(w.commands->saveCommand());
}
BENCHMARK(BM_SaveDesign)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brontel
