#pragma once

#include <QString>
#include <string>
#include <vector>

#include "files/file_set_writer.h"
#include "model/button_state.h"
#include "model/bytes.h"

namespace brontel {

// One image that could not be written, with the reason in the user's words.
struct ImageWriteFailure {
    QString fileName;
    QString reason;
};

// Writes the four images byte for byte into the folder, overwriting files of the same name;
// an empty image gives an empty file. The four are replaced together or not at all, so a
// full disk, a crash or a concurrent brontel-render never leaves a cut-off image or a mixed
// set; a link at a name is replaced, never written through. Returns the images that could
// not be written, in state order: all four, or none.
std::vector<ImageWriteFailure> writeStateImages(const PerState<Bytes>& images,
                                                const QString& folder);

// Every file of a set that the writer refused, each with the reason in the user's words:
// the file that stopped the set with its own, the others as written with it. `fileNames`
// are the names as given to the writer.
std::vector<ImageWriteFailure> imageWriteFailures(const FileSetFailure& failure,
                                                  const std::vector<std::string>& fileNames);

// The note that tells the user which images were not written and why.
QString imageWriteFailureMessage(const std::vector<ImageWriteFailure>& failures);

}  // namespace brontel
