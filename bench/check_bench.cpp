#include <benchmark/benchmark.h>

#include "design/design_check.h"
#include "design/state_images.h"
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

}  // namespace
