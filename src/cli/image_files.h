#pragma once

#include <QString>
#include <optional>
#include <string>

#include "cli/image_format.h"
#include "model/button_state.h"
#include "model/bytes.h"

namespace brontel {

// Why the four images were not written: the message names the file or the folder and gives
// the system's reason. `refused` is set when a name is held by something other than a file,
// which is the output folder's fault rather than a failed write.
struct ImageFilesProblem {
    std::string message;
    bool refused = false;
};

// Writes the four images into the existing folder under their names in `format`, as one
// set: all four are replaced, or none is and the old files stay as they were.
std::optional<ImageFilesProblem> replaceStateImages(const QString& folder,
                                                    const PerState<Bytes>& images,
                                                    ImageFormat format);

}  // namespace brontel
