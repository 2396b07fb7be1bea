/*
 * Reads single JSON values of a design into integers, booleans, texts, colours, names and fonts,
 * and refuses bad ones by throwing a DesignError that the ReadingContext builds from the file
 * name, the line and column, and the dotted field name. The context's format and its textValues
 * and formerNumbers switches decide what each reader accepts: text standing for numbers and
 * booleans, as list cells hold them, and the numbers format 1 wrote where later formats take names
 * or booleans. readFaceField picks the reader from a face field's kind and stores the result
 * through that field's setter. Warnings go to the context's string list and, when it is set, to
 * pictureProblems as data.
 */
#include "design/field_reading.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

#include "design/colour_text.h"
#include "design/design_format.h"
#include "design/json_text.h"

namespace brontel {
namespace {

using Kind = JsonValue::Kind;

// Joins the names with ", " and puts none before the first: {"a", "b", "c"} gives "a, b, c", and
// an empty span gives "".
std::string namesList(std::span<const std::string_view> names) {
    std::string list;
    for (const std::string_view name : names) {
        list.append(list.empty() ? "" : ", ").append(name);
    }
    return list;
}

// A list cell's text as the number it writes, or nothing when it writes none.
std::optional<double> numberInText(const JsonValue& value) {
    // ok stays false unless the whole text reads as a number, so a cell such as "12px" gives
    // nothing.
    bool ok = false;
    const double number = QString::fromStdString(value.string()).toDouble(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// Whole numbers beyond the 32-bit range are held at its ends; each field then holds the
// value to its own domain.
int wholeNumber(const ReadingContext& ctx, const std::string& field, const JsonValue& value,
                double number) {
    // fail throws, so NaN and the infinities never reach the clamp below.
    if (!std::isfinite(number))
        ctx.fail(value, field, "expected an integer, found a number out of range");
    // 3.0 passes and 2.5 fails.
    if (std::trunc(number) != number)
        ctx.fail(value, field, "expected an integer, found a fraction");
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    // Only whole numbers get here, so values inside the range convert exactly; 5e9 becomes
    // 2147483647 and -1e12 becomes INT_MIN.
    return static_cast<int>(std::clamp(number, low, high));
}

// A flag as format 1 and the lists wrote it: 1 sets it, any other number leaves it off.
int readFlagNumber(const ReadingContext& ctx, const std::string& field, const JsonValue& value) {
    // 1 gives 1, while 0, 2 and -1 all give 0; a fraction or a non-number still fails inside
    // readInteger.
    return readInteger(ctx, field, value) == 1 ? 1 : 0;
}

// Whether the value is a number as format 1 wrote one, where a later format takes a name.
bool formerNumber(const ReadingContext& ctx, const JsonValue& value) {
    // With textValues also set, a cell such as "1" counts as a former number, and so does "nan",
    // because numberInText reads it.
    if (!ctx.formerNumbers) return false;
    return value.kind() == Kind::Number ||
           (ctx.textValues && value.kind() == Kind::String && numberInText(value));
}

// Format 1 always takes a number. Later formats take a boolean, or the text "true"/"false" when
// textValues is set, unless formerNumbers lets a number through.
int readFlag(const ReadingContext& ctx, const std::string& field, const JsonValue& value) {
    if (ctx.format == 1 || formerNumber(ctx, value)) return readFlagNumber(ctx, field, value);
    return readBoolean(ctx, field, value) ? 1 : 0;
}

int readEnumeration(const ReadingContext& ctx, const std::string& field, const FaceField& face,
                    const JsonValue& value) {
    // The value counts as named only when it is a string that enumerationValue finds for this
    // face.
    const bool named = value.kind() == Kind::String && enumerationValue(face, value.string());
    if (ctx.format == 1) {
        if (named) {
            // Format 1 refuses a name outright, and the message points to the format that takes
            // names.
            ctx.fail(value, field,
                     "expected an integer, found a string; names such as \"" + value.string() +
                         "\" need \"format\": " + std::to_string(kDesignFormat));
        }
        return readInteger(ctx, field, value);
    }
    // The name is tested first, so a string that is a value name is always read as a name; other
    // strings that read as numbers are taken as format 1 integers. The integer is not checked here
    // against the count of names.
    if (!named && formerNumber(ctx, value)) return readInteger(ctx, field, value);
    return readName(ctx, field, value, face.valueNames);
}

}  // namespace

// With positions set, this gives e.g. "design.json:3:7: field "hot.font""; without positions it
// gives "design.json: field "hot.font"".
std::string ReadingContext::where(const JsonValue& at, const std::string& field) const {
    std::string place = fileName;
    if (positions) place.append(":").append(textPosition(text, at.offset()));
    if (field.empty()) return place.append(": top level");
    return place.append(": field \"").append(field).append("\"");
}

// position is left unset when positions is off, because an offset into a list cell says nothing
// about the file.
DesignProblem ReadingContext::problemAt(const JsonValue& at, const std::string& field,
                                        const std::string& what, DesignProblem::Code code) const {
    DesignProblem problem{code, fileName};
    problem.field = field;
    problem.detail = what;
    if (positions) problem.position = textPosition(text, at.offset());
    return problem;
}

// Throws every time, so the callers need no return after it; the code defaults to BadField.
void ReadingContext::fail(const JsonValue& at, const std::string& field, const std::string& what,
                          DesignProblem::Code code) const {
    throw DesignError{problemAt(at, field, what, code)};
}

// warnings is dereferenced without a check, so it must be set before any warning. The problem
// always carries the PictureNotShown code.
void ReadingContext::warn(const JsonValue& at, const std::string& field,
                          const std::string& what) const {
    const DesignProblem problem = problemAt(at, field, what, DesignProblem::Code::PictureNotShown);
    warnings->push_back(englishText(problem));
    if (pictureProblems != nullptr) pictureProblems->push_back(problem);
}

// With an empty parent the key stands alone, so top-level members carry no leading dot.
std::string member(const std::string& parent, std::string_view key) {
    return parent.empty() ? std::string(key) : parent + "." + std::string(key);
}

void expectKind(const ReadingContext& ctx, const std::string& field, const JsonValue& value,
                JsonValue::Kind kind) {
    if (value.kind() != kind) {
        ctx.fail(value, field,
                 std::string("expected ") + kindName(kind) + ", found " + kindName(value.kind()));
    }
}

// With textValues, "12" gives 12, "1.5" fails as a fraction and "abc" fails quoting the text;
// without it, any string fails with its kind named.
int readInteger(const ReadingContext& ctx, const std::string& field, const JsonValue& value) {
    if (ctx.textValues && value.kind() == Kind::String) {
        // "nan" and "inf" read as numbers, but a list cell writing them wrote no integer.
        const auto number = numberInText(value);
        if (!number || !std::isfinite(*number))
            ctx.fail(value, field, "expected an integer, found \"" + value.string() + "\"");
        return wholeNumber(ctx, field, value, *number);
    }
    if (value.kind() != Kind::Number) {
        ctx.fail(value, field, std::string("expected an integer, found ") + kindName(value.kind()));
    }
    return wholeNumber(ctx, field, value, value.number());
}

// Only the exact texts "true" and "false" are taken; "True" or "1" falls through to expectKind and
// fails as a string.
bool readBoolean(const ReadingContext& ctx, const std::string& field, const JsonValue& value) {
    if (ctx.textValues && value.kind() == Kind::String &&
        (value.string() == "true" || value.string() == "false")) {
        return value.string() == "true";
    }
    expectKind(ctx, field, value, Kind::Boolean);
    return value.boolean();
}

// No conversion is done: a number where text is expected fails, even with textValues.
std::string readText(const ReadingContext& ctx, const std::string& field, const JsonValue& value) {
    expectKind(ctx, field, value, Kind::String);
    return value.string();
}

Colour readColour(const ReadingContext& ctx, const std::string& field, const JsonValue& value) {
    const std::string text = readText(ctx, field, value);
    const auto colour = parseColourText(text);
    if (!colour) {
        ctx.fail(value, field, "\"" + text + "\" is not a colour; write \"#RRGGBB\" or \"none\"");
    }
    return *colour;
}

// The match is exact and case-sensitive. With names {"left", "centre", "right"}, "right" gives 2,
// and "Right" fails with the whole list in the message.
int readName(const ReadingContext& ctx, const std::string& field, const JsonValue& value,
             std::span<const std::string_view> names) {
    if (value.kind() != Kind::String) {
        ctx.fail(value, field,
                 "expected one of " + namesList(names) + ", found " + kindName(value.kind()));
    }
    const std::string name = value.string();
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) {
        ctx.fail(value, field, "\"" + name + "\" is not one of " + namesList(names));
    }
    return static_cast<int>(it - names.begin());
}

// The key picks an entry of kFontFields, whose member is a pointer-to-member variant; the type of
// that member picks the reader: std::string gives readText, bool gives readBoolean, and any other
// type gives readInteger.
void readFontField(const ReadingContext& ctx, const std::string& field, std::string_view key,
                   const JsonValue& value, FontSpec& font) {
    const auto it = std::find_if(kFontFields.begin(), kFontFields.end(),
                                 [key](const FontField& f) { return f.name == key; });
    if (it == kFontFields.end()) ctx.fail(value, field, "unknown field");
    std::visit(
        [&](auto member) {
            auto& target = font.*member;
            using Type = std::remove_reference_t<decltype(target)>;
            if constexpr (std::is_same_v<Type, std::string>) {
                target = readText(ctx, field, value);
            } else if constexpr (std::is_same_v<Type, bool>) {
                target = readBoolean(ctx, field, value);
            } else {
                target = readInteger(ctx, field, value);
            }
        },
        it->member);
}

// null gives no font at all. In an object, each member overwrites one field, and members that are
// left out keep FontSpec's defaults.
std::optional<FontSpec> readFont(const ReadingContext& ctx, const std::string& field,
                                 const JsonValue& value) {
    if (value.kind() == Kind::Null) return std::nullopt;
    expectKind(ctx, field, value, Kind::Object);
    FontSpec font;
    value.forEachMember([&](const std::string& key, const JsonValue& inner) {
        readFontField(ctx, member(field, key), key, inner, font);
    });
    return font;
}

// face.access must hold the alternative that matches face.kind, or std::get throws
// std::bad_variant_access. Enumerations and flags both store through an IntegerAccess setter.
void readFaceField(const ReadingContext& ctx, const std::string& field, const FaceField& face,
                   const JsonValue& value, FaceStyle& style) {
    switch (face.kind) {
        case FieldKind::Text:
            return (style.*std::get<TextAccess>(face.access).set)(readText(ctx, field, value));
        case FieldKind::Integer:
            return (style.*
                    std::get<IntegerAccess>(face.access).set)(readInteger(ctx, field, value));
        case FieldKind::Enumeration:
            return (style.*std::get<IntegerAccess>(face.access).set)(
                readEnumeration(ctx, field, face, value));
        case FieldKind::Flag:
            return (style.*std::get<IntegerAccess>(face.access).set)(readFlag(ctx, field, value));
        case FieldKind::Colour:
            return (style.*std::get<ColourAccess>(face.access).set)(readColour(ctx, field, value));
        case FieldKind::Font:
            // The optional is passed on, so a null value sets the face to no font.
            return (style.*std::get<FontAccess>(face.access).set)(readFont(ctx, field, value));
    }
}

}  // namespace brontel
