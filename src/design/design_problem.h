#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace brontel {

// Why a design could not be read, as data: each program words it in its own language
// (brontel-render in English for scripts, the window in Chinese).
struct DesignProblem {
    enum class Code {
        CannotRead,       // the file could not be read; `error` is errno when a call failed
        TooLarge,         // the file is larger than a design may be; `limit` in bytes
        MalformedJson,    // the text is not one strict JSON value; `detail` names the rule
        NewerFormat,      // a later program wrote it; `detail` says which format
        BadField,         // a field holds what the format does not allow; `detail` says what
        PictureNotShown,  // a warning: a state's picture cannot be read and is left out
    };
    DesignProblem(Code code, std::string fileName) : code(code), fileName(std::move(fileName)) {}

    Code code;
    std::string fileName;  // as the reader was given it
    std::string position;  // "line:column" in the text; empty where none is known
    std::string field;     // the dotted field at fault; empty for the top level
    std::string detail;    // in English
    int error = 0;
    std::size_t limit = 0;
};

// The problem as brontel-render reports it.
std::string englishText(const DesignProblem& problem);

}  // namespace brontel
