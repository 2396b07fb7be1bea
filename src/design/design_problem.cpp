/*
 * Turns a DesignProblem into one English line that starts with the file name; reading, size and
 * JSON failures get fixed wordings, and the other codes name the position and field.
 */
#include "design/design_problem.h"

#include "design/design_format.h"

namespace brontel {

std::string englishText(const DesignProblem& problem) {
    using Code = DesignProblem::Code;
    std::string text = problem.fileName;
    switch (problem.code) {
        case Code::CannotRead:
            return text + ": cannot read: " + problem.detail;
        case Code::TooLarge:
            // For a design over kDesignFileLimit (128 << 20) this reads "larger than 128 MiB; a
            // design file may hold at most 134217728 bytes".
            return text + ": larger than " + mebibytesText(problem.limit) +
                   "; a design file may hold at most " + std::to_string(problem.limit) + " bytes";
        case Code::MalformedJson:
            return text + ":" + problem.position + ": malformed JSON: " + problem.detail;
        case Code::NewerFormat:
        case Code::BadField:
        case Code::PictureNotShown:
            break;
    }
    // Without a known position, no colon is added.
    if (!problem.position.empty()) text.append(":").append(problem.position);
    if (problem.field.empty()) return text + ": top level: " + problem.detail;
    return text + ": field \"" + problem.field + "\": " + problem.detail;
}

}  // namespace brontel
