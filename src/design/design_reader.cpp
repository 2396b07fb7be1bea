#include "design/design_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

#include "design/accessibility_json.h"
#include "design/colour_text.h"
#include "design/export_options_json.h"
#include "design/json_type_name.h"
#include "design/strict_json.h"
#include "files/untrusted_file.h"
#include "render/shared_pictures.h"

namespace brontel {
namespace {

struct DesignError {
    std::string message;
};

// What every reading function needs: the file's name for messages, the folder pictures are
// found from, the design's own pictures by name, and where warnings go.
struct Context {
    std::string fileName;
    QDir folder;
    std::vector<std::string>* warnings;
    std::map<QString, QByteArray> pictures{};
    // The design's own pictures as the states hold them, each decoded from one copy of its
    // bytes: those that give no picture hold none and say why.
    mutable std::map<QString, PictureFile> embedded{};
    bool textValues = false;  // numbers and booleans may come as text, as list cells hold them
    PictureFiles* pictureFiles = nullptr;  // files read once for many designs, when shared

    std::string where(const std::string& field) const {
        return fileName + ": " + (field.empty() ? "top level" : "field \"" + field + "\"");
    }
    [[noreturn]] void fail(const std::string& field, const std::string& what) const {
        throw DesignError{where(field) + ": " + what};
    }
};

std::string member(const std::string& parent, const QString& key) {
    return parent.empty() ? key.toStdString() : parent + "." + key.toStdString();
}

void expectType(const Context& ctx, const std::string& field, const QJsonValue& value,
                QJsonValue::Type type, const char* expected) {
    if (value.type() != type) {
        ctx.fail(field, std::string("expected ") + expected + ", found " + jsonTypeName(value));
    }
}

// Whole numbers beyond the 32-bit range are held at its ends; each field then holds the
// value to its own domain.
int readInteger(const Context& ctx, const std::string& field, const QJsonValue& value) {
    if (ctx.textValues && value.isString()) {
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        if (!ok)
            ctx.fail(field,
                     "expected an integer, found \"" + value.toString().toStdString() + "\"");
        return readInteger(ctx, field, QJsonValue(number));
    }
    const double number = value.toDouble();
    if (!value.isDouble() || !std::isfinite(number) || std::trunc(number) != number) {
        ctx.fail(field, std::string("expected an integer, found ") +
                            (value.isDouble() ? "a fraction" : jsonTypeName(value)));
    }
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(number, low, high));
}

bool readBoolean(const Context& ctx, const std::string& field, const QJsonValue& value) {
    if (ctx.textValues && (value == QJsonValue("true") || value == QJsonValue("false"))) {
        return value == QJsonValue("true");
    }
    expectType(ctx, field, value, QJsonValue::Bool, "a boolean");
    return value.toBool();
}

std::string readText(const Context& ctx, const std::string& field, const QJsonValue& value) {
    expectType(ctx, field, value, QJsonValue::String, "a string");
    return value.toString().toStdString();
}

Colour readColour(const Context& ctx, const std::string& field, const QJsonValue& value) {
    const std::string text = readText(ctx, field, value);
    const auto colour = parseColourText(text);
    if (!colour) ctx.fail(field, "\"" + text + "\" is not a colour; write \"#RRGGBB\" or \"none\"");
    return *colour;
}

QJsonObject readObject(const Context& ctx, const std::string& field, const QJsonValue& value) {
    expectType(ctx, field, value, QJsonValue::Object, "an object");
    return value.toObject();
}

void readFontField(const Context& ctx, const std::string& field, const QString& key,
                   const QJsonValue& value, FontSpec& font) {
    if (key == "name") {
        font.name = readText(ctx, field, value);
    } else if (key == "size") {
        font.size = readInteger(ctx, field, value);
    } else if (key == "angle") {
        font.angle = readInteger(ctx, field, value);
    } else if (key == "bold") {
        font.bold = readBoolean(ctx, field, value);
    } else if (key == "italic") {
        font.italic = readBoolean(ctx, field, value);
    } else if (key == "underline") {
        font.underline = readBoolean(ctx, field, value);
    } else if (key == "strikeout") {
        font.strikeout = readBoolean(ctx, field, value);
    } else {
        ctx.fail(field, "unknown field");
    }
}

std::optional<FontSpec> readFont(const Context& ctx, const std::string& field,
                                 const QJsonValue& value) {
    if (value.isNull()) return std::nullopt;
    const QJsonObject object = readObject(ctx, field, value);
    FontSpec font;
    for (auto it = object.begin(); it != object.end(); ++it) {
        readFontField(ctx, member(field, it.key()), it.key(), it.value(), font);
    }
    return font;
}

// Why the bytes give no picture; empty when they do. A face forgets such bytes at its first
// paint, so the cells are drawn without them, as the program would export them.
std::string pictureProblem(const Bytes& bytes) {
    const std::optional<PictureError> error = checkPicture(bytes);
    if (!error) return {};
    switch (*error) {
        case PictureError::Unrecognised:
            return "not a picture format brontel reads";
        case PictureError::Malformed:
            return "the picture is damaged";
        case PictureError::Unsupported:
            return "a kind of picture brontel does not read";
        case PictureError::TooLarge:
            return "the picture is too large";
    }
    return {};
}

InputReading readInputFile(const QString& path, qint64 limit) {
    return readUntrustedFile(QFile::encodeName(path).toStdString(),
                             static_cast<std::size_t>(limit));
}

// The whole file, or why not. Only regular files are read, and only up to the limit, so a
// FIFO, a device or a huge file named as a picture can neither block nor exhaust memory.
std::optional<Bytes> readPictureFile(const QString& path, std::string& problem) {
    InputReading reading = readInputFile(path, kPictureFileLimit);
    if (!reading.ok()) {
        problem = reading.failure == InputFailure::TooLarge ? "larger than 64 MiB" : reading.reason;
        return std::nullopt;
    }
    problem = pictureProblem(reading.bytes);
    if (!problem.empty()) return std::nullopt;
    return std::move(reading.bytes);
}

// The picture file's bytes held by a style, or why there are none (and no bytes).
PictureFile loadPicture(const QString& path) {
    PictureFile file;
    auto bytes = readPictureFile(path, file.problem);
    file.holder.setPicture(bytes ? std::move(*bytes) : Bytes{});
    return file;
}

void readPictureFromFile(const Context& ctx, const std::string& field, StateDesign& state) {
    if (state.picturePath.empty()) return;  // no picture: the state's style has none
    // The system would end the path at the NUL and open a different file than written.
    if (state.picturePath.find('\0') != std::string::npos) {
        ctx.fail(field, "the path holds a NUL character");
    }
    const QString path = ctx.folder.filePath(QString::fromStdString(state.picturePath));
    const auto file = ctx.pictureFiles
                          ? ctx.pictureFiles->read(path, [&] { return loadPicture(path); })
                          : std::make_shared<const PictureFile>(loadPicture(path));
    if (!file->problem.empty()) {
        ctx.warnings->push_back(ctx.where(field) + ": cannot read picture \"" + path.toStdString() +
                                "\": " + file->problem + "; drawn without it");
    }
    state.face.sharePicture(file->holder);
}

// A picture carried in the design's own table; it obeys the limits of a picture file.
void readEmbeddedPicture(const Context& ctx, const std::string& field, const QJsonValue& value,
                         StateDesign& state) {
    const QString name = QString::fromStdString(readText(ctx, field, value));
    const auto it = ctx.pictures.find(name);
    if (it == ctx.pictures.end()) ctx.fail(field, "no picture \"" + name.toStdString() + "\"");
    // States sharing a picture share its bytes and its check, which decodes the picture.
    auto held = ctx.embedded.find(name);
    if (held == ctx.embedded.end()) {
        Bytes bytes(it->second.begin(), it->second.end());
        PictureFile file;
        file.problem = pictureProblem(bytes);
        file.holder.setPicture(file.problem.empty() ? std::move(bytes) : Bytes{});
        held = ctx.embedded.emplace(name, std::move(file)).first;
    }
    const PictureFile& file = held->second;
    if (!file.problem.empty()) {
        ctx.warnings->push_back(ctx.where(field) + ": " + file.problem + "; drawn without it");
    }
    state.face.sharePicture(file.holder);
}

struct IntegerField {
    const char* name;
    void (FaceStyle::*set)(int);
};

constexpr IntegerField kIntegerFields[] = {
    {"textEffect", &FaceStyle::setTextEffect},
    {"border", &FaceStyle::setBorder},
    {"frameWidth", &FaceStyle::setFrameWidth},
    {"pictureMode", &FaceStyle::setPictureMode},
    {"gradientMode", &FaceStyle::setGradientMode},
    {"hAlign", &FaceStyle::setHAlign},
    {"vAlign", &FaceStyle::setVAlign},
    {"wordWrap", &FaceStyle::setWordWrap},
};

struct ColourField {
    const char* name;
    void (FaceStyle::*set)(Colour);
};

constexpr ColourField kColourFields[] = {
    {"frameColour1", &FaceStyle::setFrameColour1},
    {"frameColour2", &FaceStyle::setFrameColour2},
    {"frameColour3", &FaceStyle::setFrameColour3},
    {"textColour", &FaceStyle::setTextColour},
    {"backColour", &FaceStyle::setBackColour},
    {"gradientColour1", &FaceStyle::setGradientColour1},
    {"gradientColour2", &FaceStyle::setGradientColour2},
    {"gradientColour3", &FaceStyle::setGradientColour3},
};

bool readStyleNumberOrColour(const Context& ctx, const std::string& field, const QString& key,
                             const QJsonValue& value, FaceStyle& face) {
    for (const IntegerField& f : kIntegerFields) {
        if (key == QLatin1String(f.name)) {
            (face.*f.set)(readInteger(ctx, field, value));
            return true;
        }
    }
    for (const ColourField& f : kColourFields) {
        if (key == QLatin1String(f.name)) {
            (face.*f.set)(readColour(ctx, field, value));
            return true;
        }
    }
    return false;
}

void readStateField(const Context& ctx, const std::string& field, const QString& key,
                    const QJsonValue& value, StateDesign& state) {
    if (readStyleNumberOrColour(ctx, field, key, value, state.face)) return;
    if (key == "caption") {
        state.face.setCaption(readText(ctx, field, value));
    } else if (key == "font") {
        state.face.setFont(readFont(ctx, field, value));
    } else if (key == "picture") {
        state.picturePath = readText(ctx, field, value);
    } else if (key == "pictureData") {
        readEmbeddedPicture(ctx, field, value, state);
    } else if (key == "chosenFont") {
        state.chosenFont = readFont(ctx, field, value);
    } else if (key == "canvasColour") {
        state.canvasColour = readColour(ctx, field, value);
    } else {
        ctx.fail(field, "unknown field");
    }
}

void readState(const Context& ctx, const std::string& field, const QJsonValue& value,
               StateDesign& state) {
    const QJsonObject object = readObject(ctx, field, value);
    for (auto it = object.begin(); it != object.end(); ++it) {
        readStateField(ctx, member(field, it.key()), it.key(), it.value(), state);
    }
    // A picture the design carries wins over the file it was once read from; when the carried
    // one is damaged, that file is no picture of this design either.
    if (!object.contains("pictureData")) {
        readPictureFromFile(ctx, member(field, "picture"), state);
    } else if (state.face.picture().empty()) {
        state.picturePath.clear();
    }
}

// The region is applied at the faces' size of the moment, so it is never larger than the
// board's cell; a larger one would only cost time and memory, and holding it to the cell
// would move its right and bottom corners.
int readRegionSide(const Context& ctx, const std::string& field, const QJsonValue& value,
                   int limit) {
    const int side = readInteger(ctx, field, value);
    if (side < 0 || side > limit) {
        ctx.fail(field,
                 "must be from 0 to " + std::to_string(limit) + ", found " + std::to_string(side));
    }
    return side;
}

RegionSize readRegion(const Context& ctx, const std::string& field, const QJsonValue& value) {
    const QJsonObject object = readObject(ctx, field, value);
    RegionSize region;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string inner = member(field, it.key());
        if (it.key() == "width") {
            region.width = readRegionSide(ctx, inner, it.value(), kMaxButtonWidth);
        } else if (it.key() == "height") {
            region.height = readRegionSide(ctx, inner, it.value(), kMaxButtonHeight);
        } else {
            ctx.fail(inner, "unknown field");
        }
    }
    return region;
}

