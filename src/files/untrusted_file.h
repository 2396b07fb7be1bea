#pragma once

#include <cstddef>
#include <string>

#include "model/bytes.h"

namespace brontel {

// Why a file named by the user gave no bytes.
enum class InputFailure {
    None,
    CannotOpen,  // the system refused to open it; `reason` says why
    Folder,      // a folder stands at the name
    NotRegular,  // a FIFO, device or socket: reading it could block or never end
    TooLarge,    // more bytes than the caller's limit
    CannotRead,  // opened, but reading failed; `reason` says why
    NulInPath,   // the path holds a NUL character, which would silently cut it short
};

struct InputReading {
    Bytes bytes;
    InputFailure failure = InputFailure::None;
    std::string reason;  // the failure in words, the system's own for system errors
    int error = 0;       // errno of the failing call; 0 when no call failed

    bool ok() const { return failure == InputFailure::None; }
};

// The whole of a regular file, at most `limit` bytes. Pictures and design files come from
// anywhere, so the file is opened without waiting (a FIFO would wait for a writer forever)
// and judged by the descriptor actually opened, not by its name, so nothing can be swapped
// in between. A file larger than `limit` is refused before a byte is read; one that grows
// while it is read costs at most `limit` + 1 bytes.
InputReading readUntrustedFile(const std::string& path, std::size_t limit);

}  // namespace brontel
