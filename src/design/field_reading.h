#pragma once

#include <QDir>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "design/design_problem.h"
#include "design/face_fields.h"
#include "design/json_value.h"
#include "design/picture_files.h"

namespace brontel {

// A design refused: the problem names the file, the place and the field.
struct DesignError {
    DesignProblem problem;
};

// What every reading function needs: the text and the file's name for messages, the format
// the text is written in, the folder pictures are found from, the design's own pictures by
// name, and where warnings go.
struct ReadingContext {
    std::string fileName;
    std::string_view text;
    bool positions = true;  // messages give the line and column; not for a value from a list
    int format = 0;
    bool textValues = false;  // numbers and booleans may come as text, as list cells hold them
    // Enumerations and flags may also come as the numbers format 1 wrote, as lists made for
    // it hold them.
    bool formerNumbers = false;
    QDir folder;
    std::vector<std::string>* warnings = nullptr;
    std::vector<DesignProblem>* pictureProblems = nullptr;  // the warnings as data, when wanted
    PictureFiles* pictureFiles = nullptr;         // files read once for many designs, when shared
    std::map<std::string, JsonValue> pictures{};  // the carried pictures' base64 text by name
    // The carried pictures as the states hold them, each decoded from the text once: those
    // that give no picture hold none and say why.
    mutable std::map<std::string, PictureFile> embedded{};

    // "file:line:column: field "x"", or "top level" for the empty field.
    std::string where(const JsonValue& at, const std::string& field) const;
    DesignProblem problemAt(const JsonValue& at, const std::string& field, const std::string& what,
                            DesignProblem::Code code) const;
    [[noreturn]] void fail(const JsonValue& at, const std::string& field, const std::string& what,
                           DesignProblem::Code code = DesignProblem::Code::BadField) const;
    void warn(const JsonValue& at, const std::string& field, const std::string& what) const;
};

// The dotted name of a member: "hot" and "font" give "hot.font".
std::string member(const std::string& parent, std::string_view key);

void expectKind(const ReadingContext& ctx, const std::string& field, const JsonValue& value,
                JsonValue::Kind kind);
int readInteger(const ReadingContext& ctx, const std::string& field, const JsonValue& value);
bool readBoolean(const ReadingContext& ctx, const std::string& field, const JsonValue& value);
std::string readText(const ReadingContext& ctx, const std::string& field, const JsonValue& value);
Colour readColour(const ReadingContext& ctx, const std::string& field, const JsonValue& value);
std::optional<FontSpec> readFont(const ReadingContext& ctx, const std::string& field,
                                 const JsonValue& value);
// A name from `names`, its index being its value.
int readName(const ReadingContext& ctx, const std::string& field, const JsonValue& value,
             std::span<const std::string_view> names);

// Sets one field of a font, or refuses it as unknown.
void readFontField(const ReadingContext& ctx, const std::string& field, std::string_view key,
                   const JsonValue& value, FontSpec& font);
// Sets one face field as the context's format writes it.
void readFaceField(const ReadingContext& ctx, const std::string& field, const FaceField& face,
                   const JsonValue& value, FaceStyle& style);

}  // namespace brontel
