// The floor under a single brontel-render run: the least a Qt program does to write a
// button's four captioned images. It starts Qt on the offscreen platform, draws each
// caption it is given on a 270 x 220 image in the initial design's caption font (the Song
// face at 12 pixels, hinted, without antialiasing), writes the image's raw pixels (less than
// any encoder would) and leaves as brontel-render does, without tearing Qt down.
// Usage: minimal-caption OUTDIR CAPTION...
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) return 1;
    QFont font(QStringLiteral("AR PL UMing CN"));
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    for (int i = 2; i < argc; ++i) {
        QImage image(270, 220, QImage::Format_RGB32);
        image.fill(0xFFFFA8FFu);
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, QString::fromUtf8(argv[i]));
        painter.end();
        QFile file(folder.filePath(QString::number(i - 1) + ".raw"));
        const auto size = static_cast<qint64>(image.sizeInBytes());
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(image.constBits()), size) != size) {
            std::_Exit(1);
        }
    }
    std::_Exit(0);
}
