#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <functional>
#include <string>

#include "design/design_reader.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

// What the tests of the GTK, Android and Qt Quick kits share: brontel-render making a kit,
// a toolkit run on a virtual display, and pixels compared over a known ground.
namespace brontel::kit_test {

// The green every toolkit shows around its button, so transparent corners show something
// known.
inline const QColor kGround(30, 160, 90);

struct ProcessRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline ProcessRun run(
    const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

// The design written into `folder` as d.json, and its kit made there in kit/ by
// brontel-render with `options`; the design as read back.
inline Design makeKit(const ScratchFolder& folder, const char* designText,
                      const QStringList& options, std::string* notes = nullptr) {
    const QString design = folder.write("d.json", designText);
    const ProcessRun render = run(test_paths::kRenderProgram,
                                  QStringList{design, "-o", folder.filePath("kit")} + options);
    EXPECT_EQ(render.exitCode, 0) << render.err;
    if (notes) *notes = render.err;
    return *readDesign(design).design;
}

// A program run on a virtual X display of its own. Xvfb picks a free display itself and
// names it, so tests running side by side never take the same one.
inline ProcessRun onVirtualDisplay(
    const QStringList& command,
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) {
    QProcess xvfb;
    xvfb.start("Xvfb",
               {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    xvfb.waitForStarted();
    while (xvfb.state() == QProcess::Running && !xvfb.canReadLine()) xvfb.waitForReadyRead(10000);
    const QString display = QString::fromLatin1(xvfb.readLine()).trimmed();
    EXPECT_FALSE(display.isEmpty()) << "Xvfb did not start";
    environment.insert("DISPLAY", ":" + display);
    const ProcessRun result = run(command.first(), command.mid(1), environment);
    xvfb.terminate();
    xvfb.waitForFinished(10000);
    return result;
}

inline bool hasProgram(const char* name) {
    return !QStandardPaths::findExecutable(name).isEmpty();
}

// The image laid over the ground pixel for pixel, as a toolkit shows it. Qt reads an "@2x"
// file as meant for a dense screen; its pixels are laid one to one all the same.
inline QImage overGround(QImage image) {
    image.setDevicePixelRatio(1);
    QImage result(image.size(), QImage::Format_RGB32);
    result.fill(kGround);
    QPainter painter(&result);
    painter.drawImage(0, 0, image);
    return result;
}

// Pixels where the two images differ, among those `counts` names.
inline int differences(
    const QImage& a, const QImage& b,
    const std::function<bool(int, int)>& counts = [](int, int) { return true; }) {
    if (a.size() != b.size()) return -1;
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            if (counts(x, y) && left.pixel(x, y) != right.pixel(x, y)) ++count;
        }
    }
    return count;
}

// The pixels of `shown` that a button of `size` shows in its corners, `reach` pixels in from
// each side, against those of the design's image of `designSize` in its own corners.
inline int cornerDifferences(const QImage& shown, const QImage& design, int reach) {
    int count = 0;
    const QSize size = shown.size();
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool left = x < reach, top = y < reach;
            if (!(left || x >= size.width() - reach) || !(top || y >= size.height() - reach)) {
                continue;
            }
            const int dx = left ? x : design.width() - (size.width() - x);
            const int dy = top ? y : design.height() - (size.height() - y);
            if (shown.pixel(x, y) != design.pixel(dx, dy)) ++count;
        }
    }
    return count;
}

inline QRgb rgbOf(Colour colour) {
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

}  // namespace brontel::kit_test
