#pragma once

#include <QString>

#include "model/button_state.h"

namespace brontel {

// Why an export made no files, as data: each program words it in its own language
// (brontel-render in English for scripts, the window in Chinese).
struct ExportProblem {
    enum class Code {
        EmptyPng,      // a PNG image needs at least 1 pixel on a side
        EmptySkin,     // a skin needs a button of at least 1 pixel on a side
        CellNotDrawn,  // memory ran out, or the caption's font could not be loaded
        OutOfMemory,   // an image could not be encoded
    };
    Code code = Code::OutOfMemory;
    bool zeroWidth = false;  // EmptyPng, EmptySkin: 0 pixels wide, else 0 pixels high
    ButtonState state = ButtonState::Normal;  // CellNotDrawn
    QString fileName;                         // CellNotDrawn, OutOfMemory
    bool focused = false;                     // CellNotDrawn: the state's focused look

    bool operator==(const ExportProblem&) const = default;
};

// The problem as brontel-render reports it.
QString englishText(const ExportProblem& problem);

}  // namespace brontel
