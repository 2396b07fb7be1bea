#pragma once

#include <QByteArray>
#include <optional>
#include <string>

namespace brontel {

// Where a JSON text breaks a rule that strict readers keep and a lenient parser lets pass.
struct StrictJsonProblem {
    qsizetype offset;  // byte offset of the offending character or key
    std::string what;
};

// Checks a text that has already parsed as JSON for raw control characters (U+0000 to
// U+001F) inside strings and for a key repeated within one object, which would otherwise
// silently keep only its last value. Nothing when the text keeps both rules.
std::optional<StrictJsonProblem> findStrictJsonProblem(const QByteArray& json);

}  // namespace brontel
