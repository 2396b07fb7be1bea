#pragma once

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <future>
#include <memory>

#include "render/picture_cache.h"
#include "render/shown_picture.h"

namespace brontel {

// Decodes the pictures that faces on screen need on a thread beside the window's, one at a
// time, so the window answers while a large picture decodes and two requests for the same
// picture decode it once (the second finds the first's among the shared pictures). One for
// the whole program, made on first use and gone with the application, which first waits for
// the decoding under way.
class PictureDecoding : public QObject {
public:
    using Arrived = std::function<void(std::shared_ptr<const ShownPicture>)>;

    static PictureDecoding& instance();
    ~PictureDecoding() override;

    // Decodes `request` into the shared pictures unless `wanted`, asked on the decoding
    // thread when its turn comes, says a later choice superseded it. `arrived` then runs on
    // this object's thread with the picture (null when there is none or it was skipped). The
    // future is ready as soon as the picture is among the shared pictures, or was skipped.
    std::shared_future<void> decode(PictureRequest request, std::function<bool()> wanted,
                                    Arrived arrived);

    // Whether no decoding is under way or waiting: only then can a new one be done soon.
    bool idle() const { return outstanding_.load() == 0; }

private:
    explicit PictureDecoding(QObject* parent);

    QThreadPool pool_;
    std::atomic<int> outstanding_{0};
};

}  // namespace brontel