PerState<std::string> readCaptions(const Context& ctx, const std::string& field,
                                   const QJsonValue& value) {
    expectType(ctx, field, value, QJsonValue::Array, "an array");
    const QJsonArray array = value.toArray();
    if (array.size() != static_cast<qsizetype>(kButtonStates.size()))
        ctx.fail(field, "expected 4 captions");
    PerState<std::string> captions;
    for (ButtonState state : kButtonStates) {
        const auto index = static_cast<qsizetype>(indexOf(state));
        captions[indexOf(state)] = readText(ctx, field, array[index]);
    }
    return captions;
}

ControlState readControl(const Context& ctx, const std::string& field, const QJsonValue& value) {
    const QJsonObject object = readObject(ctx, field, value);
    ControlState control;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string inner = member(field, it.key());
        if (it.key() == "value") {
            control.value = readText(ctx, inner, it.value());
        } else if (it.key() == "enabled") {
            control.enabled = readBoolean(ctx, inner, it.value());
        } else {
            ctx.fail(inner, "unknown field");
        }
    }
    return control;
}

std::map<std::string, ControlState> readControls(const Context& ctx, const std::string& field,
                                                 const QJsonValue& value) {
    const QJsonObject object = readObject(ctx, field, value);
    std::map<std::string, ControlState> controls;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string name = it.key().toStdString();
        controls[name] = readControl(ctx, member(field, it.key()), it.value());
    }
    return controls;
}

