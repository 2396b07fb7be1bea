#pragma once

#include <QString>
#include <string>

#include "model/bytes.h"

namespace brontel {

// A picture file as both programs read it: its bytes, or why there are none.
struct PictureFileReading {
    Bytes bytes;
    std::string problem;  // empty when the file was read
};

// The whole file named by the user, up to the largest file a picture may be. Only regular
// files are read, opened without waiting, so a FIFO, a device or a huge file named as a
// picture can neither block nor exhaust memory. Whether the bytes are a picture is not
// looked at: the window decodes them beside its own thread.
PictureFileReading readPictureFile(const QString& path);

// Why the bytes give no picture, in words; empty when they do. Decodes them.
std::string pictureProblem(const Bytes& bytes);

}  // namespace brontel
