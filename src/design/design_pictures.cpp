#include "design/design_pictures.h"

#include "design/base64_text.h"
#include "design/design_format.h"
#include "design/picture_file.h"
#include "render/picture/picture_limits.h"

namespace brontel {
namespace {

// The picture file's bytes held by a style, or why there are none (and no bytes). A face
// forgets bytes that give no picture at its first paint, so the cells are drawn without them,
// as the program would export them.
PictureFile loadPicture(const QString& path) {
    PictureFileReading reading = readPictureFile(path);
    PictureFile file;
    file.problem = reading.problem.empty() ? pictureProblem(reading.bytes) : reading.problem;
    file.holder.setPicture(file.problem.empty() ? std::move(reading.bytes) : Bytes{});
    return file;
}

// Base64 text needs no escapes, but a writer may use them ("\/"); only then is it copied.
Bytes decodedPicture(const JsonValue& value) {
    if (const auto plain = value.plainString()) return decodeBase64(*plain);
    return decodeBase64(value.string());
}

}  // namespace

void readPictureTable(ReadingContext& ctx, const JsonValue& value) {
    expectKind(ctx, "pictures", value, JsonValue::Kind::Object);
    value.forEachMember([&](const std::string& name, const JsonValue& picture) {
        const std::string field = member("pictures", name);
        expectKind(ctx, field, picture, JsonValue::Kind::String);
        const auto plain = picture.plainString();
        const auto size = plain ? base64Size(*plain) : base64Size(picture.string());
        if (!size) ctx.fail(picture, field, "not base64 text");
        if (*size > kMaxPictureFileBytes) {
            ctx.fail(picture, field,
                     "the picture is larger than " + mebibytesText(kMaxPictureFileBytes));
        }
        ctx.pictures.emplace(name, picture);
    });
}

void readEmbeddedPicture(const ReadingContext& ctx, const std::string& field,
                         const JsonValue& value, StateDesign& state) {
    const std::string name = readText(ctx, field, value);
    const auto it = ctx.pictures.find(name);
    if (it == ctx.pictures.end()) ctx.fail(value, field, "no picture \"" + name + "\"");
    // States sharing a picture share its bytes and its check, which decodes the picture.
    auto held = ctx.embedded.find(name);
    if (held == ctx.embedded.end()) {
        Bytes bytes = decodedPicture(it->second);
        PictureFile file;
        file.problem = pictureProblem(bytes);
        file.holder.setPicture(file.problem.empty() ? std::move(bytes) : Bytes{});
        held = ctx.embedded.emplace(name, std::move(file)).first;
    }
    const PictureFile& file = held->second;
    if (!file.problem.empty()) ctx.warn(value, field, file.problem + "; drawn without it");
    state.face.sharePicture(file.holder);
}

void readPictureFromFile(const ReadingContext& ctx, const std::string& field, const JsonValue& at,
                         StateDesign& state) {
    if (state.picturePath.empty()) return;  // no picture: the state's style has none
    // The system would end the path at the NUL and open a different file than written.
    if (state.picturePath.find('\0') != std::string::npos) {
        ctx.fail(at, field, "the path holds a NUL character");
    }
    const QString path = ctx.folder.filePath(QString::fromStdString(state.picturePath));
    const auto file = ctx.pictureFiles
                          ? ctx.pictureFiles->read(path, [&] { return loadPicture(path); })
                          : std::make_shared<const PictureFile>(loadPicture(path));
    if (!file->problem.empty()) {
        ctx.warn(at, field,
                 "cannot read picture \"" + path.toStdString() + "\": " + file->problem +
                     "; drawn without it");
    }
    state.face.sharePicture(file->holder);
}

}  // namespace brontel
