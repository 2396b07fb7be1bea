#pragma once

#include <QImage>
#include <QSize>
#include <optional>

#include "render/picture/image_result.h"

namespace brontel {

// Where a reader hands the picture's rows as they come out of its decoder, so a face can
// keep what it shows without the whole raster ever being held.
class PictureRowSink {
public:
    virtual ~PictureRowSink() = default;

    // Called once, before any row, with the picture's natural size and whether its rows carry
    // straight alpha (Format_ARGB32 pixels) or are opaque (Format_RGB32). False when the sink
    // cannot take a picture of this size: the reader then stops with TooLarge.
    virtual bool begin(QSize size, bool alpha) = 0;

    // Row `y` of the picture, size.width() pixels; rows come top to bottom, each once.
    virtual void row(int y, const QRgb* pixels) = 0;

    // `count` pixels of row `y` at columns firstX, firstX + step, ...: one row of a pass of an
    // interlaced picture, handed on as it is decoded so the picture is never held whole. A
    // picture comes either all as rows or all as spaced rows, which may come in any order but
    // give every pixel once.
    virtual void spacedRow(int y, int firstX, int step, const QRgb* pixels, int count) = 0;
};

// Keeps every row: the whole picture as one image, for the readers' callers that want it.
class WholeImageSink : public PictureRowSink {
public:
    bool begin(QSize size, bool alpha) override;
    void row(int y, const QRgb* pixels) override;
    void spacedRow(int y, int firstX, int step, const QRgb* pixels, int count) override;

    QImage take() { return std::move(image_); }

private:
    QImage image_;
};

// Runs a row reader into a WholeImageSink: the whole image, or why there is none.
template <typename RowReader>
ImageResult readWholeImage(RowReader readRows) {
    WholeImageSink sink;
    if (const std::optional<PictureError> error = readRows(sink)) return *error;
    return sink.take();
}

}  // namespace brontel
