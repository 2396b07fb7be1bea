/*
 * Turns a Design into indented JSON text of the current format. writeDesign builds a PictureTable
 * first, so every distinct face picture has a name before any state refers to it, then fills a
 * root ObjectWriter member by member. Each nested object gets a deeper depth, so its lines indent
 * two spaces further. Face fields come from the kFaceFields table through faceFieldJson, and font
 * members from kFontFields through fontJson. Optional parts are added only when set or different
 * from their defaults, and the picture bytes go last, as Base64 under "pictures".
 */
#include "design/design_writer.h"

#include <QByteArray>
#include <cstdio>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "design/accessibility_fields.h"
#include "design/colour_text.h"
#include "design/design_format.h"
#include "design/export_options_json.h"
#include "design/face_fields.h"

namespace brontel {
namespace {

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

const char* boolean(bool value) {
    return value ? "true" : "false";
}

// Members of one object, one per line, at a given indentation.
class ObjectWriter {
public:
    // Depth counts nesting levels at two spaces each. Members sit at depth and the closing brace
    // one level less, so close() needs a depth of at least 1 once a member was added.
    explicit ObjectWriter(int depth) : indent_(static_cast<std::size_t>(depth) * 2, ' ') {}

    void add(std::string_view key, const std::string& json) {
        // The first member opens the brace, and each later one ends the previous line with a
        // comma. The key is quoted, but json is taken as already-formed JSON text.
        text_ += (text_.empty() ? "{\n" : ",\n") + indent_ + jsonString(key) + ": " + json;
    }
    std::string close() const {
        // An object with no members is written as {} on one line.
        return text_.empty() ? "{}" : text_ + "\n" + indent_.substr(2) + "}";
    }

private:
    std::string indent_;
    std::string text_;
};

// A missing font is written as null. Otherwise there is one member per font field, and the
// member's type chooses between a quoted string, true/false or a decimal number.
std::string fontJson(const std::optional<FontSpec>& font, int depth) {
    if (!font) return "null";
    ObjectWriter object(depth);
    for (const FontField& field : kFontFields) {
        std::visit(
            [&](auto member) {
                const auto& value = (*font).*member;
                using Type = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<Type, std::string>) {
                    object.add(field.name, jsonString(value));
                } else if constexpr (std::is_same_v<Type, bool>) {
                    object.add(field.name, boolean(value));
                } else {
                    object.add(field.name, std::to_string(value));
                }
            },
            field.member);
    }
    return object.close();
}

// Text and colour become quoted strings, and an enumeration becomes its value's name, held to the
// name list's range. A flag is true only for the value 1, e.g. 2 writes false. A font becomes an
// object at the given depth.
std::string faceFieldJson(const FaceField& field, const FaceStyle& face, int depth) {
    switch (field.kind) {
        case FieldKind::Text:
            return jsonString((face.*std::get<TextAccess>(field.access).get)());
        case FieldKind::Integer:
            return std::to_string((face.*std::get<IntegerAccess>(field.access).get)());
        case FieldKind::Enumeration:
            return jsonString(
                enumerationName(field, (face.*std::get<IntegerAccess>(field.access).get)()));
        case FieldKind::Flag:
            return boolean((face.*std::get<IntegerAccess>(field.access).get)() == 1);
        case FieldKind::Colour:
            return jsonString(colourText((face.*std::get<ColourAccess>(field.access).get)()));
        case FieldKind::Font:
            return fontJson((face.*std::get<FontAccess>(field.access).get)(), depth);
    }
    return {};
}

// Each distinct picture of the four faces once, named "picture1", "picture2", ... in state
// order, so a design carries its pictures wherever it goes.
class PictureTable {
public:
    // Walks the states in order and keeps a pointer to each non-empty picture whose bytes equal
    // none already kept, so states sharing a picture share one name. The pointers point into
    // design, which must outlive the table.
    explicit PictureTable(const Design& design) {
        for (const StateDesign& state : design.states) {
            if (!state.face.picture().empty() && !find(state.face.picture())) {
                pictures_.push_back(&state.face.picture());
            }
        }
    }
    // The name of the picture, or nothing for no picture.
    std::optional<std::string> find(const Bytes& picture) const {
        // Names come from position, so the first kept picture is picture1. The lookup compares
        // whole byte arrays one by one.
        for (std::size_t i = 0; i < pictures_.size(); ++i) {
            if (*pictures_[i] == picture) return "picture" + std::to_string(i + 1);
        }
        return std::nullopt;
    }
    bool empty() const { return pictures_.empty(); }
    std::string json(int depth) const {
        ObjectWriter object(depth);
        for (const Bytes* picture : pictures_) {
            // The bytes are copied into a QByteArray only to reach its Base64 encoder.
            const QByteArray raw(reinterpret_cast<const char*>(picture->data()),
                                 static_cast<qsizetype>(picture->size()));
            // Base64 text needs no escapes.
            std::string text(1, '"');
            text.append(raw.toBase64().toStdString()).push_back('"');
            // Every kept picture is in the table, so find always gives a name here, the same one
            // the states were given.
            object.add(*find(*picture), text);
        }
        return object.close();
    }

private:
    std::vector<const Bytes*> pictures_;
};

// Only page text fields that hold a value are written. The picture row goes by its name, indexed
// by its value in kPictureRowNames, and the font chooser is a font object one level deeper.
std::string pageWindowJson(const PageFields& page, int depth) {
    ObjectWriter object(depth);
    for (const PageTextField& text : kPageTextFields) {
        if (const auto& value = page.*text.member) object.add(text.name, jsonString(*value));
    }
    if (page.pictureRow) {
        object.add(kPictureRowKey,
                   jsonString(kPictureRowNames[static_cast<std::size_t>(*page.pictureRow)]));
    }
    if (page.fontChooser) object.add(kFontChooserKey, fontJson(page.fontChooser, depth + 1));
    return object.close();
}

std::string stateJson(const StateDesign& state, const PictureTable& pictures, int depth) {
    ObjectWriter object(depth);
    static const FaceStyle kNewFace;
    for (const FaceField& field : kFaceFields) {
        std::string json = faceFieldJson(field, state.face, depth + 1);
        // A writtenWhenChanged field is compared, as its JSON text, with the same field of a
        // default FaceStyle and left out when the two match. For example, a captionShift still at
        // the new face's value writes nothing.
        if (field.writtenWhenChanged && json == faceFieldJson(field, kNewFace, depth + 1)) continue;
        object.add(field.name, json);
    }
    if (!state.picturePath.empty()) object.add("picture", jsonString(state.picturePath));
    // The table never holds an empty picture, so a face without a picture finds no name and gets
    // no "pictureData".
    if (const auto name = pictures.find(state.face.picture())) {
        object.add("pictureData", jsonString(*name));
    }
    // The canvas colour is always written, while the window object appears only when it differs
    // from a default PageFields.
    object.add("canvasColour", jsonString(colourText(state.canvasColour)));
    if (state.window != PageFields{})
        object.add(kWindowKey, pageWindowJson(state.window, depth + 1));
    return object.close();
}

std::string regionJson(const RegionSize& region, int depth) {
    ObjectWriter object(depth);
    object.add("width", std::to_string(region.width));
    object.add("height", std::to_string(region.height));
    return object.close();
}

std::string desktopColoursJson(const DesktopColours& colours, int depth) {
    ObjectWriter object(depth);
    for (const DesktopColourField& field : kDesktopColourFields) {
        object.add(field.name, jsonString(colourText(colours.*field.member)));
    }
    return object.close();
}

// Captions form a one-line array separated by ", ". An empty caption still writes "", so the
// separator logic holds.
std::string captionsJson(const PerState<std::string>& captions) {
    std::string text;
    for (const std::string& caption : captions)
        text += (text.empty() ? "" : ", ") + jsonString(caption);
    return "[" + text + "]";
}

std::string sharedWindowJson(const SharedFields& shared, int depth) {
    ObjectWriter object(depth);
    for (const SharedTextField& text : kSharedTextFields) {
        if (const auto& value = shared.*text.member) object.add(text.name, jsonString(*value));
    }
    if (shared.canvasColour) {
        object.add(kSharedCanvasColourKey, jsonString(colourText(*shared.canvasColour)));
    }
    if (shared.captions != PerState<std::string>{}) {
        object.add(kCaptionsKey, captionsJson(shared.captions));
    }
    return object.close();
}

}  // namespace

