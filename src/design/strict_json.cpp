/*
 * Adapts checkJsonText to Qt types: it views the QByteArray's bytes without copying them and
 * converts the problem's offset to qsizetype.
 */
#include "design/strict_json.h"

#include <string_view>

#include "design/json_text.h"

namespace brontel {

std::optional<StrictJsonProblem> findStrictJsonProblem(const QByteArray& json) {
    const auto problem =
        checkJsonText(std::string_view(json.constData(), static_cast<std::size_t>(json.size())));
    if (!problem) return std::nullopt;
    return StrictJsonProblem{static_cast<qsizetype>(problem->offset), problem->what};
}

}  // namespace brontel
