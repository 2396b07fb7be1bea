#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImageReader>
#include <QRegion>
#include <cstdint>

#include "large_pictures.h"
#include "model/bytes.h"
#include "render/decoded_picture.h"
#include "render/face.h"
#include "render/face_painter.h"
#include "render/picture_layer.h"

// The pictures that once cost seconds and hundreds of megabytes, made here: four faces
// sharing one picture beside one face drawing it from the whole decoded raster, as every
// face used to, in the same run.
namespace brontel {
namespace {

using bench::hugeScreenGif;
using bench::kHigh;
using bench::kWide;
using bench::largeBmp;
using bench::largeIcon;
using bench::largePcx;
using bench::largePng;
using bench::progressiveJpeg;

const Bytes& picture(int which) {
    static const Bytes png = largePng();
    static const Bytes jpeg = progressiveJpeg(kWide, kHigh, 1);
    static const Bytes manyScans = progressiveJpeg(kWide, kHigh, 96);
    static const Bytes gif = hugeScreenGif();
    static const Bytes interlaced = largePng(true);
    static const Bytes bmp = largeBmp();
    static const Bytes icon = largeIcon();
    static const Bytes pcx = largePcx();
    const Bytes* const all[] = {&png, &jpeg, &manyScans, &gif, &interlaced, &bmp, &icon, &pcx};
    return *all[which];
}

const char* const kNames[] = {"png 16384x3906",
                              "progressive jpeg 16384x3906",
                              "jpeg of 99 scans",
                              "gif of a 16384x3906 screen",
                              "interlaced png 16384x3906",
                              "8-bit bmp 16384x3906",
                              "4-bit icon 16384x3906",
                              "pcx 16384x3906 without runs"};
constexpr int kLastPicture = 7;

// The same picture in bytes not decoded before, so no iteration finds the last one's among
// the shared pictures: a tail after the end, or for PCX, whose palette ends the file, another
// resolution in its header.
Bytes freshCopy(const Bytes& bytes) {
    static std::uint8_t run = 0;
    Bytes copy = bytes;
    if (copy.front() == 0x0A)
        copy[12] = ++run;
    else
        copy.insert(copy.end(), ++run, 0);
    return copy;
}

// Four faces sharing the picture, centred, painted as brontel-render paints them.
void BM_FourFacesSharingAPicture(benchmark::State& state) {
    state.SetLabel(kNames[state.range(0)]);
    for (auto _ : state) {
        state.PauseTiming();
        const Bytes bytes = freshCopy(picture(static_cast<int>(state.range(0))));
        state.ResumeTiming();
        Face faces[4];
        for (Face& face : faces) {
            face.style.setPicture(bytes);
            benchmark::DoNotOptimize(renderFace(face, QSize(270, 220), DesktopTheme{}));
        }
    }
}
BENCHMARK(BM_FourFacesSharingAPicture)->DenseRange(0, kLastPicture)->Unit(benchmark::kMillisecond);

// Baseline: one face as every face drew before, from the whole decoded raster.
void BM_OneFaceFromTheWholeRaster(benchmark::State& state) {
    const Bytes& bytes = picture(static_cast<int>(state.range(0)));
    state.SetLabel(kNames[state.range(0)]);
    for (auto _ : state) {
        QImage surface(270, 220, QImage::Format_RGB32);
        QRegion uncovered(surface.rect());
        const auto decoded = decodePicture(bytes);
        if (decoded)
            drawPictureLayer(surface, *decoded, 2, surface.rect(), surface.rect(), uncovered,
                             0xFFFFFF);
        benchmark::DoNotOptimize(surface);
    }
}
BENCHMARK(BM_OneFaceFromTheWholeRaster)->DenseRange(0, kLastPicture)->Unit(benchmark::kMillisecond);

// Baseline for the JPEGs: Qt's own reader on the same bytes, which bounds no scan work.
void BM_QtReadsTheJpeg(benchmark::State& state) {
    const Bytes& bytes = picture(static_cast<int>(state.range(0)));
    state.SetLabel(kNames[state.range(0)]);
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    for (auto _ : state) {
        QBuffer buffer(&data);
        QImageReader reader(&buffer, "jpeg");
        reader.setAllocationLimit(0);
        benchmark::DoNotOptimize(reader.read());
    }
}
BENCHMARK(BM_QtReadsTheJpeg)->DenseRange(1, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brontel
