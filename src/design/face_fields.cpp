/*
 * Builds the face field table that the design reader, writer and schema share, plus the font field
 * table and small lookups over them. Each face field pairs its file name with a kind and a
 * FaceStyle getter and setter. Enumeration fields also carry a list of value names, whose index is
 * the stored integer. The arrays stay local and are exposed only as the spans kFaceFields and
 * kFontFields, so their order is the file order.
 */
#include "design/face_fields.h"

#include <algorithm>

namespace brontel {
namespace {

// A name's index is the value FaceStyle holds, e.g. "engraved" is 1. Reordering these lists
// changes which number each existing name means.
constexpr std::string_view kTextEffects[] = {"plain", "engraved", "embossed", "shadow"};
constexpr std::string_view kBorders[] = {
    "none", "sunken", "raised", "shallowSunken", "pictureFrame", "singleLine", "gradientFrame"};
constexpr std::string_view kPictureModes[] = {"topLeft", "tiled", "centred"};
constexpr std::string_view kGradientModes[] = {"none",
                                               "topToBottom",
                                               "leftToRight",
                                               "topLeftToBottomRight",
                                               "topRightToBottomLeft",
                                               "bottomToTop",
                                               "rightToLeft",
                                               "bottomRightToTopLeft",
                                               "bottomLeftToTopRight"};
constexpr std::string_view kHorizontalAlignments[] = {"left", "centre", "right"};
constexpr std::string_view kVerticalAlignments[] = {"top", "middle", "bottom"};

// Builds a colour field so that each entry need not repeat the kind and access type.
constexpr FaceField colourField(std::string_view name, Colour (FaceStyle::*get)() const,
                                void (FaceStyle::*set)(Colour)) {
    return {name, FieldKind::Colour, ColourAccess{get, set}};
}

constexpr FaceField enumerationField(std::string_view name, int (FaceStyle::*get)() const,
                                     void (FaceStyle::*set)(int),
                                     std::span<const std::string_view> names) {
    return {name, FieldKind::Enumeration, IntegerAccess{get, set}, names};
}

// This order is the order fields are written in. captionShift is the only entry marked
// writtenWhenChanged, and it passes {} for its value names.
const FaceField kAllFaceFields[] = {
    {"caption", FieldKind::Text, TextAccess{&FaceStyle::caption, &FaceStyle::setCaption}},
    enumerationField("textEffect", &FaceStyle::textEffect, &FaceStyle::setTextEffect, kTextEffects),
    enumerationField("border", &FaceStyle::border, &FaceStyle::setBorder, kBorders),
    {"frameWidth", FieldKind::Integer,
     IntegerAccess{&FaceStyle::frameWidth, &FaceStyle::setFrameWidth}},
    colourField("frameColour1", &FaceStyle::frameColour1, &FaceStyle::setFrameColour1),
    colourField("frameColour2", &FaceStyle::frameColour2, &FaceStyle::setFrameColour2),
    colourField("frameColour3", &FaceStyle::frameColour3, &FaceStyle::setFrameColour3),
    {"font", FieldKind::Font, FontAccess{&FaceStyle::font, &FaceStyle::setFont}},
    colourField("textColour", &FaceStyle::textColour, &FaceStyle::setTextColour),
    colourField("backColour", &FaceStyle::backColour, &FaceStyle::setBackColour),
    enumerationField("pictureMode", &FaceStyle::pictureMode, &FaceStyle::setPictureMode,
                     kPictureModes),
    enumerationField("gradientMode", &FaceStyle::gradientMode, &FaceStyle::setGradientMode,
                     kGradientModes),
    colourField("gradientColour1", &FaceStyle::gradientColour1, &FaceStyle::setGradientColour1),
    colourField("gradientColour2", &FaceStyle::gradientColour2, &FaceStyle::setGradientColour2),
    colourField("gradientColour3", &FaceStyle::gradientColour3, &FaceStyle::setGradientColour3),
    enumerationField("hAlign", &FaceStyle::hAlign, &FaceStyle::setHAlign, kHorizontalAlignments),
    {"wordWrap", FieldKind::Flag, IntegerAccess{&FaceStyle::wordWrap, &FaceStyle::setWordWrap}},
    enumerationField("vAlign", &FaceStyle::vAlign, &FaceStyle::setVAlign, kVerticalAlignments),
    {"captionShift",
     FieldKind::Integer,
     IntegerAccess{&FaceStyle::captionShift, &FaceStyle::setCaptionShift},
     {},
     true},
};

// Font members in font-object order. The type each pointer holds decides how the writer formats
// the value.
const FontField kAllFontFields[] = {
    {"name", &FontSpec::name},           {"size", &FontSpec::size},
    {"bold", &FontSpec::bold},           {"italic", &FontSpec::italic},
    {"underline", &FontSpec::underline}, {"strikeout", &FontSpec::strikeout},
    {"angle", &FontSpec::angle},
};

}  // namespace

const std::span<const FaceField> kFaceFields = kAllFaceFields;
const std::span<const FontField> kFontFields = kAllFontFields;

// A linear search by exact name, giving nullptr for an unknown name.
const FaceField* faceFieldNamed(std::string_view name) {
    const auto it = std::find_if(kFaceFields.begin(), kFaceFields.end(),
                                 [name](const FaceField& field) { return field.name == name; });
    return it == kFaceFields.end() ? nullptr : &*it;
}

void copyFaceField(const FaceField& field, const FaceStyle& from, FaceStyle& to) {
    // Whichever accessor pair the field holds, the getter's value on from goes to the setter on
    // to. Both come from one pair, so their types match.
    std::visit([&](const auto& access) { (to.*access.set)((from.*access.get)()); }, field.access);
}

// Gives the name's index in the field's list, e.g. "centred" for pictureMode gives 2. A name not
// in the list gives nothing, as does any name for a field with an empty list.
std::optional<int> enumerationValue(const FaceField& field, std::string_view name) {
    const auto& names = field.valueNames;
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    return static_cast<int>(it - names.begin());
}

std::string_view enumerationName(const FaceField& field, int value) {
    // A value outside the list is clamped to the nearest end, e.g. border 9 names "gradientFrame"
    // and -1 names "none". The field must have at least one value name.
    const auto last = static_cast<int>(field.valueNames.size()) - 1;
    return field.valueNames[static_cast<std::size_t>(std::clamp(value, 0, last))];
}

}  // namespace brontel
