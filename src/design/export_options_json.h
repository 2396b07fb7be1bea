#pragma once

#include <QJsonValue>
#include <string>
#include <variant>

#include "export/export_options.h"

namespace brontel {

// Where a design's "export" object breaks the format: the dotted field and what is wrong.
struct ExportObjectProblem {
    std::string field;
    std::string what;
};

// The export choices of a design's "export" object:
//   {"format": "png", "scales": [1, 2], "layout": "files", "kit": "css"}
// format "bmp" or "png"; scales 1 to 4, each once, in any order; layout "files", "vertical"
// or "horizontal"; kit "none", "qss", "css", "gtk", "android" or "qtquick". A member left
// out keeps its default; any other member, value or type is a problem. Only the web skin
// takes a sheet layout.
std::variant<ExportOptions, ExportObjectProblem> readExportOptions(const QJsonValue& value);

// The choices as the "export" object's text, every member written, on one line.
std::string exportOptionsJson(const ExportOptions& options);

}  // namespace brontel
