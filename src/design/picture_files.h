#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "model/face_style.h"

namespace brontel {

// A picture file as a design reads it: the bytes (held by a style, with their revision) or
// why there are none.
struct PictureFile {
    FaceStyle holder;
    std::string problem;  // empty when the bytes are a picture
};

// Picture files read once for many designs: the first design naming a path reads and checks
// it, and every later one shares its bytes and revision, so the picture is also decoded once.
// Safe to use from several threads. Holds at most kPictureFilesBytes; files beyond that are
// read for each design, as without sharing.
class PictureFiles {
public:
    static constexpr std::size_t kPictureFilesBytes = std::size_t{256} << 20;

    std::shared_ptr<const PictureFile> read(const QString& path,
                                            const std::function<PictureFile()>& load);

private:
    std::mutex mutex_;
    std::map<QString, std::shared_ptr<const PictureFile>> files_;
    std::size_t heldBytes_ = 0;
};

}  // namespace brontel
