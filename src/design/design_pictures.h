#pragma once

#include <string>

#include "design/design.h"
#include "design/field_reading.h"

namespace brontel {

// Reads a design's "pictures": each named picture must be base64 text of at most the size a
// picture file may have. Their text is kept where it stands until a state names it.
void readPictureTable(ReadingContext& ctx, const JsonValue& value);

// A state's "pictureData": the carried picture it names, decoded once for every state naming
// it. A picture that gives none is a warning; the state is drawn without it.
void readEmbeddedPicture(const ReadingContext& ctx, const std::string& field,
                         const JsonValue& value, StateDesign& state);

// A state's "picture" file, found from the design's folder; one that gives no picture is a
// warning. `at` is where messages place it.
void readPictureFromFile(const ReadingContext& ctx, const std::string& field, const JsonValue& at,
                         StateDesign& state);

}  // namespace brontel
