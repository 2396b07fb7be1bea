#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "model/colour.h"
#include "model/face_style.h"
#include "model/font_spec.h"

namespace brontel {

// How a face field is written in a design file.
enum class FieldKind {
    Text,         // a string
    Integer,      // a whole number, held to the field's domain
    Enumeration,  // a name from the field's list; format 1 wrote the value's number
    Flag,         // true or false; format 1 wrote 1 or 0
    Colour,       // "#RRGGBB" or "none"
    Font,         // an object of the font's fields, or null
};

// The accessors of a field, by the type the style holds it in.
struct IntegerAccess {
    int (FaceStyle::*get)() const;
    void (FaceStyle::*set)(int);
};
struct ColourAccess {
    Colour (FaceStyle::*get)() const;
    void (FaceStyle::*set)(Colour);
};
struct TextAccess {
    const std::string& (FaceStyle::*get)() const;
    void (FaceStyle::*set)(std::string);
};
struct FontAccess {
    const std::optional<FontSpec>& (FaceStyle::*get)() const;
    void (FaceStyle::*set)(std::optional<FontSpec>);
};
using FieldAccess = std::variant<IntegerAccess, ColourAccess, TextAccess, FontAccess>;

// One field of a face as the design format names it. The reader, the writer, the schema and
// the window all go through this table, so a field added here is read, written, described
// and applied everywhere at once.
struct FaceField {
    std::string_view name;
    FieldKind kind;
    FieldAccess access;
    // An enumeration's value names: the value of a name is its index.
    std::span<const std::string_view> valueNames{};
    // Written only where it differs from a new face's, so that designs saved before the field
    // existed keep their text when saved again.
    bool writtenWhenChanged = false;
};

// Every field of a face but its picture, which a design carries apart, in file order.
extern const std::span<const FaceField> kFaceFields;

const FaceField* faceFieldNamed(std::string_view name);

// One field of a font, as a font object names it.
struct FontField {
    std::string_view name;
    std::variant<std::string FontSpec::*, std::int32_t FontSpec::*, bool FontSpec::*> member;
};
extern const std::span<const FontField> kFontFields;

// Sets `to`'s field to `from`'s.
void copyFaceField(const FaceField& field, const FaceStyle& from, FaceStyle& to);

// The value of an enumeration's name, and the name of a value (held to the field's domain).
std::optional<int> enumerationValue(const FaceField& field, std::string_view name);
std::string_view enumerationName(const FaceField& field, int value);

}  // namespace brontel
