#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#include "export/export_file_names.h"
#include "export/export_options.h"
#include "export/state_sheet.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace brontel {
namespace {

// A design with rounded corners, a gradient frame, a diagonal gradient and captions, so
// scales, sheets and formats each have corners, edges and text to get wrong.
constexpr const char* kDesign = R"({"width": 90, "height": 40, "cornerDiameter": 14,
    "normal": {"caption": "确定", "gradientMode": 3, "canvasColour": "#00FF00"},
    "hot": {"border": 6, "frameWidth": 6, "textEffect": 3, "caption": "确定"},
    "pressed": {"border": 1, "gradientMode": 5, "caption": "确定"},
    "disabled": {"textColour": "#808080", "caption": "确定"}})";

class RenderOutputs : public testing::Test {
protected:
    // Runs brontel-render on the design into a new folder named after the arguments.
    QString render(const QStringList& options) { return renderDesigns({design}, options); }

    QString renderDesigns(const QStringList& designs, const QStringList& options) {
        QString out = folder.filePath("out" + QString::number(++runs));
        QProcess process;
        process.start(test_paths::kRenderProgram, designs + QStringList{"-o", out} + options);
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return out;
    }

    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QImage stateImage(const QString& out, ButtonState state, ImageFormat format, int scale) {
        const QString name = scaledFileName(stateImageFileName(state, format), scale);
        return QImage(QDir(out).filePath(name)).convertToFormat(QImage::Format_ARGB32);
    }

    ScratchFolder folder;
    QString design = folder.write("d.json", kDesign);
    int runs = 0;
};

// One run at four scales writes what four runs at one scale each write, byte for byte.
TEST_F(RenderOutputs, ScaledFilesEqualSingleScaleRuns) {
    for (const char* format : {"bmp", "png"}) {
        const QString all = render({"--format", format, "--scale", "4,1,3,2"});
        EXPECT_EQ(QDir(all).entryList(QDir::Files).size(), 16);
        for (int scale = kSmallestScale; scale <= kLargestScale; ++scale) {
            const QString one = render({"--format", format, "--scale", QString::number(scale)});
            const QStringList names = QDir(one).entryList(QDir::Files);
            ASSERT_EQ(names.size(), 4);
            for (const QString& name : names) {
                EXPECT_TRUE(name.contains(scale == 1 ? "图片." : QString("@%1x.").arg(scale)));
                EXPECT_EQ(bytesOf(QDir(all).filePath(name)), bytesOf(QDir(one).filePath(name)))
                    << name.toStdString();
            }
        }
    }
}

TEST_F(RenderOutputs, SheetsEqualTheirCells) {
    for (ImageFormat format : {ImageFormat::Bmp, ImageFormat::Png}) {
        const QString formatName = extensionOf(format);
        const QString cells = render({"--format", formatName, "--scale", "1,2"});
        for (SheetLayout layout : {SheetLayout::Vertical, SheetLayout::Horizontal}) {
            const QString sheets =
                render({"--format", formatName, "--scale", "1,2", "--sheet",
                        layout == SheetLayout::Vertical ? "vertical" : "horizontal"});
            ASSERT_EQ(QDir(sheets).entryList(QDir::Files).size(), 2);
            for (int scale : {1, 2}) {
                const QString name = scaledFileName("按钮_状态图片." + formatName, scale);
                const QImage sheet =
                    QImage(QDir(sheets).filePath(name)).convertToFormat(QImage::Format_ARGB32);
                const QSize cell = QSize(90, 40) * scale;
                ASSERT_EQ(sheet.size(), layout == SheetLayout::Vertical
                                            ? QSize(cell.width(), 4 * cell.height())
                                            : QSize(4 * cell.width(), cell.height()));
                for (ButtonState state : kButtonStates) {
                    EXPECT_EQ(sheet.copy(QRect(cellOffset(indexOf(state), cell, layout), cell)),
                              stateImage(cells, state, format, scale));
                }
            }
        }
    }
}

// Wherever the rounded shape covers a pixel wholly, the PNG is opaque and holds the BMP's
// pixel; elsewhere the BMP shows the canvas and the PNG fades out.
TEST_F(RenderOutputs, PngInteriorsEqualBmpPixels) {
    const QString bmps = render({"--scale", "1,2,3"});
    const QString pngs = render({"--format", "png", "--scale", "1,2,3"});
    for (int scale : {1, 2, 3}) {
        for (ButtonState state : kButtonStates) {
            const QImage bmp = stateImage(bmps, state, ImageFormat::Bmp, scale);
            const QImage png = stateImage(pngs, state, ImageFormat::Png, scale);
            ASSERT_EQ(png.size(), QSize(90, 40) * scale);
            ASSERT_EQ(bmp.size(), png.size());
            int opaque = 0;
            for (int y = 0; y < png.height(); ++y) {
                for (int x = 0; x < png.width(); ++x) {
                    if (qAlpha(png.pixel(x, y)) != 255) continue;
                    ++opaque;
                    ASSERT_EQ(png.pixel(x, y), bmp.pixel(x, y)) << scale << ": " << x << "," << y;
                }
            }
            EXPECT_GT(opaque, png.width() * png.height() * 9 / 10);
            EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
        }
    }
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// A design's own export choices are what a run without export options writes; any export
// option on the command line replaces them all; a design without them gives four BMP files.
TEST_F(RenderOutputs, TheDesignsExportChoicesApplyUnlessTheCommandLineNamesSome) {
    const QString chosen = folder.write("chosen.json", R"({"width": 30, "height": 20,
            "export": {"format": "png", "scales": [2, 1], "layout": "vertical"}})");
    const QString plain = folder.write("plain.json", R"({"width": 30, "height": 20})");
    EXPECT_EQ(filesIn(renderDesigns({chosen}, {})),
              (QStringList{"按钮_状态图片.png", "按钮_状态图片@2x.png"}));
    const QStringList fourBmp{"按钮_按下图片.bmp", "按钮_正常图片.bmp", "按钮_点燃图片.bmp",
                              "按钮_禁止图片.bmp"};
    EXPECT_EQ(filesIn(renderDesigns({chosen}, {"--format", "bmp"})), fourBmp);
    EXPECT_EQ(filesIn(renderDesigns({plain}, {})), fourBmp);
    // Several designs at once: each by its own choices.
    const QString both = renderDesigns({chosen, plain}, {});
    EXPECT_EQ(filesIn(QDir(both).filePath("chosen")),
              (QStringList{"按钮_状态图片.png", "按钮_状态图片@2x.png"}));
    EXPECT_EQ(filesIn(QDir(both).filePath("plain")), fourBmp);
}

}  // namespace
}  // namespace brontel
