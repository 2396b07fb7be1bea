/*
 * Runs brontel-render as a child process and checks its exit code, standard error and written
 * files against images drawn in this process by renderStateImages and renderTransparentCell from
 * the same design and theme. The fixture's run starts the program with a chosen environment, waits
 * for it and returns exit code, raw standard output and standard error together; imagePath builds
 * the expected output name for a state, format and scale. Each test uses its own ScratchFolder.
 * The cases cover the printed default design, argument and design errors, empty buttons, PNG
 * alpha, scaling, links and special files at output names, failed writes, concurrent runs and
 * running without a display.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <array>
#include <functional>

#include "design/design_reader.h"
#include "design/scaled_design.h"
#include "design/state_images.h"
#include "export/export_file_names.h"
#include "support/scratch_folder.h"
#include "support/state_image_bytes.h"
#include "support/test_paths.h"

namespace brontel {
namespace {

using testing::HasSubstr;

// Exit code stays -1 unless run fills it; standard output is kept as raw bytes because --defaults
// prints a design that is parsed back, not compared as text.
struct ProcessResult {
    int exitCode = -1;
    QByteArray out;
    std::string err;
};

class RenderProcess : public testing::Test {
protected:
    // The environment is set before start so it reaches the child; when the 60-second wait times
    // out the expectation fails, but whatever output exists is still returned so the test's own
    // checks report what happened.
    ProcessResult run(const QStringList& arguments, const QProcessEnvironment& environment =
                                                        QProcessEnvironment::systemEnvironment()) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(test_paths::kRenderProgram, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        // QProcess gives no meaningful exit code after a crash, so a crash becomes -1, which
        // matches neither the 0 nor the 2 that tests expect.
        const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return {exitCode, process.readAllStandardOutput(),
                process.readAllStandardError().toStdString()};
    }

    // A missing or unreadable file comes back as an empty array, the same as an empty file, so
    // byte comparisons fail instead of the test aborting.
    static QByteArray readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // As the output tests show, scale 1 keeps the plain state name and any other scale adds @Nx
    // before the extension, so imagePath(dir, s, Bmp, 2) names the @2x file.
    static QString imagePath(const QString& dir, ButtonState state,
                             ImageFormat format = ImageFormat::Bmp, int scale = 1) {
        return QDir(dir).filePath(scaledFileName(stateImageFileName(state, format), scale));
    }

    // Google Test builds a new fixture for each test, so each test writes into a new scratch
    // folder.
    ScratchFolder folder;
};

TEST_F(RenderProcess, TheDefaultDesignGivesFourFullSizeImages) {
    const ProcessResult defaults = run({"--defaults"});
    ASSERT_EQ(defaults.exitCode, 0) << defaults.err;
    // The printed design must parse back to exactly initialDesign, so --defaults is a complete
    // round trip.
    const DesignReading printed = parseDesign(defaults.out, "stdout", ".");
    ASSERT_TRUE(printed.design) << printed.error;
    EXPECT_EQ(*printed.design, initialDesign());

    const QString design = folder.write("defaults.json", defaults.out);
    // Neither "made" nor "nested" exists yet, so this also checks that the program creates missing
    // parent folders.
    const QString out = folder.filePath("made/nested");  // created with its parent
    const ProcessResult render = run({design, "-o", out});
    ASSERT_EQ(render.exitCode, 0) << render.err;
    EXPECT_EQ(render.err, "");
    EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), 4);
    for (ButtonState state : kButtonStates) {
        const QByteArray file = readFile(imagePath(out, state));
        // 178694 is a 270×220 BMP with a 54-byte header: 270 pixels × 3 bytes = 810, padded to 812
        // per row, × 220 rows = 178640, plus 54.
        ASSERT_EQ(file.size(), 178694) << kExportFileNames[indexOf(state)];
        const Bytes bytes(file.begin(), file.end());
        EXPECT_EQ(bytes, renderStateImages(initialDesign(), DesktopTheme{})[indexOf(state)]);
    }
}

// The same engine as the program: the files are the cells drawn in this process, canvas
// green in the rounded corners.
TEST_F(RenderProcess, ReplacesOldImagesWithTheDesignsCells) {
    // Height is left at its default of 220; only the pressed state gets a blue canvas, which shows
    // in the rounded corners.
    const QString design = folder.write("d.json", R"({"cornerDiameter": 40, "width": 100,
        "pressed": {"gradientMode": 3, "canvasColour": "#0000FF"}})");
    const QString out = folder.filePath("out");
    QDir().mkpath(out);
    // A stale file at the pressed name shows that an existing image is overwritten rather than
    // kept.
    folder.write("out/按钮_按下图片.bmp", "old");
    const ProcessResult render = run({"-o", out, design});
    ASSERT_EQ(render.exitCode, 0) << render.err;
    const PerState<Bytes> expected = renderStateImages(*readDesign(design).design, DesktopTheme{});
    for (ButtonState state : kButtonStates) {
        const QByteArray file = readFile(imagePath(out, state));
        EXPECT_EQ(Bytes(file.begin(), file.end()), expected[indexOf(state)]);
    }
    const QByteArray pressed = readFile(imagePath(out, ButtonState::Pressed));
    // Width 100 gives 300 bytes per row, already a multiple of 4, so no row padding is added.
    ASSERT_EQ(pressed.size(), 54 + 300 * 220);
    // BMP rows are stored bottom-up, so the top row is the last one, at offset 54 + 300 × 219; its
    // first pixel is stored blue, green, red, so FF 00 00 is the blue canvas in the top-left
    // corner.
    EXPECT_EQ(pressed.mid(54 + 300 * 219, 3), QByteArray("\xFF\x00\x00", 3));  // top-left: blue
}

TEST_F(RenderProcess, BadInputWritesNothingAndExitsWithTwo) {
    const QString out = folder.filePath("out");
    const QString malformed = folder.write("bad.json", "{\n  \"width\": 270\n  \"height\": 5\n}");
    const QString unknown = folder.write("unknown.json", R"({"normal": {"colour": "#000000"}})");
    const QString colour = folder.write("colour.json", R"({"hot": {"textColour": "#12345"}})");
    const QString small = folder.write("small.json", R"({"height": -1})");
    const QString empty = folder.write("empty.json", R"({"height": 0})");
    const QString good = folder.write("good.json", "{}");
    // A height of 0 is a valid design (BMP output then writes empty files, tested below), but PNG
    // output and every skin refuse it, even a css skin with --format bmp.
    const std::string kNoPixels = empty.toStdString() + ": the button is 0 pixels high, and ";
    // Every malformed list below gets this message: out-of-range, fractional or negative factors,
    // repeats, a trailing comma, an empty value, a wrong separator and a space after the comma.
    const std::string kBadScale =
        "--scale must list factors from 1 to 4 once each, such as 1,2; found ";
    struct Case {
        QStringList arguments;
        std::string message;
    };
    const Case cases[] = {
        {{malformed, "-o", out}, malformed.toStdString() + ":3:3: malformed JSON"},
        {{unknown, "-o", out},
         unknown.toStdString() + ":1:23: field \"normal.colour\": unknown field"},
        {{colour, "-o", out}, colour.toStdString() + ":1:24: field \"hot.textColour\": \"#12345\""},
        {{small, "-o", out}, small.toStdString() + ":1:12: field \"height\": must be 0 or more"},
        {{empty, "-o", out, "--format", "png"}, kNoPixels + "a PNG image needs at least 1 pixel"},
        {{empty, "-o", out, "--kit", "qss"}, kNoPixels + "a skin needs a button"},
        {{empty, "-o", out, "--kit", "css", "--format", "bmp"}, kNoPixels + "a skin needs"},
        {{folder.filePath("none.json"), "-o", out}, "none.json: cannot read: "},
        {{malformed}, "no output folder given (-o OUTDIR)\nusage: brontel-render"},
        {{"-o", out}, "no design file given\nusage: brontel-render"},
        {{malformed, "-o"}, "-o needs an output folder"},
        {{malformed, "-o", out, "-o", out}, "unexpected argument \"-o\""},
        {{"--defaults", "-o", out}, "unexpected argument \"--defaults\""},
        {{good, "-o", out, "--format", "gif"}, "--format must be bmp or png, found \"gif\""},
        {{good, "-o", out, "--format", "PNG"}, "--format must be bmp or png, found \"PNG\""},
        {{good, "-o", out, "--format"}, "--format needs a value"},
        {{good, "-o", out, "--format", "png", "--format", "png"},
         "unexpected argument \"--format\""},
        {{good, "-o", out, "--scale", "5"}, kBadScale + "\"5\""},
        {{good, "-o", out, "--scale", "0"}, kBadScale + "\"0\""},
        {{good, "-o", out, "--scale", "1.5"}, kBadScale + "\"1.5\""},
        {{good, "-o", out, "--scale", "-2"}, kBadScale + "\"-2\""},
        {{good, "-o", out, "--scale", "1,1"}, kBadScale + "\"1,1\""},
        {{good, "-o", out, "--scale", "1,"}, kBadScale + "\"1,\""},
        {{good, "-o", out, "--scale", ""}, kBadScale + "\"\""},
        {{good, "-o", out, "--scale", "2;3"}, kBadScale + "\"2;3\""},
        {{good, "-o", out, "--scale", "1, 2"}, kBadScale + "\"1, 2\""},
        {{"--scale", "2", good}, "no output folder given (-o OUTDIR)"},
        {{good, "-o", out, "--scale"}, "--scale needs a value"},
        {{good, "-o", out, "--scale", "2", "--scale", "2"}, "unexpected argument \"--scale\""},
        {{good, "-o", out, "--sheet", "diagonal"},
         "--sheet must be vertical or horizontal, found \"diagonal\""},
        {{good, "-o", out, "--sheet"}, "--sheet needs a value"},
        {{good, "-o", out, "--sheet", "vertical", "--sheet", "horizontal"},
         "unexpected argument \"--sheet\""},
        {{good, "-o", out, "--kit", "gtk3"},
         "--kit must be qss, css, gtk, android or qtquick, found \"gtk3\""},
        {{good, "-o", out, "--kit", "qss", "--sheet", "vertical"},
         "--kit qss names an image per look; only --kit css takes --sheet"},
        {{good, "-o", out, "--sheet", "horizontal", "--kit", "qtquick"},
         "--kit qtquick names an image per look; only --kit css takes --sheet"},
        {{good, "-o", out, "--kit"}, "--kit needs a value"},
    };
    // No SCOPED_TRACE here; each expectation prints the case's message itself so a failing case
    // can be identified.
    for (const Case& c : cases) {
        const ProcessResult render = run(c.arguments);
        EXPECT_EQ(render.exitCode, 2) << c.message;
        EXPECT_THAT(render.err, HasSubstr("brontel-render: "));
        EXPECT_THAT(render.err, HasSubstr(c.message));
        // The output folder must never be created, so every refusal, including kit and sheet
        // conflicts, happens before anything is written to disk.
        EXPECT_FALSE(QFileInfo::exists(out)) << c.message;
    }
}

// The window's size fields make buttons without pixels, and the window exports each of their
// cells as an empty file; so does every BMP output of such a design, at every scale.
TEST_F(RenderProcess, AButtonWithoutPixelsGivesEmptyBmpFilesAsTheProgramExportsThem) {
    const QString design = folder.write("d.json", R"({"width": 0, "cornerDiameter": 40})");
    // Width 0 makes renderStateImages return four empty byte arrays, equal to a
    // default-constructed PerState.
    ASSERT_EQ(renderStateImages(*readDesign(design).design, DesktopTheme{}), PerState<Bytes>{});
    const QString files = folder.filePath("files");
    const ProcessResult render = run({design, "-o", files, "--scale", "1,4"});
    ASSERT_EQ(render.exitCode, 0) << render.err;
    // Empty output is not a warning: standard error must stay empty even though no pixels are
    // drawn.
    EXPECT_EQ(render.err, "");
    for (int scale : {1, 4}) {
        for (ButtonState state : kButtonStates) {
            const QFileInfo file(imagePath(files, state, ImageFormat::Bmp, scale));
            EXPECT_TRUE(file.isFile()) << file.fileName().toStdString();
            EXPECT_EQ(file.size(), 0) << file.fileName().toStdString();
        }
    }
    const QString sheet = folder.filePath("sheet");
    ASSERT_EQ(run({design, "-o", sheet, "--sheet", "horizontal"}).exitCode, 0);
    // A horizontal sheet of empty cells is still a single file, and that file is empty too.
    EXPECT_EQ(QDir(sheet).entryList(QDir::Files), QStringList{"按钮_状态图片.bmp"});
    EXPECT_EQ(QFileInfo(QDir(sheet).filePath("按钮_状态图片.bmp")).size(), 0);
}

// The rounded corners become transparent in place of the canvas colour; each file holds
// exactly the transparent cell this process draws, at either scale.
TEST_F(RenderProcess, PngFilesHoldTheTransparentCells) {
    const QString design = folder.write("d.json", R"({"cornerDiameter": 40, "width": 100,
        "hot": {"gradientMode": 3, "canvasColour": "#0000FF", "border": 4}})");
    for (int scale : {1, 2}) {
        const QString out = folder.filePath("png" + QString::number(scale));
        const ProcessResult render =
            run({design, "-o", out, "--format", "png", "--scale", QString::number(scale)});
        ASSERT_EQ(render.exitCode, 0) << render.err;
        // entryList order is not relied on; the sorted names must match the literal list below,
        // which is written in that sorted order.
        QStringList names = QDir(out).entryList(QDir::Files);
        names.sort();
        QStringList expectedNames;
        for (const char* name :
             {"按钮_按下图片.png", "按钮_正常图片.png", "按钮_点燃图片.png", "按钮_禁止图片.png"}) {
            expectedNames.append(scaledFileName(QString::fromUtf8(name), scale));
        }
        EXPECT_EQ(names, expectedNames);
        // The expected cells come from the design and theme both scaled by the same factor, the
        // inputs the program is expected to draw from at that scale.
        const Design drawn = scaledDesign(*readDesign(design).design, scale);
        for (ButtonState state : kButtonStates) {
            const QImage image(imagePath(out, state, ImageFormat::Png, scale), "PNG");
            ASSERT_EQ(image.size(), QSize(100, 220) * scale);
            EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32),
                      renderTransparentCell(drawn, state, scaledTheme(DesktopTheme{}, scale)));
            // The top-left pixel lies in a rounded corner and must be fully transparent, while the
            // centre, (50, 110) scaled, must be fully opaque.
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
            EXPECT_EQ(qAlpha(image.pixel(50 * scale, 110 * scale)), 255);
        }
    }
}

// Square corners need no alpha: the PNG is the BMP's picture, fully opaque.
TEST_F(RenderProcess, SquareCornersGiveOpaquePngsOfTheBmpPixels) {
    const QString design = folder.write("d.json", R"({"pressed": {"gradientMode": 7}})");
    const QString bmpOut = folder.filePath("bmp"), pngOut = folder.filePath("png");
    ASSERT_EQ(run({design, "-o", bmpOut, "--format", "bmp"}).exitCode, 0);
    // -o comes after --format here, so option order does not change the result.
    ASSERT_EQ(run({design, "--format", "png", "-o", pngOut}).exitCode, 0);
    for (ButtonState state : kButtonStates) {
        const QImage bmp(imagePath(bmpOut, state), "BMP");
        const QImage png(imagePath(pngOut, state, ImageFormat::Png), "PNG");
        ASSERT_EQ(png.size(), QSize(270, 220));
        // Converting both to RGB32 drops alpha so only colours are compared; the loop below then
        // checks separately that every PNG pixel has alpha 255.
        EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32),
                  bmp.convertToFormat(QImage::Format_RGB32));
        for (int y = 0; y < 220; ++y) {
            for (int x = 0; x < 270; ++x) ASSERT_EQ(qAlpha(png.pixel(x, y)), 255) << x << "," << y;
        }
    }
}

// --scale 1 and --format bmp change nothing; --scale 2 draws the doubled design, named @2x.
TEST_F(RenderProcess, ScaleTwoWritesImagesTwiceAsLarge) {
    const QString design = folder.write("d.json", R"({"cornerDiameter": 30,
        "normal": {"gradientMode": 1, "border": 6, "frameWidth": 7}})");
    const QString plain = folder.filePath("plain"), one = folder.filePath("one");
    const QString two = folder.filePath("two");
    ASSERT_EQ(run({design, "-o", plain}).exitCode, 0);
    ASSERT_EQ(run({design, "-o", one, "--scale", "1", "--format", "bmp"}).exitCode, 0);
    ASSERT_EQ(run({design, "--scale", "2", "-o", two}).exitCode, 0);
    const Design doubled = scaledDesign(*readDesign(design).design, 2);
    const PerState<Bytes> expected =
        renderStateImages(doubled, scaledTheme(DesktopTheme{}, 2), ImageFormat::Bmp);
    for (ButtonState state : kButtonStates) {
        // Omitting --scale and --format must give byte-identical files to --scale 1 --format bmp.
        EXPECT_EQ(readFile(imagePath(one, state)), readFile(imagePath(plain, state)));
        const QByteArray file = readFile(imagePath(two, state, ImageFormat::Bmp, 2));
        // At scale 2 the 270×220 default becomes 540×440: 540 × 3 = 1620 bytes per row, a multiple
        // of 4, so no padding, plus the 54-byte header.
        EXPECT_EQ(file.size(), 54 + 1620 * 440);
        EXPECT_EQ(Bytes(file.begin(), file.end()), expected[indexOf(state)]);
    }
}

TEST_F(RenderProcess, AnOutputFolderThatCannotBeMadeIsRefused) {
    const QString design = folder.write("d.json", "{}");
    const QString blocker = folder.write("file", "not a folder");
    // blocker is a regular file, so no folder can be created beneath it.
    const ProcessResult render = run({design, "-o", blocker + "/out"});
    EXPECT_EQ(render.exitCode, 2);
    // The whole of standard error is compared, so the message must be this single line and nothing
    // more.
    EXPECT_EQ(render.err, "brontel-render: cannot create the output folder \"" +
                              blocker.toStdString() + "/out\"\n");
}

TEST_F(RenderProcess, AMissingPictureWarnsAndTheImagesAreStillWritten) {
    const QString design = folder.write("d.json", R"({"disabled": {"picture": "gone.png"}})");
    const QString out = folder.filePath("out");
    const ProcessResult render = run({design, "-o", out});
    // A picture that cannot be read only warns: the exit code stays 0 and the disabled image is
    // written at full size.
    EXPECT_EQ(render.exitCode, 0);
    EXPECT_THAT(render.err, HasSubstr("brontel-render: warning: " + design.toStdString() +
                                      ":1:14: field \"disabled.picture\": cannot read picture"));
    EXPECT_THAT(render.err, HasSubstr("gone.png"));
    EXPECT_EQ(readFile(imagePath(out, ButtonState::Disabled)).size(), 178694);
}

// A planted link at an output name is replaced by the image itself; neither its target nor
// the place a dangling link points to is ever written.
TEST_F(RenderProcess, OutputNamesThatAreLinksAreReplacedNotFollowed) {
    const QString design = folder.write("d.json", "{}");
    const QString out = folder.filePath("out");
    QDir().mkpath(out);
    const QString precious = folder.write("precious.txt", "keep me");
    const QString dangling = folder.filePath("nowhere.bmp");
    // The normal image's name links to an existing file and the hot image's name links to a path
    // that does not exist.
    ASSERT_TRUE(QFile::link(precious, imagePath(out, ButtonState::Normal)));
    ASSERT_TRUE(QFile::link(dangling, imagePath(out, ButtonState::Hot)));
    const ProcessResult render = run({design, "-o", out});
    ASSERT_EQ(render.exitCode, 0) << render.err;
    EXPECT_EQ(readFile(precious), "keep me");
    EXPECT_FALSE(QFileInfo::exists(dangling));
    const PerState<Bytes> expected = renderStateImages(initialDesign(), DesktopTheme{});
    for (ButtonState state : kButtonStates) {
        const QFileInfo image(imagePath(out, state));
        // Each output must end up as a regular file holding the default design's bytes, so the
        // program replaced the link itself rather than writing through it.
        EXPECT_FALSE(image.isSymLink()) << kExportFileNames[indexOf(state)];
        const QByteArray file = readFile(image.filePath());
        EXPECT_EQ(Bytes(file.begin(), file.end()), expected[indexOf(state)]);
    }
}

// A FIFO or a folder at an output name cannot take an image: the run names it and
// writes none of the four, so no half-replaced set is left.
TEST_F(RenderProcess, SpecialFilesAtOutputNamesAreRefusedAndNothingIsWritten) {
    const QString design = folder.write("d.json", "{}");
    struct Case {
        const char* name;
        std::function<bool(const QString&)> plant;
    };
    const Case cases[] = {
        {"fifo", [](const QString& p) { return mkfifo(QFile::encodeName(p), 0600) == 0; }},
        {"folder", [](const QString& p) { return QDir().mkpath(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = folder.filePath(c.name);
        QDir().mkpath(out);
        const QString blocked = imagePath(out, ButtonState::Pressed);
        ASSERT_TRUE(c.plant(blocked));
        const ProcessResult render = run({design, "-o", out});
        EXPECT_EQ(render.exitCode, 2);
        EXPECT_THAT(render.err, HasSubstr(QString("\"%1\"").arg(blocked).toStdString()));
        EXPECT_THAT(render.err, HasSubstr("not a regular file"));
        // Hidden entries are counted too, so no image and no hidden leftover file may remain; the
        // planted FIFO or folder is not a regular file and is not counted.
        EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }
}

// A disk that refuses more bytes is reported with the system's reason and the file's name,
// and the old images stay as they were. The file-size limit stands in for a full disk.
TEST_F(RenderProcess, AFailedWriteSaysWhyAndKeepsTheOldImages) {
    const QString design = folder.write("d.json", "{}");
    const QString out = folder.filePath("out");
    QDir().mkpath(out);
    for (ButtonState state : kButtonStates) {
        // Four stale "old" files let the test see that a failed run leaves the previous set
        // untouched.
        folder.write("out/" + stateImageFileName(state, ImageFormat::Bmp), "old");
    }
    QProcess shell;
    // The shell ignores SIGXFSZ so that exceeding the size limit makes the write fail with "File
    // too large" instead of killing the program; ulimit -f 64 caps files well below the
    // 178694-byte image; exec replaces the shell, so the exit code is the program's; $0, $1 and $2
    // are the program, design and folder passed after the script.
    shell.start("/bin/sh", {"-c", "trap '' XFSZ; ulimit -f 64; exec \"$0\" \"$1\" -o \"$2\"",
                            test_paths::kRenderProgram, design, out});
    ASSERT_TRUE(shell.waitForFinished(60000));
    const std::string err = shell.readAllStandardError().toStdString();
    // A write failure exits with 1, unlike the 2 used for refused input.
    EXPECT_EQ(shell.exitCode(), 1) << err;
    EXPECT_THAT(err, HasSubstr("File too large"));
    EXPECT_THAT(err, HasSubstr(out.toStdString() + "/按钮_"));
    for (ButtonState state : kButtonStates) EXPECT_EQ(readFile(imagePath(out, state)), "old");
    // Exactly the four old files remain, hidden ones included, so nothing partly written was left
    // behind.
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

// Two runs into one folder at once: each leaves either its own four images or the other's,
// never a mixture.
TEST_F(RenderProcess, ConcurrentRunsIntoOneFolderLeaveWholeSets) {
    // Each design sets one colour in all four states, so every file shows which run wrote it.
    const std::array<QString, 2> designs{
        folder.write("red.json", R"({"normal": {"backColour": "#FF0000"},
            "hot": {"backColour": "#FF0000"}, "pressed": {"backColour": "#FF0000"},
            "disabled": {"backColour": "#FF0000"}})"),
        folder.write("blue.json", R"({"normal": {"backColour": "#0000FF"},
            "hot": {"backColour": "#0000FF"}, "pressed": {"backColour": "#0000FF"},
            "disabled": {"backColour": "#0000FF"}})")};
    std::array<PerState<Bytes>, 2> sets;
    for (int i = 0; i < 2; ++i) {
        sets[i] = renderStateImages(*readDesign(designs[i]).design, DesktopTheme{});
    }
    const QString out = folder.filePath("out");
    int mixed = 0;
    // Twenty-five rounds give the two runs many chances to interleave.
    for (int round = 0; round < 25; ++round) {
        std::array<QProcess, 2> runs;
        // Both runs start before either is waited on, so they overlap.
        for (int i = 0; i < 2; ++i)
            runs[i].start(test_paths::kRenderProgram, {designs[i], "-o", out});
        for (QProcess& r : runs) ASSERT_TRUE(r.waitForFinished(60000));
        for (QProcess& r : runs)
            ASSERT_EQ(r.exitCode(), 0) << r.readAllStandardError().toStdString();
        std::array<int, 2> from{0, 0};
        for (ButtonState state : kButtonStates) {
            const QByteArray file = readFile(imagePath(out, state));
            for (int i = 0; i < 2; ++i)
                from[i] += Bytes(file.begin(), file.end()) == sets[i][indexOf(state)];
        }
        // Each file must match one run's image exactly; a truncated or corrupt file would match
        // neither and make the sum less than 4.
        ASSERT_EQ(from[0] + from[1], 4) << "round " << round;
        // A round counts as mixed when the four files do not all come from the same run.
        if (from[0] != 4 && from[1] != 4) ++mixed;
    }
    EXPECT_EQ(mixed, 0);
    // After all rounds only the four images remain, hidden files included.
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

// Without a display: drawing falls back to the offscreen platform, and a platform that
// cannot start is never needed for printing or for refusing a design.
TEST_F(RenderProcess, RunsWithoutADisplay) {
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    noDisplay.remove("DISPLAY");
    noDisplay.remove("WAYLAND_DISPLAY");
    // QT_QPA_PLATFORM is removed as well, so the program chooses its platform itself.
    noDisplay.remove("QT_QPA_PLATFORM");
    const QString design = folder.write("d.json", "{}");
    const ProcessResult render = run({design, "-o", folder.filePath("out")}, noDisplay);
    EXPECT_EQ(render.exitCode, 0) << render.err;
    EXPECT_EQ(render.err, "");

    QProcessEnvironment brokenDisplay = noDisplay;
    // xcb is requested with DISPLAY removed, so that platform cannot start; printing the default
    // design and refusing a bad one must still succeed, which shows neither needs it.
    brokenDisplay.insert("QT_QPA_PLATFORM", "xcb");
    const ProcessResult printed = run({"--defaults"}, brokenDisplay);
    EXPECT_EQ(printed.exitCode, 0);
    EXPECT_TRUE(printed.out.startsWith("{"));
    const QString bad = folder.write("bad.json", R"({"width": -1})");
    const ProcessResult refused = run({bad, "-o", folder.filePath("other")}, brokenDisplay);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_THAT(refused.err, HasSubstr("field \"width\": must be 0 or more"));
}

}  // namespace
}  // namespace brontel
