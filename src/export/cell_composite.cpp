#include "export/cell_composite.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace brontel {
namespace {

// The composite starts as the canvas in the renderer's pixel format. A canvas the caller
// gave up is written in place; one still shared is copied by bits(), which is null without
// memory.
QImage canvasCopy(QImage canvas) {
    QImage copy = canvas.format() == QImage::Format_RGB32
                      ? std::move(canvas)
                      : canvas.convertToFormat(QImage::Format_RGB32);
    return copy.isNull() || copy.bits() == nullptr ? QImage() : copy;
}

void copyFaceSpan(const QImage& face, QImage& cell, int y, RegionSpan span) {
    const int left = std::max(span.left, 0);
    const int right = std::min(span.right, cell.width());
    if (left >= right) return;
    const auto* from = reinterpret_cast<const std::uint32_t*>(face.constScanLine(y)) + left;
    auto* to = reinterpret_cast<std::uint32_t*>(cell.scanLine(y)) + left;
    std::memcpy(to, from, static_cast<std::size_t>(right - left) * sizeof(std::uint32_t));
}

// Puts the row's alphas over the colours of a row of 0xAARRGGBB words: `alphas` for the
// first `covered` words, 0 for the rest of the `width`.
void applyAlphas(std::uint32_t* row, const std::uint8_t* alphas, int covered, int width) {
    for (int x = 0; x < covered; ++x) {
        row[x] = (row[x] & 0x00FFFFFFu) | (static_cast<std::uint32_t>(alphas[x]) << 24);
    }
    for (int x = covered; x < width; ++x) row[x] &= 0x00FFFFFFu;
}

}  // namespace

QImage composeCell(const QImage& face, QImage canvas,
                   const std::optional<RoundedRegion>& faceRegion) {
    if (face.isNull() || face.size() != canvas.size()) return {};
    if (!faceRegion) return face.convertToFormat(QImage::Format_RGB32);
    const QImage facePixels = face.convertToFormat(QImage::Format_RGB32);
    QImage cell = canvasCopy(std::move(canvas));
    if (facePixels.isNull() || cell.isNull()) return {};
    const int rows = std::min(cell.height(), faceRegion->height());
    for (int y = 0; y < rows; ++y) copyFaceSpan(facePixels, cell, y, faceRegion->rowSpan(y));
    return cell;
}

QImage composeTransparentCell(const QImage& face, const CornerCoverage& coverage) {
    if (face.isNull()) return {};
    QImage cell = face.convertToFormat(QImage::Format_ARGB32);
    if (cell.isNull() || cell.bits() == nullptr) return {};
    const int coveredRows = coverage.isEmpty() ? 0 : std::min(cell.height(), coverage.height());
    const int coveredColumns = std::min(cell.width(), coverage.width());
    for (int y = 0; y < cell.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(cell.scanLine(y));
        if (y < coveredRows) {
            applyAlphas(row, coverage.row(y), coveredColumns, cell.width());
        } else {
            applyAlphas(row, nullptr, 0, cell.width());
        }
    }
    return cell;
}

}  // namespace brontel
