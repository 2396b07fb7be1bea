#include "render/picture_decoding.h"

#include <QCoreApplication>
#include <QPointer>

#include "render/shared_pictures.h"

namespace brontel {

PictureDecoding& PictureDecoding::instance() {
    static QPointer<PictureDecoding> decoding;
    if (!decoding) decoding = new PictureDecoding(QCoreApplication::instance());
    return *decoding;
}

PictureDecoding::PictureDecoding(QObject* parent) : QObject(parent) {
    // One at a time: decodings do not compete for memory, and a later request for the same
    // picture finds the earlier one's result instead of decoding beside it.
    pool_.setMaxThreadCount(1);
}

PictureDecoding::~PictureDecoding() {
    pool_.clear();
    pool_.waitForDone();
}

std::shared_future<void> PictureDecoding::decode(PictureRequest request,
                                                 std::function<bool()> wanted, Arrived arrived) {
    auto done = std::make_shared<std::promise<void>>();
    std::shared_future<void> future = done->get_future().share();
    ++outstanding_;
    pool_.start([this, request = std::move(request), wanted = std::move(wanted),
                 arrived = std::move(arrived), done] {
        std::shared_ptr<const ShownPicture> picture;
        if (wanted())
            picture = sharedShownPicture(request.bytes.get(), request.digest, request.need);
        done->set_value();
        --outstanding_;
        QMetaObject::invokeMethod(
            this, [arrived, picture] { arrived(picture); }, Qt::QueuedConnection);
    });
    return future;
}

}  // namespace brontel
