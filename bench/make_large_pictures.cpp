// Writes the largest pictures the limits allow into a folder, for the whole-process
// benchmark: large.png, progressive.jpg, many_scans.jpg, huge_screen.gif, interlaced.png,
// translucent.png, large.bmp, large.ico and large.pcx.
#include <cstdio>
#include <string>

#include "large_pictures.h"

namespace {

// Returns true only when every byte was written and the close succeeded. The file is closed even
// after a short write, so it is not left open, and the close is checked because buffered bytes can
// still fail to reach the disk there.
bool write(const std::string& path, const brontel::Bytes& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-large-pictures FOLDER\n");
        return 2;
    }
    using namespace brontel::bench;
    const std::string folder = argv[1];
    // The && chain stops at the first failed write, so any later picture is neither made nor
    // written. many_scans.jpg repeats the luminance scan 96 times where progressive.jpg has it
    // once.
    const bool ok = write(folder + "/large.png", largePng()) &&
                    write(folder + "/progressive.jpg", progressiveJpeg(kWide, kHigh, 1)) &&
                    write(folder + "/many_scans.jpg", progressiveJpeg(kWide, kHigh, 96)) &&
                    write(folder + "/huge_screen.gif", hugeScreenGif()) &&
                    write(folder + "/interlaced.png", largePng(true)) &&
                    write(folder + "/translucent.png", largePng(false, true)) &&
                    write(folder + "/large.bmp", largeBmp()) &&
                    write(folder + "/large.ico", largeIcon()) &&
                    write(folder + "/large.pcx", largePcx());
    // Exit status is 0 when all nine files were written, 1 when one failed and 2 for a wrong
    // argument count.
    return ok ? 0 : 1;
}