// The design's export choices; see readExportOptions.
ExportOptions readExport(const Context& ctx, const QJsonValue& value) {
    auto options = readExportOptions(value);
    if (const auto* problem = std::get_if<ExportObjectProblem>(&options)) {
        ctx.fail(problem->field, problem->what);
    }
    return std::get<ExportOptions>(options);
}

template <typename Value>
Value readAccessibility(const Context& ctx,
                        const std::variant<Value, AccessibilityFieldProblem>& reading) {
    if (const auto* problem = std::get_if<AccessibilityFieldProblem>(&reading)) {
        ctx.fail(problem->field, problem->what);
    }
    return std::get<Value>(reading);
}

// The design's pictures by name, each at most as large as a picture file may be.
std::map<QString, QByteArray> readPictureTable(const Context& ctx, const QJsonValue& value) {
    const QJsonObject object = readObject(ctx, "pictures", value);
    std::map<QString, QByteArray> pictures{};
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string field = member("pictures", it.key());
        const QByteArray text = QString::fromStdString(readText(ctx, field, it.value())).toLatin1();
        auto decoded =
            QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) ctx.fail(field, "not base64 text");
        if (decoded.decoded.size() > kPictureFileLimit)
            ctx.fail(field, "the picture is larger than 64 MiB");
        pictures[it.key()] = std::move(decoded.decoded);
    }
    return pictures;
}

