#pragma once

#include <string>

namespace brontel {

// Why a set was not written.
struct FileSetFailure {
    enum class Cause {
        Folder,       // the folder cannot be opened or written in, or is not a folder
        NotRegular,   // something other than a file or a link stands at a file's name
        System,       // a call on one file failed
        LockFile,     // something other than a file stands at the folder's lock file
        LockTimeout,  // another run held the folder's lock longer than the caller would wait
    };
    Cause cause = Cause::System;
    std::string fileName;  // the file concerned; empty when the folder itself failed
    int error = 0;         // errno of the failing call; 0 when no call failed
    std::string reason;    // the system's own words, or what stands at the name
};

}  // namespace brontel
