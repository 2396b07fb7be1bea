/*
 * Builds the JSON Schema text for format 2 design files, so that editors can complete and check
 * them. Small helpers make the recurring pieces: closed objects, colours, name lists and integer
 * ranges. Tables the reader also walks, such as kPageTextFields, kSharedTextFields,
 * kDesktopColourFields and kStateKeys, supply the keys. designSchemaText puts the top level
 * together with colour, font and state as shared definitions under "$defs" and writes the whole
 * schema indented.
 */
#include "design/design_schema.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "design/accessibility_fields.h"
#include "design/design_format.h"
#include "design/face_fields.h"
#include "export/export_options.h"
#include "model/initial_styles.h"

namespace brontel {
namespace {

QString text(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QJsonObject typed(const char* type, const QString& description = {}) {
    QJsonObject schema{{"type", type}};
    if (!description.isEmpty()) schema["description"] = description;
    return schema;
}

// Points into "$defs", which designSchemaText fills with only "colour", "font" and "state".
QJsonObject reference(const char* definition) {
    return {{"$ref", QStringLiteral("#/$defs/") + definition}};
}

QJsonObject oneOfNames(std::span<const std::string_view> names) {
    QJsonArray values;
    for (const std::string_view name : names) values.append(text(name));
    return {{"enum", values}};
}

QJsonObject integerIn(int minimum, int maximum) {
    QJsonObject schema = typed("integer");
    schema["minimum"] = minimum;
    schema["maximum"] = maximum;
    return schema;
}

// An object of exactly these members, each optional.
QJsonObject closedObject(const QJsonObject& properties, const QString& description = {}) {
    // Closing objects matches the reader, which fails on any unknown member.
    QJsonObject schema = typed("object", description);
    schema["properties"] = properties;
    schema["additionalProperties"] = false;
    return schema;
}

// "#RRGGBB" exactly seven characters long: a pattern's "$" would let a final line break pass.
QJsonObject opaqueColour() {
    return {{"type", "string"}, {"pattern", "^#[0-9A-Fa-f]{6}$"}, {"maxLength", 7}};
}

// A colour here may be "none"; desktop and focus ring colours use opaqueColour instead, which does
// not allow it.
QJsonObject colour() {
    return {{"anyOf", QJsonArray{QJsonObject{{"const", "none"}}, opaqueColour()}}};
}

QJsonObject font() {
    QJsonObject properties;
    for (const FontField& field : kFontFields) {
        // The JSON type follows each member's C++ type: std::string gives "string", bool gives
        // "boolean", and every other type gives "integer".
        const char* type = std::visit(
            [](auto member) {
                using Type = std::remove_cvref_t<decltype(std::declval<FontSpec>().*member)>;
                if constexpr (std::is_same_v<Type, std::string>) return "string";
                if constexpr (std::is_same_v<Type, bool>) return "boolean";
                return "integer";
            },
            field.member);
        properties[text(field.name)] = typed(type);
    }
    QJsonObject object = closedObject(properties);
    // null is accepted beside the closed object.
    return {{"anyOf", QJsonArray{QJsonObject{{"type", "null"}}, object}}};
}

QJsonObject faceField(const FaceField& field) {
    switch (field.kind) {
        case FieldKind::Text:
            return typed("string");
        case FieldKind::Integer:
            // No range is given; the description tells editors that the reader holds the value to
            // the field's domain instead.
            return typed("integer", QStringLiteral("held to the field's domain"));
        case FieldKind::Enumeration:
            return oneOfNames(field.valueNames);
        case FieldKind::Flag:
            return typed("boolean");
        case FieldKind::Colour:
            return reference("colour");
        case FieldKind::Font:
            return reference("font");
    }
    // A kind outside the switch gives the empty schema, which accepts any value.
    return {};
}

QJsonObject pageWindow() {
    QJsonObject properties;
    for (const PageTextField& field : kPageTextFields)
        properties[text(field.name)] = typed("string");
    properties[text(kPictureRowKey)] = oneOfNames(kPictureRowNames);
    properties[text(kFontChooserKey)] = reference("font");
    return closedObject(properties,
                        QStringLiteral("what the state's settings page shows beyond its face"));
}

QJsonObject state() {
    QJsonObject properties;
    // The keys are the format 2 ones that readStateField takes; "chosenFont", which only format 1
    // uses, is left out.
    for (const FaceField& field : kFaceFields) properties[text(field.name)] = faceField(field);
    properties["picture"] =
        typed("string", QStringLiteral("a picture file, its path relative to the design file"));
    properties["pictureData"] =
        typed("string", QStringLiteral("the name of a picture under \"pictures\""));
    properties["canvasColour"] = reference("colour");
    properties[text(kWindowKey)] = pageWindow();
    return closedObject(properties);
}

QJsonObject captions() {
    QJsonObject schema = typed("array");
    schema["items"] = typed("string");
    // Exactly one string per state, as readCaptions demands.
    schema["minItems"] = static_cast<int>(kButtonStates.size());
    schema["maxItems"] = static_cast<int>(kButtonStates.size());
    return schema;
}

QJsonObject sharedWindow() {
    QJsonObject properties;
    for (const SharedTextField& field : kSharedTextFields) {
        properties[text(field.name)] = typed("string");
    }
    properties[text(kSharedCanvasColourKey)] = reference("colour");
    properties[text(kCaptionsKey)] = captions();
    return closedObject(properties,
                        QStringLiteral("what the shared settings show beyond the faces"));
}

QJsonObject desktopColours() {
    QJsonObject properties;
    for (const DesktopColourField& field : kDesktopColourFields) {
        // Opaque colours only, since the reader refuses "none" for desktop colours.
        properties[text(field.name)] = opaqueColour();
    }
    return closedObject(properties,
                        QStringLiteral("the desktop colours borders 1 to 5 were drawn with"));
}

QJsonObject focusRing() {
    const QJsonObject properties{
        {"colour", opaqueColour()},
        {"width", integerIn(kMinFocusRingWidth, kMaxFocusRingWidth)},
        {"inset", integerIn(kMinFocusRingInset, kMaxFocusRingInset)},
        {"style", oneOfNames(kFocusRingStyleNames)},
    };
    const QJsonObject ring = closedObject(
        properties, QStringLiteral("the ring a button shows with keyboard focus, in pixels"));
    return {{"anyOf", QJsonArray{QJsonObject{{"type", "null"}}, ring}}};
}

QJsonObject exportChoices() {
    QJsonArray kits;
    QJsonArray kitsWithoutSheets;
    for (const SkinKit kit : kSkinKits) {
        // Every kit is allowed; all except None and Css are also collected for the layout rule
        // below.
        kits.append(nameOf(kit));
        if (kit != SkinKit::None && kit != SkinKit::Css) kitsWithoutSheets.append(nameOf(kit));
    }
    QJsonObject scale = integerIn(kSmallestScale, kLargestScale);
    QJsonObject scales = typed("array");
    scales["items"] = scale;
    scales["minItems"] = 1;
    scales["uniqueItems"] = true;
    const QJsonObject properties{
        {"format", QJsonObject{{"enum", QJsonArray{extensionOf(ImageFormat::Bmp),
                                                   extensionOf(ImageFormat::Png)}}}},
        {"scales", scales},
        {"layout",
         QJsonObject{{"enum", QJsonArray{nameOf(SheetLayout::Files), nameOf(SheetLayout::Vertical),
                                         nameOf(SheetLayout::Horizontal)}}}},
        {"kit", QJsonObject{{"enum", kits}}},
    };
    QJsonObject schema = closedObject(properties);
    // Only the web skin cuts its looks out of a sheet; every other kit names an image per look.
    schema["if"] =
        QJsonObject{{"properties", QJsonObject{{"kit", QJsonObject{{"enum", kitsWithoutSheets}}}}},
                    {"required", QJsonArray{"kit"}}};
    // The "if" names "kit" as required, so it fails when no kit is given; "properties" alone would
    // hold for such an object and force the files layout on it.
    schema["then"] =
        QJsonObject{{"properties",
                     QJsonObject{{"layout", QJsonObject{{"const", nameOf(SheetLayout::Files)}}}}}};
    return schema;
}

QJsonObject pictures() {
    QJsonObject picture = typed("string", QStringLiteral("the picture file's bytes as base64"));
    // "(?!\n)" keeps a final line break out, which a pattern's "$" lets pass in some engines.
    picture["pattern"] =
        "^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}(?:==)?|[A-Za-z0-9+/]{3}=?)?$(?!\\n)";
    // The pattern checks only the base64 form and padding; the size limit is checked by
    // readPictureTable alone.
    QJsonObject schema = typed("object");
    // Any name may label a picture, and each value must be base64 text.
    schema["additionalProperties"] = picture;
    return schema;
}

// A face size: 0 or more, and above the board's cell taken as the cell's.
QJsonObject size(int cell) {
    QJsonObject schema =
        typed("integer", QStringLiteral("0 or more; above %1 taken as %1").arg(cell));
    // No maximum is set, because readSize holds larger sizes to the cell rather than refusing
    // them; cornerRegion uses integerIn because readRegionSide refuses.
    schema["minimum"] = 0;
    return schema;
}

QJsonObject topLevel() {
    // Only the current format is described, although the reader also takes format 1 and files with
    // no format; cornerDiameter has no range, since the reader checks none.
    QJsonObject properties{
        {"$schema", typed("string")},
        {"format", QJsonObject{{"const", kDesignFormat}}},
        {"title", typed("string", QStringLiteral("how menus name the design"))},
        {"width", size(kMaxButtonWidth)},
        {"height", size(kMaxButtonHeight)},
        {"cornerDiameter", typed("integer")},
        {"cornerRegion", closedObject({{"width", integerIn(0, kMaxButtonWidth)},
                                       {"height", integerIn(0, kMaxButtonHeight)}})},
        {"desktopColours", desktopColours()},
        {text(kFocusRingKey), focusRing()},
        {text(kCheckedLookKey), oneOfNames(kCheckedLookNames)},
        {text(kWindowKey), sharedWindow()},
        {"export", exportChoices()},
        {"pictures", pictures()},
    };
    // Each state key refers to the one state definition in "$defs".
    for (const char* key : kStateKeys) properties[key] = reference("state");
    return properties;
}

}  // namespace

std::string designSchemaText() {
    // The $id is kDesignSchemaUri, the same address that saved designs name as their schema.
    // format is required here even though the reader treats a missing one as format 1, because a
    // file without it would be read by format 1's rules.
    QJsonObject schema{
        {"$schema", "https://json-schema.org/draft/2020-12/schema"},
        {"$id", text(kDesignSchemaUri)},
        {"title", QStringLiteral("Brontel design, format %1").arg(kDesignFormat)},
        {"description",
         "The four state images of a push button, as brontel saves them and "
         "brontel-render draws them."},
        {"type", "object"},
        {"required", QJsonArray{"format"}},
        {"properties", topLevel()},
        {"additionalProperties", false},
        {"$defs", QJsonObject{{"colour", colour()}, {"font", font()}, {"state", state()}}},
    };
    return QJsonDocument(schema).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace brontel
