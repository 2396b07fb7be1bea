#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/design.h"
#include "design/design_problem.h"
#include "design/picture_files.h"

namespace brontel {

// Design files carry their pictures, base64 text a third larger than the picture files; a
// larger file is refused before it is read.
inline constexpr std::size_t kDesignFileLimit = std::size_t{128} << 20;

// The outcome of reading a design. A refused design has no value and one problem naming the
// file and the line and column, and the field where one is at fault, with `error` its English
// words; pictures that cannot be read only warn.
struct DesignReading {
    std::optional<Design> design;
    std::optional<DesignProblem> problem;
    std::string error;
    std::vector<std::string> warnings;
    std::vector<DesignProblem> pictureProblems;  // the warnings as data
};

// Reads the design file at `path`; picture paths in it start from the file's folder.
DesignReading readDesign(const QString& path);

// The title a design file gives itself, or an empty text for none or a file that cannot be
// read: for menus that list designs without opening them.
std::string readDesignTitle(const QString& path);

// Reads design text of any format. `fileName` names it in messages; `folder` is where
// picture paths start.
DesignReading parseDesign(std::string_view text, const QString& fileName, const QString& folder);
inline DesignReading parseDesign(const QByteArray& text, const QString& fileName,
                                 const QString& folder) {
    return parseDesign(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                       fileName, folder);
}

// One field to set on a design, named by its dotted path as a design file nests it
// ("width", "hot.border", "normal.font.size"), its value as the current format writes it.
struct DesignFieldValue {
    std::string name;
    QJsonValue value;
    // Numbers and booleans may come as text, as a CSV cell holds them; enumerations and flags
    // also as the numbers format 1 wrote.
    bool fromText = false;
    std::string source;  // names where the value came from in messages, such as "list.csv:3"
    QString folder;      // where a picture path starts
    std::vector<std::string>* warnings = nullptr;  // pictures that cannot be read
    PictureFiles* pictureFiles = nullptr;          // shares picture files read before; may be null
};

// Sets the field as a design file's reader would; the error names the field. A state's font
// field set on a state without a font starts from the default font.
std::optional<std::string> setDesignField(Design& design, const DesignFieldValue& field);

}  // namespace brontel
