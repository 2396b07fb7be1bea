#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "design/design.h"
#include "design/picture_files.h"

namespace brontel {

// Design files carry their pictures, base64 text a third larger than the picture files; a
// larger file is refused before it is parsed.
inline constexpr qint64 kDesignFileLimit = qint64{128} << 20;
// A picture file larger than this is left out with a warning, as an unreadable one is.
inline constexpr qint64 kPictureFileLimit = qint64{64} << 20;

// The outcome of reading a design. A refused design has no value and one error naming the
// file and the line and column or the field; pictures that cannot be read only warn.
struct DesignReading {
    std::optional<Design> design;
    std::string error;
    std::vector<std::string> warnings;
};

// Reads the design file at `path`; picture paths in it start from the file's folder.
DesignReading readDesign(const QString& path);

// Reads design text. `fileName` names it in messages; `folder` is where picture paths start.
DesignReading parseDesign(const QByteArray& json, const QString& fileName, const QString& folder);

// One field to set on a design, named by its dotted path as a design file nests it
// ("width", "hot.backColour", "normal.font.size").
struct DesignFieldValue {
    std::string name;
    QJsonValue value;
    bool fromText = false;  // numbers and booleans written as text, as a CSV cell holds them
    std::string source;     // names where the value came from in messages, such as "list.csv:3"
    QString folder;         // where a picture path starts
    std::vector<std::string>* warnings = nullptr;  // pictures that cannot be read
    PictureFiles* pictureFiles = nullptr;          // shares picture files read before; may be null
};

// Sets the field as a design file's reader would; the error names the field. A state's font
// field set on a state without a font starts from the default font.
std::optional<std::string> setDesignField(Design& design, const DesignFieldValue& field);

}  // namespace brontel
