/*
 * Words an ExportProblem as the English sentence brontel-render reports. The two empty-button
 * codes share a leading clause that names the zero side, and CellNotDrawn names the image by its
 * state label, or the focus label when focused, plus its file name.
 */
#include "export/export_problem.h"

namespace brontel {
namespace {

// zeroWidth picks the side; when false the button is taken to be 0 pixels high.
QString emptySize(const ExportProblem& problem) {
    return problem.zeroWidth ? QStringLiteral("the button is 0 pixels wide")
                             : QStringLiteral("the button is 0 pixels high");
}

}  // namespace

QString englishText(const ExportProblem& problem) {
    static const PerState<const char*> kStates{"正常 (normal)", "点燃 (hot)", "按下 (pressed)",
                                               "禁止 (disabled)"};
    using Code = ExportProblem::Code;
    switch (problem.code) {
        case Code::EmptyPng:
            return emptySize(problem) +
                   QStringLiteral(
                       ", and a PNG image needs at least 1 pixel on a side; as BMP, its "
                       "images are written as empty files, as brontel's own export writes them");
        case Code::EmptySkin:
            return emptySize(problem) +
                   QStringLiteral(", and a skin needs a button of at least 1 pixel on a side");
        case Code::CellNotDrawn:
            return QStringLiteral(
                       "the %1 image of \"%2\" could not be drawn: memory ran out, or its "
                       "caption's font could not be loaded")
                .arg(QString::fromUtf8(problem.focused ? "焦点 (focus)"
                                                       : kStates[indexOf(problem.state)]),
                     problem.fileName);
        case Code::OutOfMemory:
            return QStringLiteral("out of memory drawing \"%1\"").arg(problem.fileName);
    }
    // A code outside the four cases gives an empty string.
    return {};
}

}  // namespace brontel
