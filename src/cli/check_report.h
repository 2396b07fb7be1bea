#pragma once

#include <QString>
#include <string>
#include <vector>

#include "design/design_check.h"

namespace brontel {

// One button's accessibility check as brontel-render reports it, named as the user named it:
// by its design file, or by its row's name in a batch.
struct CheckedButton {
    QString name;
    DesignCheck check;
};

// The table printed by --check: per button a line saying whether it passes, then a row per
// state: text ratio, level, edge ratio and warnings.
std::string checkTable(const std::vector<CheckedButton>& buttons);

// The same as one JSON array, an object per button.
std::string checkJson(const std::vector<CheckedButton>& buttons);

// A batch's 检查.csv: a header, then a row per button and state.
std::string checkCsv(const std::vector<CheckedButton>& buttons);

// The name of that file in the batch's output folder.
inline constexpr const char* kCheckCsvName = "检查.csv";

}  // namespace brontel
