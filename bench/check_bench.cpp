#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "design/design_check.h"
#include "design/state_images.h"
#include "export/export_pipeline.h"
#include "render/gradient_mode.h"

namespace {

// A full-size face of every kind the check meets: rounded corners, a gradient frame, a
// vertical gradient under a shadowed caption, a large bold caption.
brontel::Design checkedDesign() {
    brontel::Design design = brontel::initialDesign();
    design.cornerDiameter = 20;
    design.states[1].face.setBorder(brontel::border::GradientFrame);
    design.states[1].face.setFrameWidth(6);
    design.states[2].face.setGradientMode(brontel::gradient::TopToBottom);
    design.states[2].face.setTextEffect(3);
    design.states[3].face.setFont(brontel::FontSpec{0, true, false, false, false, 18, "宋体"});
    return design;
}

// The check of all four states of a 270 x 220 design, which the window redoes on every change.
void BM_CheckFourStates(benchmark::State& state) {
    const brontel::Design design = checkedDesign();
    for (auto _ : state) benchmark::DoNotOptimize(brontel::checkDesign(design));
}
BENCHMARK(BM_CheckFourStates)->Unit(benchmark::kMicrosecond);

// The baseline in the same run: the four cells of the same design drawn as an export draws
// them.
void BM_DrawFourCells(benchmark::State& state) {
    const brontel::Design design = checkedDesign();
    for (auto _ : state) {
        for (brontel::ButtonState button : brontel::kButtonStates) {
            benchmark::DoNotOptimize(brontel::drawCell(design, {button}));
        }
    }
}
BENCHMARK(BM_DrawFourCells)->Unit(benchmark::kMicrosecond);

// A batch row as brontel-render draws it: the initial design with a caption of its own,
// four BMP cells drawn and encoded on the calling thread (the files are not written here).
// The baseline for the row with its check, whose checker keeps the faces drawn without
// captions from one row to the next, as each drawing thread's does.
void drawRow(int row, brontel::DesignChecker* checker) {
    brontel::Design design = brontel::initialDesign();
    for (brontel::StateDesign& state : design.states) {
        state.face.setCaption("按钮 " + std::to_string(row));
    }
    const brontel::ExportFiles files = brontel::buildExportFiles(
        {}, brontel::buttonLookOf(design),
        [&](const brontel::CellRequest& request) { return brontel::drawCell(design, request); },
        brontel::ExportThreads::Caller);
    benchmark::DoNotOptimize(files.files.data());
    if (checker != nullptr) benchmark::DoNotOptimize(checker->check(design));
}

// A batch keeps freed memory for its next rows (see keepFreedMemoryForReuse): without that,
// the allocator hands the rows' images back to the system and faults them in again, which
// would be measured instead of the drawing.
void keepFreedMemory() {
    constexpr int kKeep = 64 << 20;
    ::mallopt(M_TRIM_THRESHOLD, kKeep);
    ::mallopt(M_MMAP_THRESHOLD, kKeep);
}

void BM_BatchRow(benchmark::State& state) {
    keepFreedMemory();
    int row = 0;
    for (auto _ : state) drawRow(row++, nullptr);
}
BENCHMARK(BM_BatchRow)->Unit(benchmark::kMicrosecond);

void BM_BatchRowChecked(benchmark::State& state) {
    keepFreedMemory();
    brontel::DesignChecker checker;
    int row = 0;
    for (auto _ : state) drawRow(row++, &checker);
}
BENCHMARK(BM_BatchRowChecked)->Unit(benchmark::kMicrosecond);

}  // namespace