// The root sits at depth 1 and its objects at depth 2. Members follow a fixed order: schema URI
// and format first, then size and corners, then the states in kButtonStates order under their
// kStateKeys, then the optional parts, with pictures last. The text ends with a newline.
std::string writeDesign(const Design& design) {
    const PictureTable pictures(design);
    ObjectWriter root(1);
    root.add("$schema", jsonString(kDesignSchemaUri));
    root.add("format", std::to_string(kDesignFormat));
    if (!design.title.empty()) root.add("title", jsonString(design.title));
    root.add("width", std::to_string(design.width));
    root.add("height", std::to_string(design.height));
    root.add("cornerDiameter", std::to_string(design.cornerDiameter));
    if (design.cornerRegion) root.add("cornerRegion", regionJson(*design.cornerRegion, 2));
    if (design.desktopColours) {
        root.add("desktopColours", desktopColoursJson(*design.desktopColours, 2));
    }
    for (ButtonState state : kButtonStates) {
        root.add(kStateKeys[indexOf(state)], stateJson(design.states[indexOf(state)], pictures, 2));
    }
    if (design.window != SharedFields{}) root.add(kWindowKey, sharedWindowJson(design.window, 2));
    if (design.exportOptions) root.add("export", exportOptionsJson(*design.exportOptions));
    if (design.focusRing) root.add(kFocusRingKey, focusRingJson(*design.focusRing));
    // The checked look is written only when it is other than Pressed.
    if (design.checkedLook != CheckedLook::Pressed) {
        root.add(kCheckedLookKey, checkedLookJson(design.checkedLook));
    }
    if (!pictures.empty()) root.add("pictures", pictures.json(2));
    return root.close() + "\n";
}

}  // namespace brontel
