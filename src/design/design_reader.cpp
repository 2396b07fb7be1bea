/*
 * Reads design JSON into a Design field by field and stops at the first field the format does not
 * allow. parseDesign checks the whole text as strict JSON, then readRoot finds the format and the
 * carried pictures before it reads every member, handing states, windows, regions and export
 * choices to their own readers. These readers share one ReadingContext, and its fail ends the
 * reading with a DesignError that becomes a refused DesignReading. setDesignField reuses the same
 * readers for one dotted field at a time, while readDesignTitle takes only the title.
 */
#include "design/design_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <variant>

#include "design/accessibility_fields.h"
#include "design/design_format.h"
#include "design/design_pictures.h"
#include "design/export_options_json.h"
#include "design/field_reading.h"
#include "design/format1_controls.h"
#include "design/json_text.h"
#include "files/untrusted_file.h"

namespace brontel {
namespace {

using Kind = JsonValue::Kind;

// Each key of a state's "window" is matched through the kPageTextFields table and stored by
// pointer to member, so a text key added there needs no change here; the picture row and font
// chooser are the only other keys.
void readPageWindow(const ReadingContext& ctx, const std::string& field, const JsonValue& value,
                    PageFields& page) {
    expectKind(ctx, field, value, Kind::Object);
    value.forEachMember([&](const std::string& key, const JsonValue& inner) {
        const std::string name = member(field, key);
        for (const PageTextField& text : kPageTextFields) {
            if (key == text.name) {
                page.*text.member = readText(ctx, name, inner);
                return;
            }
        }
        if (key == kPictureRowKey) {
            // The value readName gives for kPictureRowNames is cast straight to PictureRow, so
            // that list's order and the enumeration's must agree.
            page.pictureRow = static_cast<PictureRow>(readName(ctx, name, inner, kPictureRowNames));
        } else if (key == kFontChooserKey) {
            page.fontChooser = readFont(ctx, name, inner);
        } else {
            ctx.fail(inner, name, "unknown field");
        }
    });
}

// The state's own fields, its face's among them, as the context's format names them.
void readStateField(const ReadingContext& ctx, const std::string& field, const std::string& key,
                    const JsonValue& value, StateDesign& state) {
    // Face fields are looked up first, so a face field would take a key that the branches below
    // also name.
    if (const FaceField* face = faceFieldNamed(key)) {
        readFaceField(ctx, field, *face, value, state.face);
    } else if (key == "picture") {
        state.picturePath = readText(ctx, field, value);
    } else if (key == "pictureData") {
        readEmbeddedPicture(ctx, field, value, state);
    } else if (key == "canvasColour") {
        state.canvasColour = readColour(ctx, field, value);
    } else if (key == "chosenFont" && ctx.format == 1) {
        // Format 1 kept the font chooser at the state's top level as "chosenFont"; format 2 keeps
        // it under "window", and each key is unknown in the other format.
        state.window.fontChooser = readFont(ctx, field, value);
    } else if (key == kWindowKey && ctx.format >= 2) {
        readPageWindow(ctx, field, value, state.window);
    } else {
        ctx.fail(value, field, "unknown field");
    }
}

void readState(const ReadingContext& ctx, const std::string& field, const JsonValue& value,
               StateDesign& state) {
    expectKind(ctx, field, value, Kind::Object);
    // The picture file is read only after every member, so it does not matter whether "picture" or
    // "pictureData" comes first in the object.
    bool carried = false;
    value.forEachMember([&](const std::string& key, const JsonValue& inner) {
        carried |= key == "pictureData";
        readStateField(ctx, member(field, key), key, inner, state);
    });
    // A picture the design carries wins over the file it was once read from; when the carried
    // one is damaged, that file is no picture of this design either.
    if (!carried) {
        // readPictureFromFile returns at once when no "picture" was given.
        readPictureFromFile(ctx, member(field, "picture"), value, state);
    } else if (state.face.picture().empty()) {
        state.picturePath.clear();
    }
}

// The region is applied at the faces' size of the moment, so it is never larger than the
// board's cell; a larger one would only cost time and memory, and holding it to the cell
// would move its right and bottom corners.
int readRegionSide(const ReadingContext& ctx, const std::string& field, const JsonValue& value,
                   int limit) {
    // Unlike readSize, an out-of-range side is refused rather than held to the limit: with limit
    // kMaxButtonWidth, a width of kMaxButtonWidth passes and one more fails.
    const int side = readInteger(ctx, field, value);
    if (side < 0 || side > limit) {
        ctx.fail(value, field,
                 "must be from 0 to " + std::to_string(limit) + ", found " + std::to_string(side));
    }
    return side;
}

RegionSize readRegion(const ReadingContext& ctx, const std::string& field, const JsonValue& value) {
    expectKind(ctx, field, value, Kind::Object);
    RegionSize region;
    value.forEachMember([&](const std::string& key, const JsonValue& inner) {
        const std::string name = member(field, key);
        if (key == "width") {
            region.width = readRegionSide(ctx, name, inner, kMaxButtonWidth);
        } else if (key == "height") {
            region.height = readRegionSide(ctx, name, inner, kMaxButtonHeight);
        } else {
            ctx.fail(inner, name, "unknown field");
        }
    });
    return region;
}

PerState<std::string> readCaptions(const ReadingContext& ctx, const std::string& field,
                                   const JsonValue& value) {
    expectKind(ctx, field, value, Kind::Array);
    std::vector<std::string> captions;
    value.forEachElement([&](const JsonValue& item) {
        // The check fails at the fifth element before it is stored, and the check after the loop
        // catches three or fewer, so only exactly four pass.
        if (captions.size() == kButtonStates.size()) ctx.fail(value, field, "expected 4 captions");
        captions.push_back(readText(ctx, field, item));
    });
    if (captions.size() != kButtonStates.size()) ctx.fail(value, field, "expected 4 captions");
    PerState<std::string> result;
    std::ranges::move(captions, result.begin());
    return result;
}

// Reads the top level's "window" the same way readPageWindow reads a state's, using the
// kSharedTextFields table, the canvas colour and the four captions.
void readSharedWindow(const ReadingContext& ctx, const std::string& field, const JsonValue& value,
                      SharedFields& shared) {
    expectKind(ctx, field, value, Kind::Object);
    value.forEachMember([&](const std::string& key, const JsonValue& inner) {
        const std::string name = member(field, key);
        for (const SharedTextField& text : kSharedTextFields) {
            if (key == text.name) {
                shared.*text.member = readText(ctx, name, inner);
                return;
            }
        }
        if (key == kSharedCanvasColourKey) {
            shared.canvasColour = readColour(ctx, name, inner);
        } else if (key == kCaptionsKey) {
            shared.captions = readCaptions(ctx, name, inner);
        } else {
            ctx.fail(inner, name, "unknown field");
        }
    });
}

DesktopColours readDesktopColours(const ReadingContext& ctx, const std::string& field,
                                  const JsonValue& value) {
    expectKind(ctx, field, value, Kind::Object);
    DesktopColours colours;
    value.forEachMember([&](const std::string& key, const JsonValue& inner) {
        const std::string name = member(field, key);
        // Colours are matched by name in kDesktopColourFields and stored through its pointers to
        // members; names that are not given keep DesktopColours' defaults.
        const auto it = std::ranges::find(kDesktopColourFields, key, &DesktopColourField::name);
        if (it == kDesktopColourFields.end()) ctx.fail(inner, name, "unknown field");
        const Colour colour = readColour(ctx, name, inner);
        // These colours drew borders 1 to 5, so "none", which readColour accepts, is refused here.
        if (colour == NoColour) ctx.fail(inner, name, "a desktop colour is never \"none\"");
        colours.*it->member = colour;
    });
    return colours;
}

// The design's export choices; see readExportOptions.
ExportOptions readExport(const ReadingContext& ctx, const JsonValue& value) {
    // QJsonDocument holds only an array or an object, so the value's own source text is wrapped in
    // brackets and taken back out as element 0; checkJsonText has already passed the whole text.
    const QByteArray text = "[" + QByteArray::fromStdString(std::string(value.source())) + "]";
    auto options = readExportOptions(QJsonDocument::fromJson(text).array().at(0));
    // An ExportObjectProblem becomes this reading's failure, placed at the export value with the
    // field and words the problem gives.
    if (const auto* problem = std::get_if<ExportObjectProblem>(&options)) {
        ctx.fail(value, problem->field, problem->what);
    }
    return std::get<ExportOptions>(options);
}

// A later version may mean fields this program would misread, so it is refused rather than
// drawn wrongly.
int readFormat(const ReadingContext& ctx, const JsonValue& value) {
    // Format 3 fails with NewerFormat ("format 3 is newer than this brontel reads (format 2)"), so
    // callers can tell it apart from a damaged file; 0 or less fails without that code.
    const int format = readInteger(ctx, "format", value);
    if (format > kDesignFormat) {
        ctx.fail(value, "format",
                 "format " + std::to_string(format) + " is newer than this brontel reads (format " +
                     std::to_string(kDesignFormat) + "); use a newer brontel",
                 DesignProblem::Code::NewerFormat);
    }
    if (format < kFirstDesignFormat) {
        ctx.fail(value, "format",
                 "must be at least " + std::to_string(kFirstDesignFormat) + ", found " +
                     std::to_string(format));
    }
    return format;
}

// Sizes above the board's cell are held to it, as the program's size fields hold them. A
// size of 0 is a button without pixels, which the program's size fields make from "0" or a
// negative number; no face is ever less than 0 pixels, so a negative size is no design's.
int readSize(const ReadingContext& ctx, const std::string& field, const JsonValue& value,
             int limit) {
    // With limit kMaxButtonHeight, a height of kMaxButtonHeight + 1 is read as kMaxButtonHeight,
    // and -1 is refused.
    const int size = readInteger(ctx, field, value);
    if (size < 0) ctx.fail(value, field, "must be 0 or more, found " + std::to_string(size));
    return std::min(size, limit);
}

void readControls(const ReadingContext& ctx, const JsonValue& value, Design& design) {
    expectKind(ctx, "controls", value, Kind::Object);
    // Format 1 named the window's controls one by one; they are gathered first and applied to the
    // design in one step once all of them are read.
    Format1Controls controls;
    value.forEachMember([&](const std::string& name, const JsonValue& entry) {
        controls.read(ctx, member("controls", name), name, entry);
    });
    controls.applyTo(design);
}

// The fields of one format only; false for a key that is none of them.
bool readFormatField(const ReadingContext& ctx, const std::string& key, const JsonValue& value,
                     Design& design) {
    // Format 1 adds only "captions" and "controls"; it has no title, desktop colours, focus ring,
    // checked look or "window", so those keys are unknown in it.
    if (ctx.format == 1) {
        if (key == "captions") {
            design.window.captions = readCaptions(ctx, key, value);
        } else if (key == "controls") {
            readControls(ctx, value, design);
        } else {
            return false;
        }
        return true;
    }
    if (key == "$schema") {
        // The schema reference is checked to be text and then dropped; the Design does not keep
        // it.
        readText(ctx, key, value);
    } else if (key == "title") {
        design.title = readText(ctx, key, value);
    } else if (key == "desktopColours") {
        design.desktopColours = readDesktopColours(ctx, key, value);
    } else if (key == kFocusRingKey) {
        design.focusRing = readFocusRing(ctx, key, value);
    } else if (key == kCheckedLookKey) {
        design.checkedLook = readCheckedLook(ctx, key, value);
    } else if (key == kWindowKey) {
        readSharedWindow(ctx, key, value, design.window);
    } else {
        return false;
    }
    return true;
}

bool readTopLevelField(const ReadingContext& ctx, const std::string& key, const JsonValue& value,
                       Design& design) {
    // Fields shared by both formats come first; false means the key is no field at all, and the
    // caller fails on it.
    if (key == "width") {
        design.width = readSize(ctx, key, value, kMaxButtonWidth);
    } else if (key == "height") {
        design.height = readSize(ctx, key, value, kMaxButtonHeight);
    } else if (key == "cornerDiameter") {
        design.cornerDiameter = readInteger(ctx, key, value);
    } else if (key == "cornerRegion") {
        design.cornerRegion = readRegion(ctx, key, value);
    } else if (key == "export") {
        design.exportOptions = readExport(ctx, value);
    } else if (key == "format" || key == "pictures") {
        // read before every other field
    } else {
        // A state key reads the whole state object into that state's slot of design.states.
        for (ButtonState state : kButtonStates) {
            if (key != kStateKeys[indexOf(state)]) continue;
            readState(ctx, key, value, design.states[indexOf(state)]);
            return true;
        }
        return readFormatField(ctx, key, value, design);
    }
    return true;
}

Design readRoot(ReadingContext& ctx) {
    const JsonValue root = jsonRoot(ctx.text);
    if (root.kind() != Kind::Object) {
        ctx.fail(root, {},
                 std::string("expected an object, found ") +
                     (root.kind() == Kind::Array ? "an array" : "a single value"));
    }
    // The version decides how every other field reads, and states name the carried pictures,
    // wherever the two stand in the file.
    std::optional<JsonValue> format;
    std::optional<JsonValue> pictures;
    // This first pass only notes the two values; if a key repeats, the last one visited is kept.
    root.forEachMember([&](const std::string& key, const JsonValue& value) {
        if (key == "format") format = value;
        if (key == "pictures") pictures = value;
    });
    // Files without a version are of the first one.
    ctx.format = format ? readFormat(ctx, *format) : kFirstDesignFormat;
    // The table is read before any state, because readEmbeddedPicture looks up picture names in
    // ctx.pictures.
    if (pictures) readPictureTable(ctx, *pictures);
    Design design = initialDesign();
    // This second pass reads every member, including "format" and "pictures" again, which
    // readTopLevelField skips.
    root.forEachMember([&](const std::string& key, const JsonValue& value) {
        if (!readTopLevelField(ctx, key, value, design)) ctx.fail(value, key, "unknown field");
    });
    return design;
}

// Sets a field below a state: one of its own, or one of its font's ("font.size"), the font
// starting from the defaults when the state has none.
void setStatePath(const ReadingContext& ctx, const std::string& field,
                  const std::vector<std::string>& path, const JsonValue& value,
                  StateDesign& state) {
    // setPath has already taken off the state's name, so "hot.border" arrives here as {"border"}
    // and "normal.font.size" as {"font", "size"}.
    if (path.size() == 1) {
        readStateField(ctx, field, path[0], value, state);
        // A row's picture replaces the base design's, carried or not, as a file would.
        if (path[0] == "picture") {
            // readState's later file read does not run here, so the carried picture is dropped and
            // the file is read at once; an empty path leaves the state with no picture.
            state.face.setPicture({});
            readPictureFromFile(ctx, field, value, state);
        }
        return;
    }
    // Only font fields nest below a state: "normal.font.size" passes, but
    // "normal.window.captionField" fails here.
    if (path.size() != 2 || path[0] != "font") ctx.fail(value, field, "unknown field");
    // A state without a font starts from FontSpec's defaults, and the whole font is set back after
    // one of its fields changes.
    FontSpec font = state.face.font().value_or(FontSpec{});
    readFontField(ctx, field, path[1], value, font);
    state.face.setFont(font);
}

// Splits at every dot and keeps empty pieces: "normal.font.size" gives {"normal", "font", "size"},
// "width" gives {"width"}, and "a..b" gives {"a", "", "b"}.
std::vector<std::string> dottedPath(const std::string& field) {
    std::vector<std::string> path;
    std::size_t start = 0;
    for (std::size_t dot = field.find('.'); dot != std::string::npos;
         dot = field.find('.', start)) {
        path.push_back(field.substr(start, dot - start));
        start = dot + 1;
    }
    path.push_back(field.substr(start));
    return path;
}

void setPath(const ReadingContext& ctx, const std::string& field, const JsonValue& value,
             Design& design) {
    std::vector<std::string> path = dottedPath(field);
    const std::string top = path.front();
    path.erase(path.begin());
    for (ButtonState state : kButtonStates) {
        // A bare state name with nothing after it skips this loop and reads a whole state object
        // through readTopLevelField.
        if (top != kStateKeys[indexOf(state)] || path.empty()) continue;
        return setStatePath(ctx, field, path, value, design.states[indexOf(state)]);
    }
    // A design's pictures come with its states; a row names picture files instead.
    const bool settable = path.empty() && top != "pictures" && top != "format";
    if (!settable || !readTopLevelField(ctx, top, value, design)) {
        ctx.fail(value, field, "unknown field");
    }
}

DesignReading refused(DesignProblem problem) {
    // Both the data and its English wording are filled in, and the returned reading has no design
    // and no warnings.
    DesignReading reading;
    reading.error = englishText(problem);
    reading.problem = std::move(problem);
    return reading;
}

// A value from a list as JSON text, so that it is read exactly as a design file's.
std::string jsonTextOf(const QJsonValue& value) {
    // QJsonDocument holds only an array or an object, so a single number or text is written as a
    // one-element array.
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace

DesignReading parseDesign(std::string_view text, const QString& fileName, const QString& folder) {
    // Strict JSON is checked over the whole text before any field is read, so a syntax error is
    // reported at its line and column.
    if (const auto problem = checkJsonText(text)) {
        DesignProblem malformed{DesignProblem::Code::MalformedJson, fileName.toStdString()};
        malformed.position = textPosition(text, problem->offset);
        malformed.detail = problem->what;
        return refused(malformed);
    }
    DesignReading reading;
    // States naming one picture file read it once and hold one copy of its bytes.
    PictureFiles files;
    ReadingContext ctx;
    ctx.fileName = fileName.toStdString();
    ctx.text = text;
    ctx.folder = QDir(folder);
    // Warnings go straight into the reading, but a refusal returns a fresh DesignReading, so a
    // refused design reports none of them.
    ctx.warnings = &reading.warnings;
    ctx.pictureProblems = &reading.pictureProblems;
    // files lives only for this call; setDesignField instead takes a PictureFiles from its caller,
    // which may share it across rows.
    ctx.pictureFiles = &files;
    try {
        reading.design = readRoot(ctx);
    } catch (const DesignError& error) {
        return refused(error.problem);
    }
    return reading;
}

DesignReading readDesign(const QString& path) {
    const std::string name = path.toStdString();
    // QFile::encodeName gives the path in the system's encoding for file names, and the read is
    // capped at kDesignFileLimit.
    const InputReading reading =
        readUntrustedFile(QFile::encodeName(path).toStdString(), kDesignFileLimit);
    if (reading.failure == InputFailure::TooLarge) {
        DesignProblem tooLarge{DesignProblem::Code::TooLarge, name};
        tooLarge.limit = kDesignFileLimit;
        return refused(tooLarge);
    }
    // Any other failure keeps the reader's reason and errno, so each program can word it in its
    // own way.
    if (!reading.ok()) {
        DesignProblem unreadable{DesignProblem::Code::CannotRead, name};
        unreadable.detail = reading.reason;
        unreadable.error = reading.error;
        return refused(unreadable);
    }
    const std::string_view text(reinterpret_cast<const char*>(reading.bytes.data()),
                                reading.bytes.size());
    return parseDesign(text, path, QFileInfo(path).absolutePath());
}

std::string readDesignTitle(const QString& path) {
    const InputReading reading =
        readUntrustedFile(QFile::encodeName(path).toStdString(), kDesignFileLimit);
    const std::string_view text(reinterpret_cast<const char*>(reading.bytes.data()),
                                reading.bytes.size());
    // Every failure, whether an unreadable file, bad JSON or a non-object root, gives an empty
    // title, and so does a title that is not text; no other field is checked, so a file that
    // parseDesign refuses may still list its title.
    if (!reading.ok() || checkJsonText(text)) return {};
    const JsonValue root = jsonRoot(text);
    std::string title;
    if (root.kind() != Kind::Object) return title;
    root.forEachMember([&title](const std::string& key, const JsonValue& value) {
        if (key == "title" && value.kind() == Kind::String) title = value.string();
    });
    return title;
}

std::optional<std::string> setDesignField(Design& design, const DesignFieldValue& field) {
    const std::string text = jsonTextOf(field.value);
    const JsonValue value(text, 1);
    // The value came from Qt, yet its text is checked as strict JSON just as a file's is, and a
    // failure names the source and the field.
    if (const auto problem = checkJsonText(text)) {
        return field.source + ": field \"" + field.name + "\": " + problem->what;
    }
    ReadingContext ctx;
    ctx.fileName = field.source;
    ctx.text = text;
    // The text holds the value alone, so a line and column in it would tell nothing about where
    // the value came from.
    ctx.positions = false;
    ctx.format = kDesignFormat;
    ctx.textValues = field.fromText;
    ctx.formerNumbers = true;
    ctx.folder = QDir(field.folder);
    ctx.warnings = field.warnings;
    ctx.pictureFiles = field.pictureFiles;
    try {
        setPath(ctx, field.name, value, design);
    } catch (const DesignError& error) {
        return englishText(error.problem);
    }
    return std::nullopt;
}

}  // namespace brontel
