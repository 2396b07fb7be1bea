#pragma once

#include <string>
#include <vector>

namespace brontel::test {

// What the design schema, checked by python3-jsonschema, says of each design text, in order:
// "ok", or "refused: …" with its first error, or "malformed: …" for text that is no JSON.
std::vector<std::string> schemaVerdicts(const std::vector<std::string>& designs);

}  // namespace brontel::test