// Files without a version are of the first one; a later version may mean fields this
// program would misread, so it is refused rather than drawn wrongly.
void readFormat(const Context& ctx, const QJsonValue& value) {
    const int format = readInteger(ctx, "format", value);
    if (format > kDesignFormat) {
        ctx.fail("format", "format " + std::to_string(format) +
                               " is newer than this brontel reads (format 1); use a newer brontel");
    }
    if (format < 1) ctx.fail("format", "must be at least 1, found " + std::to_string(format));
}

// Sizes above the board's cell are held to it, as the program's size fields hold them. A
// size of 0 is a button without pixels, which the program's size fields make from "0" or a
// negative number; no face is ever less than 0 pixels, so a negative size is no design's.
int readSize(const Context& ctx, const std::string& field, const QJsonValue& value, int limit) {
    const int size = readInteger(ctx, field, value);
    if (size < 0) ctx.fail(field, "must be 0 or more, found " + std::to_string(size));
    return std::min(size, limit);
}

bool readTopLevelField(const Context& ctx, const QString& key, const QJsonValue& value,
                       Design& design) {
    const std::string field = key.toStdString();
    if (key == "width") {
        design.width = readSize(ctx, field, value, kMaxButtonWidth);
    } else if (key == "height") {
        design.height = readSize(ctx, field, value, kMaxButtonHeight);
    } else if (key == "cornerDiameter") {
        design.cornerDiameter = readInteger(ctx, field, value);
    } else if (key == "cornerRegion") {
        design.cornerRegion = readRegion(ctx, field, value);
    } else if (key == "captions") {
        design.captions = readCaptions(ctx, field, value);
    } else if (key == "controls") {
        design.controls = readControls(ctx, field, value);
    } else if (key == "format") {
        readFormat(ctx, value);
    } else if (key == "export") {
        design.exportOptions = readExport(ctx, value);
    } else if (key == "focusRing") {
        design.focusRing = readAccessibility(ctx, readFocusRing(value));
    } else if (key == "checkedLook") {
        design.checkedLook = readAccessibility(ctx, readCheckedLook(value));
    } else if (key == "pictures") {
        // read before the states that name them
    } else {
        for (ButtonState state : kButtonStates) {
            if (key != QLatin1String(kStateKeys[indexOf(state)])) continue;
            readState(ctx, field, value, design.states[indexOf(state)]);
            return true;
        }
        return false;
    }
    return true;
}

