/*
 * Decides whether a button with no pixels may still be exported: skins and PNG images are refused,
 * and every other format passes.
 */
#include "export/empty_button.h"

namespace brontel {

bool hasNoPixels(const ButtonLook& look) {
    return look.width < 1 || look.height < 1;
}

std::optional<ExportProblem> emptyButtonRefusal(const ExportOptions& options,
                                                const ButtonLook& look) {
    if (!hasNoPixels(look)) return std::nullopt;
    ExportProblem problem;
    // A button that is zero on both sides reports the width.
    problem.zeroWidth = look.width < 1;
    if (options.kit != SkinKit::None) {
        problem.code = ExportProblem::Code::EmptySkin;
    } else if (options.format == ImageFormat::Png) {
        problem.code = ExportProblem::Code::EmptyPng;
    } else {
        return std::nullopt;
    }
    return problem;
}

}  // namespace brontel
