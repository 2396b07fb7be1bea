#pragma once

#include <QString>

#include "design/design_problem.h"
#include "export/export_note.h"
#include "export/export_problem.h"
#include "files/file_set_failure.h"

namespace brontel::problem_texts {

// The window's words for why a design was not opened, an export made no files or a design
// was not saved: each says what happened and what the user can do next.
QString designNotOpened(const DesignProblem& problem);
QString pictureNotShown(const DesignProblem& problem);
QString exportNotMade(const ExportProblem& problem);
QString designNotSaved(const QString& path, const FileSetFailure& failure);

// What the user should know of a skin before exporting it, such as why it keeps the design's
// size.
QString exportNote(const ExportNote& note);

// Why a write failed, from its errno.
QString writeError(int error);

}  // namespace brontel::problem_texts
