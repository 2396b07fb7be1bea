#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "support/peak_memory.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace brontel {
namespace {

using testing::HasSubstr;

// Four captions of 8 MiB each, on one line and wrapped, left and right aligned: the work is
// bounded by what can show on the faces, so memory stays bounded however long they are.
TEST(CaptionLimits, CaptionsOfAnyLengthCostWhatCanShow) {
    if (!kPeakMemoryIsTheProgramsOwn) GTEST_SKIP() << "a sanitized build's memory is not its own";
    const ScratchFolder folder;
    const QString caption = QString("xy ").repeated(3 << 20).left(8 << 20);
    QJsonObject design;
    for (const char* state : {"normal", "hot", "pressed", "disabled"})
        design[state] = QJsonObject{{"caption", caption}};
    design["hot"] = QJsonObject{{"caption", caption}, {"wordWrap", 1}};
    design["pressed"] = QJsonObject{{"caption", caption}, {"hAlign", 2}};
    const QString path = folder.write("design.json", QJsonDocument(design).toJson());
    const MeasuredRun run =
        runMeasured(test_paths::kRenderProgram, {path, "-o", folder.filePath("out")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_LE(run.peakBytes, std::size_t{256} << 20);
    EXPECT_EQ(QDir(folder.filePath("out")).entryList(QDir::Files).size(), 4);
}

// A font the system has that cannot be loaded (here its file cannot be opened, as when memory
// runs short) would have Qt draw another font in its place: no image is written, and the
// error names the state whose caption could not be drawn.
TEST(CaptionLimits, ACaptionWhoseFontCannotBeLoadedIsAnErrorNamingTheState) {
    const ScratchFolder folder;
    const QString path = folder.write(
        "design.json",
        R"({"hot": {"caption": "确定", "font": {"name": "WenQuanYi Micro Hei", "size": 12}}})");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", test_paths::kFailOpen);
    // A sanitized program wants its runtime first; the shim only wraps calls.
    environment.insert("ASAN_OPTIONS",
                       environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    environment.insert("BRONTEL_FAIL_OPEN", "wqy-microhei");  // the hot caption's font alone
    process.setProcessEnvironment(environment);
    process.start(test_paths::kRenderProgram, {path, "-o", folder.filePath("out")});
    ASSERT_TRUE(process.waitForFinished(60000));
    const std::string err = process.readAllStandardError().toStdString();
    EXPECT_EQ(process.exitCode(), 1) << err;
    EXPECT_THAT(err, HasSubstr("the 点燃 (hot) image of \"按钮_点燃图片.bmp\" could not be drawn"));
    EXPECT_EQ(QDir(folder.filePath("out")).entryList(QDir::Files), QStringList());
}

}  // namespace
}  // namespace brontel
