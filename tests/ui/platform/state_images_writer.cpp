// Writes four state images into a folder exactly as the window's "导出图片" writes them, for
// the test that kills it at every instant: brontel-state-images-writer FOLDER TAG. Image n
// holds TAG and n, so a test tells one run's images from another's.
#include <string>

#include "ui/platform/state_image_files.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    brontel::PerState<brontel::Bytes> images;
    for (const brontel::ButtonState state : brontel::kButtonStates) {
        const std::string text = std::string(argv[2]) + " image " + std::to_string(indexOf(state));
        images[indexOf(state)] = brontel::Bytes(text.begin(), text.end());
    }
    return brontel::writeStateImages(images, QString::fromUtf8(argv[1])).empty() ? 0 : 1;
}
