#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QTest>

#include "model/initial_styles.h"
#include "render/desktop_theme.h"
#include "render/face_painter.h"
#include "ui/widgets/face_widget.h"

// A face on screen decodes its picture beside the window; whatever the timing, it ends up
// showing exactly what a face decoding in its paint shows, and a capture never lacks it.
namespace brontel {
namespace {

// A PNG whose pixels all differ from their neighbours, large enough to take a while.
Bytes pngOf(int width, int height, int seed) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) row[x] = qRgb(x * 7 + seed, y * 5, (x ^ y) + seed);
    }
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return Bytes(file.begin(), file.end());
}

QImage expectedFace(const FaceWidget& face) {
    Face copy{face.style(), {}};
    return renderFace(copy, face.size(), DesktopTheme::fromPalette(face.palette()));
}

void setPicture(FaceWidget& face, const Bytes& picture) {
    face.changeStyle([&picture](FaceStyle& style) { style.setPicture(picture); });
}

QImage shown(FaceWidget& face) {
    return face.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class FacePictureDecoding : public testing::Test {
protected:
    FacePictureDecoding() {
        face.resize(200, 150);
        face.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&face));
    }

    FaceWidget face{initialFaceStyle(ButtonState::Normal)};
};

TEST_F(FacePictureDecoding, APictureIsShownOnceDecoded) {
    setPicture(face, pngOf(2400, 1800, 0));
    face.repaint();
    QTRY_VERIFY_WITH_TIMEOUT(!face.decodingPicture(), 60000);
    EXPECT_EQ(shown(face), expectedFace(face).convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(face.style().picture().empty());
}

// Export, preview and save capture faces: a capture taken while the picture decodes holds it.
TEST_F(FacePictureDecoding, ACaptureWhileThePictureDecodesHoldsIt) {
    setPicture(face, pngOf(2400, 1800, 1));
    face.repaint();
    EXPECT_EQ(face.grabFace(), expectedFace(face));
}

TEST_F(FacePictureDecoding, ALaterPictureSupersedesAnEarlierOne) {
    setPicture(face, pngOf(2400, 1800, 2));
    face.repaint();
    const Bytes later = pngOf(300, 200, 3);
    setPicture(face, later);
    face.repaint();
    QTRY_VERIFY_WITH_TIMEOUT(!face.decodingPicture(), 60000);
    QApplication::processEvents();
    EXPECT_EQ(face.style().picture(), later);
    EXPECT_EQ(shown(face), expectedFace(face).convertToFormat(QImage::Format_RGB32));
}

// Bytes that are no picture are dropped once found to be none, as a paint decoding them
// itself drops them.
TEST_F(FacePictureDecoding, BytesThatAreNoPictureAreDropped) {
    setPicture(face, Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});
    face.repaint();
    QTRY_VERIFY_WITH_TIMEOUT(!face.decodingPicture(), 60000);
    face.repaint();
    EXPECT_TRUE(face.style().picture().empty());
}

}  // namespace
}  // namespace brontel
