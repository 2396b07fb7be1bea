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

void exportDesign(benchmark::State& state, const brontel::ExportOptions& options) {
    const brontel::Design design = typicalDesign();
    const brontel::ButtonLook look = brontel::buttonLookOf(design);
    const auto paint = [&](const brontel::CellRequest& request) {
        return brontel::drawCell(design, request);
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(brontel::buildExportFiles(options, look, paint));
    }
}

// The baseline in the same run: the four BMP cells at scales 1, 2 and 3.
void BM_ExportBmpScales123(benchmark::State& state) {
    exportDesign(state, {brontel::ImageFormat::Bmp, {1, 2, 3}});
}
BENCHMARK(BM_ExportBmpScales123)->Unit(benchmark::kMillisecond);

// The Qt skin asked for scales 1, 2 and 3: it keeps to its 1x images, drawn without the
// caption, encoded, and the sheet made.
void BM_ExportPngScales123QtSkin(benchmark::State& state) {
    exportDesign(
        state,
        {brontel::ImageFormat::Png, {1, 2, 3}, brontel::SheetLayout::Files, brontel::SkinKit::Qss});
}
BENCHMARK(BM_ExportPngScales123QtSkin)->Unit(benchmark::kMillisecond);

// The same with the web skin, its style sheet and demo page.
void BM_ExportPngScales123CssSkin(benchmark::State& state) {
    exportDesign(
        state,
        {brontel::ImageFormat::Png, {1, 2, 3}, brontel::SheetLayout::Files, brontel::SkinKit::Css});
}
BENCHMARK(BM_ExportPngScales123CssSkin)->Unit(benchmark::kMillisecond);

}  // namespace
