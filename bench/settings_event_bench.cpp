#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "application_fixture.h"
#include "large_pictures.h"
#include "model/initial_styles.h"
#include "model/shared_settings.h"
#include "render/desktop_theme.h"
#include "render/face_painter.h"
#include "ui/dialogs/chooser_dialogs.h"
#include "ui/handlers/settings_handlers.h"
#include "ui/widgets/colour_picker.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/face_widget.h"
#include "ui/widgets/group_box.h"
#include "ui/window/face_board.h"
#include "ui/window/main_window.h"
#include "ui/window/settings_page.h"
#include "ui/window/shared_group.h"

// From a settings event to the face's pixels being ready: the handler, then the paint of
// the one face it changed, beside rendering that face alone, measured in the same run.
namespace brontel {
namespace {

constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;

// The choosers never open here.
class NoDialogs : public ChooserDialogs {
public:
    std::optional<FontSpec> chooseFont(const FontChooser&) override { return std::nullopt; }
    std::optional<QString> choosePictureFile(const PictureFileChooser&) override {
        return std::nullopt;
    }
};

// The window as the program wires it, shown, with a top-to-bottom gradient on the Hot face.
class WiredWindow {
public:
    WiredWindow() {
        connectSettingsHandlers(window, shared, dialogs);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        hotPage().gradientMode->chooseIndex(1);
        QApplication::processEvents();
    }

    const SettingsPage& hotPage() const { return window.settingsPage(ButtonState::Hot); }
    FaceWidget& hotFace() const { return window.board().face(ButtonState::Hot); }

    SharedSettings shared;
    NoDialogs dialogs;
    MainWindow window;
};

WiredWindow& wiredWindow() {
    return bench::applicationFixture<WiredWindow>();
}

// Baseline: the Hot face's gradient and caption rendered into a new image, no widget.
void BM_RenderGradientFaceAlone(benchmark::State& state) {
    Face face{wiredWindow().hotFace().style(), {}};
    const DesktopTheme theme = DesktopTheme::fromPalette(wiredWindow().hotFace().palette());
    for (auto _ : state) {
        benchmark::DoNotOptimize(renderFace(face, QSize(270, 220), theme));
    }
}
BENCHMARK(BM_RenderGradientFaceAlone)->Unit(benchmark::kMicrosecond);

// A gradient colour picked on the Hot page, then the Hot face painted.
void BM_GradientColourPickedToPixels(benchmark::State& state) {
    WiredWindow& wired = wiredWindow();
    ColourPicker& picker = *wired.hotPage().gradientColours[0];
    bool red = false;
    for (auto _ : state) {
        picker.pickColour((red = !red) ? kRed : kBlue);
        wired.hotFace().repaint();
    }
}
BENCHMARK(BM_GradientColourPickedToPixels)->Unit(benchmark::kMicrosecond);

// A keystroke in the Hot page's frame width field with the gradient frame on, then the
// face painted.
void BM_FrameWidthKeystrokeToPixels(benchmark::State& state) {
    WiredWindow& wired = wiredWindow();
    wired.hotPage().border->chooseIndex(6);
    EditBox& width = *wired.hotPage().frameWidth;
    bool wide = false;
    for (auto _ : state) {
        width.setContent((wide = !wide) ? QStringLiteral("12") : QStringLiteral("7"));
        wired.hotFace().repaint();
    }
    wired.hotPage().border->chooseIndex(0);
}
BENCHMARK(BM_FrameWidthKeystrokeToPixels)->Unit(benchmark::kMicrosecond);

// A keystroke in the shared height field: nine controls resized, pending events run twice,
// and all four faces and canvases repainted at their new height.
void BM_SharedHeightKeystrokeToPixels(benchmark::State& state) {
    WiredWindow& wired = wiredWindow();
    EditBox& height = *wired.window.sharedGroup().heightField;
    bool tall = false;
    for (auto _ : state) {
        height.setContent((tall = !tall) ? QStringLiteral("220") : QStringLiteral("200"));
        wired.window.board().group().repaint();
    }
}
BENCHMARK(BM_SharedHeightKeystrokeToPixels)->Unit(benchmark::kMicrosecond);

// The largest PNG the limits allow chosen as the shared picture: all four faces take it and
// are painted, centred, decoding it once between them.
void sharePicture(WiredWindow& wired, const Bytes& picture) {
    for (ButtonState state : kButtonStates) {
        wired.window.board().face(state).changeStyle(
            [&picture](FaceStyle& style) { style.setPicture(picture); });
    }
    wired.window.board().group().repaint();
}

const Bytes& largePicture() {
    static const Bytes png = bench::largePng();
    return png;
}

// The same picture in bytes no face has decoded yet: a different tail after its end, which
// the reader never reaches, gives other bytes and so a decoding of its own.
Bytes freshLargePicture() {
    static std::uint8_t run = 0;
    Bytes bytes = largePicture();
    bytes.insert(bytes.end(), ++run, 0);
    return bytes;
}

// Runs the window's events until no face is decoding a picture any more.
void waitForPictures(WiredWindow& wired) {
    const auto decoding = [&wired] {
        return std::any_of(kButtonStates.begin(), kButtonStates.end(), [&](ButtonState state) {
            return wired.window.board().face(state).decodingPicture();
        });
    };
    while (decoding()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    QApplication::processEvents();
}

// Resident memory of the process, in bytes.
double residentBytes() {
    long pages[2] = {0, 0};
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages[0], &pages[1]) != 2) pages[1] = 0;
        std::fclose(statm);
    }
    return double(pages[1]) * double(sysconf(_SC_PAGESIZE));
}