Design readRoot(Context& ctx, const QJsonDocument& document) {
    if (!document.isObject()) {
        ctx.fail({}, std::string("expected an object, found ") +
                         (document.isArray() ? "an array" : "a single value"));
    }
    Design design = initialDesign();
    const QJsonObject root = document.object();
    if (root.contains("format")) readFormat(ctx, root["format"]);
    if (root.contains("pictures")) ctx.pictures = readPictureTable(ctx, root["pictures"]);
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!readTopLevelField(ctx, it.key(), it.value(), design)) {
            ctx.fail(it.key().toStdString(), "unknown field");
        }
    }
    return design;
}

// Line and column (both from 1, columns counted in characters) of a byte offset.
std::string position(const QByteArray& text, qsizetype offset) {
    const qsizetype end = std::clamp<qsizetype>(offset, 0, text.size());
    int line = 1;
    int column = 1;
    for (qsizetype i = 0; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {  // UTF-8 continuation bytes extend a character
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

// Sets a field below a state: one of its own, or one of its font's ("font.size"), the font
// starting from the defaults when the state has none.
void setStatePath(const Context& ctx, const std::string& field, const QStringList& path,
                  const QJsonValue& value, StateDesign& state) {
    if (path.size() == 1) {
        readStateField(ctx, field, path[0], value, state);
        // A row's picture replaces the base design's, carried or not, as a file would.
        if (path[0] == "picture") {
            state.face.setPicture({});
            readPictureFromFile(ctx, field, state);
        }
        return;
    }
    if (path.size() != 2 || path[0] != "font") ctx.fail(field, "unknown field");
    FontSpec font = state.face.font().value_or(FontSpec{});
    readFontField(ctx, field, path[1], value, font);
    state.face.setFont(font);
}

void setPath(const Context& ctx, const std::string& field, const QJsonValue& value,
             Design& design) {
    QStringList path = QString::fromStdString(field).split('.');
    const QString top = path.takeFirst();
    for (ButtonState state : kButtonStates) {
        if (top != QLatin1String(kStateKeys[indexOf(state)]) || path.isEmpty()) continue;
        return setStatePath(ctx, field, path, value, design.states[indexOf(state)]);
    }
    if (!path.isEmpty() || !readTopLevelField(ctx, top, value, design)) {
        ctx.fail(field, "unknown field");
    }
}

DesignReading refused(std::string error) {
    DesignReading reading;
    reading.error = std::move(error);
    return reading;
}

}  // namespace

DesignReading parseDesign(const QByteArray& json, const QString& fileName, const QString& folder) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return refused(fileName.toStdString() + ":" + position(json, parseError.offset) +
                       ": malformed JSON: " + parseError.errorString().toStdString());
    }
    if (const auto problem = findStrictJsonProblem(json)) {
        return refused(fileName.toStdString() + ":" + position(json, problem->offset) +
                       ": malformed JSON: " + problem->what);
    }
    DesignReading reading;
    Context ctx{fileName.toStdString(), QDir(folder), &reading.warnings};
    // States naming one picture file read it once and hold one copy of its bytes.
    PictureFiles files;
    ctx.pictureFiles = &files;
    try {
        reading.design = readRoot(ctx, document);
    } catch (const DesignError& error) {
        return refused(error.message);
    }
    return reading;
}

DesignReading readDesign(const QString& path) {
    const std::string name = path.toStdString();
    const InputReading reading = readInputFile(path, kDesignFileLimit);
    if (!reading.ok()) {
        const std::string tooLarge = "larger than 128 MiB; a design file may hold at most " +
                                     std::to_string(kDesignFileLimit) + " bytes";
        if (reading.failure == InputFailure::TooLarge) return refused(name + ": " + tooLarge);
        return refused(name + ": cannot read: " + reading.reason);
    }
    const QByteArray json(reinterpret_cast<const char*>(reading.bytes.data()),
                          static_cast<qsizetype>(reading.bytes.size()));
    return parseDesign(json, path, QFileInfo(path).absolutePath());
}

}  // namespace brontel

namespace brontel {

std::optional<std::string> setDesignField(Design& design, const DesignFieldValue& field) {
    Context ctx{field.source, QDir(field.folder), field.warnings};
    ctx.textValues = field.fromText;
    ctx.pictureFiles = field.pictureFiles;
    try {
        setPath(ctx, field.name, field.value, design);
    } catch (const DesignError& error) {
        return error.message;
    }
    return std::nullopt;
}

}  // namespace brontel
