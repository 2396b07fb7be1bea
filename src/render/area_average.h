#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <memory>

namespace brontel {

// Resamples an opaque Format_RGB32 picture to `size` by area averaging: every result pixel
// is the mean of the source area it covers, each source pixel weighted by the exact part of
// it that lies inside, rounded to the nearest value once at the end. Only the pixels of
// `part` (result coordinates, inside the result) are computed; the returned image holds
// them, part.width() x part.height(). A null image for an empty part or when memory runs out.
QImage areaAverage(const QImage& source, QSize size, const QRect& part);

// The same averaging of a whole picture to `size` while its rows arrive one by one from a
// decoder, so only the sums of the result rows still open are held, never the picture.
// Every result pixel is exactly what areaAverage gives. Throws std::bad_alloc when memory
// runs out.
class AreaAverager {
public:
    AreaAverager(QSize source, QSize size);
    ~AreaAverager();
    AreaAverager(AreaAverager&&) noexcept;

    // Source row `y`, opaque pixels; rows come top to bottom, each once.
    void addRow(int y, const QRgb* row);

    // `count` opaque pixels of source row `y` at columns firstX, firstX + step, ...: a row of
    // an interlaced pass. These may come in any order, each pixel once; a picture is added
    // either all by addRow or all by addSpacedRow. The sums of every result pixel are then
    // held (24 bytes each) instead of those of a few source rows.
    void addSpacedRow(int y, int firstX, int step, const QRgb* pixels, int count);

    // The result once every row has been added. An empty size gives a null image.
    QImage take();

private:
    struct Open;
    struct Spread;
    void addToOpenRows(int y, const QRgb* row);
    void finishRowsEndingAt(int y);

    QSize size_;
    QSize source_;
    QImage result_;
    std::unique_ptr<Open> open_;
    std::unique_ptr<Spread> spread_;
    int nextRow_ = 0;
};

}  // namespace brontel
