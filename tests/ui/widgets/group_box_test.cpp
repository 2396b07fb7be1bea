/*
 * Checks that GroupBox draws its title centred along the top edge over a white body, at two title
 * heights.
 */
#include "ui/widgets/group_box.h"

#include <gtest/gtest.h>

#include <QImage>

namespace brontel {
namespace {

// Columns and rows holding dark ink within the band of the title.
QRect inkBounds(const QImage& image, int bandHeight) {
    // Unions a one-pixel rectangle for each pixel darker than grey 100 in the top bandHeight rows;
    // an empty result means no ink was found.
    QRect bounds;
    for (int y = 0; y < bandHeight; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 100) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TEST(GroupBox, TitleIsCentredInTheTopEdgeOnWhite) {
    // At height 16 the band is 20 rows, the ink must centre within 3 pixels of x=150 (half of
    // 300), and it must be wider than 6*16-12=84 pixels.
    for (int height : {16, 12}) {
        GroupBox box(QStringLiteral("统一按设置钮"), height);
        box.resize(300, 80);
        const QImage image = box.grab().toImage();
        const QRect ink = inkBounds(image, height + 4);
        ASSERT_FALSE(ink.isEmpty()) << "no title at " << height;
        EXPECT_NEAR(ink.center().x(), 150, 3) << height;
        EXPECT_GT(ink.width(), 6 * height - 12) << "six characters at " << height;
        EXPECT_EQ(image.pixelColor(150, 60), QColor(Qt::white));
    }
}

}  // namespace
}  // namespace brontel
