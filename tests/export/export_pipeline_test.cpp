#include "export/export_pipeline.h"

#include <gtest/gtest.h>

#include <mutex>

#include "export/bmp_encoder.h"
#include "export/export_file_names.h"
#include "export/png_encoder.h"

namespace brontel {
namespace {

// A cell painter whose cells tell state and scale apart by size and colour, and that counts
// what it is asked for.
struct FakeCells {
    std::vector<CellRequest> requests;
    int failAtScale = 0;  // a null cell for the normal state at this scale
    std::mutex mutex;     // the export paints on several threads

    QImage operator()(const CellRequest& request) {
        {
            const std::lock_guard lock(mutex);
            requests.push_back(request);
        }
        if (request.scale == failAtScale && request.state == ButtonState::Normal) return {};
        const auto format =
            request.format == ImageFormat::Png ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        QImage cell(3 * request.scale, 2 * request.scale, format);
        cell.fill(QColor(50 * static_cast<int>(indexOf(request.state)), request.focused ? 99 : 9,
                         request.scale, 128));
        return cell;
    }
};

// The size of FakeCells' scale-1 cells.
const ButtonLook kLook{3, 2, 0, {}};

QStringList namesOf(const ExportFiles& made) {
    QStringList names;
    for (const ExportFile& file : made.files) names.append(file.name);
    return names;
}

TEST(ExportPipeline, NamesEveryFileOfEveryScaleAndLayout) {
    struct Case {
        ImageFormat format;
        std::vector<int> scales;
        SheetLayout layout;
        QStringList names;
    };
    const Case cases[] = {
        {ImageFormat::Bmp,
         {1},
         SheetLayout::Files,
         {"按钮_正常图片.bmp", "按钮_点燃图片.bmp", "按钮_按下图片.bmp", "按钮_禁止图片.bmp"}},
        {ImageFormat::Png,
         {1, 3},
         SheetLayout::Files,
         {"按钮_正常图片.png", "按钮_点燃图片.png", "按钮_按下图片.png", "按钮_禁止图片.png",
          "按钮_正常图片@3x.png", "按钮_点燃图片@3x.png", "按钮_按下图片@3x.png",
          "按钮_禁止图片@3x.png"}},
        {ImageFormat::Bmp,
         {2, 4},
         SheetLayout::Vertical,
         {"按钮_状态图片@2x.bmp", "按钮_状态图片@4x.bmp"}},
        {ImageFormat::Png, {1}, SheetLayout::Horizontal, {"按钮_状态图片.png"}},
    };
    for (const Case& c : cases) {
        FakeCells cells;
        ExportOptions options;
        options.format = c.format;
        options.scales = c.scales;
        options.layout = c.layout;
        const ExportFiles made = buildExportFiles(options, kLook, std::ref(cells));
        EXPECT_FALSE(made.problem);
        EXPECT_EQ(namesOf(made), c.names);
        EXPECT_EQ(cells.requests.size(), 4 * c.scales.size());
        for (const CellRequest& request : cells.requests) {
            EXPECT_EQ(request.format, c.format);
            EXPECT_TRUE(request.withCaption);
        }
    }
}

TEST(ExportPipeline, FilesHoldTheEncodedCellsAtTheirScale) {
    FakeCells cells;
    const ExportFiles png = buildExportFiles({ImageFormat::Png, {2}}, kLook, std::ref(cells));
    ASSERT_EQ(png.files.size(), 4u);
    const QImage hot = cells({ButtonState::Hot, 2, ImageFormat::Png});
    EXPECT_EQ(png.files[1].bytes, encodePng(hot, 2));  // 192 dpi, as the @2x image it is
    const ExportFiles bmp = buildExportFiles({}, kLook, std::ref(cells));
    EXPECT_EQ(bmp.files[3].bytes, encodeBmp(cells({ButtonState::Disabled, 1})));
}

TEST(ExportPipeline, ACellThatCannotBeDrawnNamesItsFile) {
    FakeCells cells;
    cells.failAtScale = 2;
    const ExportFiles files = buildExportFiles({ImageFormat::Png, {1, 2}}, kLook, std::ref(cells));
    ASSERT_TRUE(files.problem);
    EXPECT_EQ(files.problem->fileName, "按钮_正常图片@2x.png");
    const ExportFiles sheet =
        buildExportFiles({ImageFormat::Bmp, {2}, SheetLayout::Vertical}, kLook, std::ref(cells));
    ASSERT_TRUE(sheet.problem);
    EXPECT_EQ(sheet.problem->fileName, "按钮_状态图片@2x.bmp");
}

// A button without pixels has null cells. As BMP they are empty files, as the program's own
// export writes them; PNG images and skins are refused before a cell is drawn.
TEST(ExportPipeline, AButtonWithoutPixelsGetsEmptyBmpFilesOrARefusal) {
    int drawn = 0;
    const CellPainter nullCells = [&drawn](const CellRequest&) {
        ++drawn;
        return QImage();
    };
    const ExportFiles bmp = buildExportFiles({ImageFormat::Bmp, {1, 2}}, {0, 20, 0, {}}, nullCells);
    EXPECT_FALSE(bmp.problem);
    ASSERT_EQ(bmp.files.size(), 8u);
    for (const ExportFile& file : bmp.files) EXPECT_TRUE(file.bytes.empty());
    const ExportFiles sheet =
        buildExportFiles({ImageFormat::Bmp, {1}, SheetLayout::Vertical}, {5, 0, 0, {}}, nullCells);
    EXPECT_FALSE(sheet.problem);
    EXPECT_EQ(namesOf(sheet), QStringList{"按钮_状态图片.bmp"});

    const std::pair<ExportOptions, const char*> refused[] = {
        {{ImageFormat::Png, {1}},
         "the button is 0 pixels wide, and a PNG image needs at least 1 pixel on a side"},
        {{ImageFormat::Bmp, {1}, SheetLayout::Files, SkinKit::Qss},
         "the button is 0 pixels wide, and a skin needs a button of at least 1 pixel on a side"},
        {{ImageFormat::Png, {2}, SheetLayout::Vertical, SkinKit::Css}, "the button is 0 pixels"},
    };
    drawn = 0;
    for (const auto& [options, reason] : refused) {
        const ExportFiles made = buildExportFiles(options, {0, 0, 0, {}}, nullCells);
        ASSERT_TRUE(made.problem) << reason;
        const QString text = englishText(*made.problem);
        EXPECT_TRUE(text.startsWith(reason)) << text.toStdString();
        EXPECT_TRUE(made.files.empty());
    }
    EXPECT_EQ(drawn, 0);
}

// A skin that stretches leaves the caption to the toolkit; one that cannot keeps it in the
// images and says why.
TEST(ExportPipeline, AQtSkinAddsItsSheetAndDecidesWhoDrawsTheCaption) {
    ButtonLook look{120, 40, 10, {}};
    for (bool diagonal : {false, true}) {
        look.faces[1].setGradientMode(diagonal ? 3 : 0);
        FakeCells cells;
        const ExportFiles made = buildExportFiles(
            {ImageFormat::Png, {1, 2}, SheetLayout::Files, SkinKit::Qss}, look, std::ref(cells));
        ASSERT_EQ(made.files.size(), 5u);  // the 1x images alone: see the dense-screen test
        EXPECT_EQ(made.files.back().name, "brontel.qss");
        const QString sheet =
            QString::fromUtf8(reinterpret_cast<const char*>(made.files.back().bytes.data()),
                              static_cast<qsizetype>(made.files.back().bytes.size()));
        EXPECT_TRUE(sheet.contains("url(brontel:按钮_点燃图片.png)"));
        EXPECT_EQ(sheet.contains("max-width: 120px"), diagonal);
        for (const CellRequest& request : cells.requests) {
            EXPECT_EQ(request.withCaption, diagonal);
            EXPECT_EQ(request.scale, 1);
        }
        // The design has no focus ring, which the skin leaves to Qt.
        EXPECT_EQ(made.notes.size(), diagonal ? 3 : 2);
    }
}

// A web skin cuts a fixed design's looks out of a sprite sheet; a stretching one needs the
// four images as border images.
TEST(ExportPipeline, AWebSkinTakesASpriteOnlyWhenTheDesignCannotStretch) {
    ButtonLook look{120, 40, 10, {}};
    for (bool diagonal : {false, true}) {
        look.faces[2].setGradientMode(diagonal ? 4 : 2);
        FakeCells cells;
        const ExportFiles made = buildExportFiles(
            {ImageFormat::Png, {1}, SheetLayout::Horizontal, SkinKit::Css}, look, std::ref(cells));
        const QStringList names = namesOf(made);
        EXPECT_EQ(names.contains("按钮_状态图片.png"), diagonal);
        EXPECT_EQ(names.contains("按钮_按下图片.png"), !diagonal);
        EXPECT_TRUE(names.contains("brontel.css") && names.contains("demo.html"));
        const ExportFile& css = made.files[names.indexOf("brontel.css")];
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(css.bytes.data()),
                                               static_cast<qsizetype>(css.bytes.size()));
        EXPECT_EQ(text.contains("background-position: -240px 0px"), diagonal);
        EXPECT_EQ(text.contains("border-image-repeat: stretch repeat"), !diagonal);
    }
}

// A ring adds the normal face with its ring to every scale, after the four states, as a file
// of its own or as the fifth cell of a sheet.
TEST(ExportPipeline, AFocusRingAddsTheFocusImageAtEveryScale) {
    ButtonLook look = kLook;
    look.focusRing = FocusRing{};
    FakeCells cells;
    const ExportFiles files = buildExportFiles({ImageFormat::Png, {1, 2}}, look, std::ref(cells));
    EXPECT_EQ(namesOf(files),
              (QStringList{"按钮_正常图片.png", "按钮_点燃图片.png", "按钮_按下图片.png",
                           "按钮_禁止图片.png", "按钮_焦点图片.png", "按钮_正常图片@2x.png",
                           "按钮_点燃图片@2x.png", "按钮_按下图片@2x.png", "按钮_禁止图片@2x.png",
                           "按钮_焦点图片@2x.png"}));
    const CellRequest focus{ButtonState::Normal, 2, ImageFormat::Png, true, true};
    EXPECT_EQ(files.files[9].bytes, encodePng(cells(focus), 2));

    const ExportFiles sheet =
        buildExportFiles({ImageFormat::Bmp, {1}, SheetLayout::Horizontal}, look, std::ref(cells));
    ASSERT_EQ(sheet.files.size(), 1u);
    const QImage image = QImage::fromData(sheet.files[0].bytes.data(),
                                          static_cast<int>(sheet.files[0].bytes.size()));
    ASSERT_EQ(image.size(), QSize(15, 2));
    EXPECT_EQ(image.copy(12, 0, 3, 2),
              cells({ButtonState::Normal, 1, ImageFormat::Bmp, true, true}));
}

TEST(ExportFileNames, TheScaleGoesBeforeTheExtension) {
    EXPECT_EQ(scaledFileName("按钮_正常图片.png", 1), "按钮_正常图片.png");
    EXPECT_EQ(scaledFileName("按钮_正常图片.png", 2), "按钮_正常图片@2x.png");
    EXPECT_EQ(scaledFileName("brontel.v1.css", 4), "brontel.v1@4x.css");
    EXPECT_EQ(scaledFileName("sheet", 3), "sheet@3x");
}

}  // namespace
}  // namespace brontel