// Choosing it: the four faces' bytes set and the board painted, which hands the decoding to
// the thread beside the window. Waited for and cleared again between runs, untimed.
void BM_LargeSharedPictureChosenToPixels(benchmark::State& state) {
    WiredWindow& wired = wiredWindow();
    for (auto _ : state) {
        state.PauseTiming();
        const Bytes picture = freshLargePicture();
        state.ResumeTiming();
        sharePicture(wired, picture);
        state.PauseTiming();
        waitForPictures(wired);
        sharePicture(wired, {});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LargeSharedPictureChosenToPixels)->Unit(benchmark::kMillisecond)->Iterations(3);

// From choosing it until all four faces show it: the decoding beside the window, and the
// faces painted when it arrives. Counts the memory the shown pictures hold once shown.
void BM_LargeSharedPictureChosenUntilShown(benchmark::State& state) {
    WiredWindow& wired = wiredWindow();
    double held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Bytes picture = freshLargePicture();
        const double before = residentBytes();
        state.ResumeTiming();
        sharePicture(wired, picture);
        waitForPictures(wired);
        wired.window.board().group().repaint();
        state.PauseTiming();
        held = residentBytes() - before;
        sharePicture(wired, {});
        state.ResumeTiming();
    }
    state.counters["held_MiB"] = held / double(1 << 20);
}
BENCHMARK(BM_LargeSharedPictureChosenUntilShown)->Unit(benchmark::kMillisecond)->Iterations(3);

// A gradient colour picked on the Hot page, and the Hot face painted, while the large picture
// just chosen is still being decoded: the window must answer meanwhile.
void BM_ColourPickedWhileLargePictureDecodes(benchmark::State& state) {
    WiredWindow& wired = wiredWindow();
    ColourPicker& picker = *wired.hotPage().gradientColours[0];
    bool red = false;
    int answeredDuringDecoding = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sharePicture(wired, freshLargePicture());
        state.ResumeTiming();
        picker.pickColour((red = !red) ? kRed : kBlue);
        wired.hotFace().repaint();
        state.PauseTiming();
        answeredDuringDecoding += wired.hotFace().decodingPicture() ? 1 : 0;
        waitForPictures(wired);
        sharePicture(wired, {});
        state.ResumeTiming();
    }
    state.counters["during_decoding"] = answeredDuringDecoding;
}
BENCHMARK(BM_ColourPickedWhileLargePictureDecodes)->Unit(benchmark::kMillisecond)->Iterations(3);

// A gradient colour picked on the Hot page while the large picture is the shared picture,
// then the Hot face painted: its shown picture is reused, nothing is decoded.
void BM_ColourPickedWithLargeSharedPicture(benchmark::State& state) {
    WiredWindow& wired = wiredWindow();
    sharePicture(wired, largePicture());
    waitForPictures(wired);
    ColourPicker& picker = *wired.hotPage().gradientColours[0];
    bool red = false;
    for (auto _ : state) {
        picker.pickColour((red = !red) ? kRed : kBlue);
        wired.hotFace().repaint();
    }
    sharePicture(wired, {});
}
BENCHMARK(BM_ColourPickedWithLargeSharedPicture)->Unit(benchmark::kMicrosecond);

// A keystroke in the shared height field with the large picture shared: the centred picture
// must shrink to a new size, which decodes it again beside the window.
void BM_HeightKeystrokeWithLargeSharedPicture(benchmark::State& state) {
    WiredWindow& wired = wiredWindow();
    sharePicture(wired, largePicture());
    waitForPictures(wired);
    EditBox& height = *wired.window.sharedGroup().heightField;
    bool tall = false;
    for (auto _ : state) {
        height.setContent((tall = !tall) ? QStringLiteral("220") : QStringLiteral("200"));
        wired.window.board().group().repaint();
    }
    height.setContent(QStringLiteral("220"));
    sharePicture(wired, {});
}
BENCHMARK(BM_HeightKeystrokeWithLargeSharedPicture)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
}  // namespace brontel
