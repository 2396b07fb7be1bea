#include <benchmark/benchmark.h>

#include "design/state_images.h"
#include "export/export_pipeline.h"
#include "render/gradient_mode.h"

namespace {

// A typical face: the program's initial design with rounded corners, a gradient frame on
// the hot state and a vertical gradient on the pressed one, every state captioned.
brontel::Design typicalDesign() {
    brontel::Design design = brontel::initialDesign();
    design.cornerDiameter = 20;
    design.states[1].face.setBorder(brontel::border::GradientFrame);
    design.states[1].face.setFrameWidth(6);
    design.states[2].face.setGradientMode(brontel::gradient::TopToBottom);
    return design;
}

// The export paints and encodes on several threads: the CPU time is the whole process's,
// and the wall time is the one a user waits.
void exportDesign(benchmark::State& state, const brontel::ExportOptions& options,
                  brontel::ExportThreads threads = brontel::ExportThreads::PerImage) {
    const brontel::Design design = typicalDesign();
    const brontel::ButtonLook look = brontel::buttonLookOf(design);
    const auto paint = [&](const brontel::CellRequest& request) {
        return brontel::drawCell(design, request);
    };
    std::size_t bytes = 0;
    for (auto _ : state) {
        const brontel::ExportFiles made = brontel::buildExportFiles(options, look, paint, threads);
        bytes = 0;
        for (const brontel::ExportFile& file : made.files) bytes += file.bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    // The size of the files, to weigh against the time.
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The baseline in the same run: the four BMP cells at scales 1, 2 and 3.
void BM_ExportBmpScales123(benchmark::State& state) {
    exportDesign(state, {brontel::ImageFormat::Bmp, {1, 2, 3}});
}
BENCHMARK(BM_ExportBmpScales123)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The Qt skin asked for scales 1, 2 and 3: it keeps to its 1x images, drawn without the
// caption, encoded, and the sheet made.
void BM_ExportPngScales123QtSkin(benchmark::State& state) {
    exportDesign(
        state,
        {brontel::ImageFormat::Png, {1, 2, 3}, brontel::SheetLayout::Files, brontel::SkinKit::Qss});
}
BENCHMARK(BM_ExportPngScales123QtSkin)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The same with the web skin, its style sheet and demo page.
void BM_ExportPngScales123CssSkin(benchmark::State& state) {
    exportDesign(
        state,
        {brontel::ImageFormat::Png, {1, 2, 3}, brontel::SheetLayout::Files, brontel::SkinKit::Css});
}
BENCHMARK(BM_ExportPngScales123CssSkin)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_ExportBmpScales123OneThread(benchmark::State& state) {
    exportDesign(state, {brontel::ImageFormat::Bmp, {1, 2, 3}}, brontel::ExportThreads::Caller);
}
BENCHMARK(BM_ExportBmpScales123OneThread)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
void BM_ExportPngScales123CssSkinOneThread(benchmark::State& state) {
    exportDesign(
        state,
        {brontel::ImageFormat::Png, {1, 2, 3}, brontel::SheetLayout::Files, brontel::SkinKit::Css},
        brontel::ExportThreads::Caller);
}
BENCHMARK(BM_ExportPngScales123CssSkinOneThread)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The Android kit at every scale: four nine-patch images per scale, the cells drawn without
// the caption and framed by their guides, and the selector; beside it the same cells as plain
// PNG files at the same scales.
void BM_ExportPngScales1234(benchmark::State& state) {
    exportDesign(state, {brontel::ImageFormat::Png, {1, 2, 3, 4}});
}
BENCHMARK(BM_ExportPngScales1234)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_ExportAndroidKitScales1234(benchmark::State& state) {
    exportDesign(state, {brontel::ImageFormat::Bmp,
                         {1, 2, 3, 4},
                         brontel::SheetLayout::Files,
                         brontel::SkinKit::Android});
}
BENCHMARK(BM_ExportAndroidKitScales1234)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
