#pragma once

#include <string>

namespace brontel {

// The JSON Schema (draft 2020-12) of the current design format, made from the same tables the
// reader and the writer use, so the three cannot drift apart. What the schema cannot say the
// reader still checks: keys given twice, a "pictureData" naming no carried picture, the size
// of a carried picture.
std::string designSchemaText();

}  // namespace brontel
