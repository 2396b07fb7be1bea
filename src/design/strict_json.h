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

// Checks a text that has already parsed as JSON by the rules of checkJsonText: no raw control
// character in a string, no lone surrogate escape, no key repeated within one object, which
// would otherwise silently keep only its last value. Nothing when the text keeps them.
std::optional<StrictJsonProblem> findStrictJsonProblem(const QByteArray& json);

}  // namespace brontel
