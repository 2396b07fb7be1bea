#pragma once

#include <QByteArray>
#include <string>
#include <vector>

#include "cli/batch_list.h"
#include "design/design_reader.h"

namespace brontel::fuzz {

// What is wrong with how the list reader took the bytes apart; empty when nothing is. Each
// row's values are then set on a design as a batch sets them, picture fields left out: they
// would open files the input names.
inline std::string batchListFault(const QByteArray& bytes) {
    const BatchList list = parseBatchList(bytes, "list");
    if (list.error && !list.rows.empty()) return "an unreadable list with rows";
    int line = 0;
    std::vector<std::string> warnings;
    for (const BatchRow& row : list.rows) {
        if (row.line <= line) return "rows out of line order";
        line = row.line;
        if (!row.problem.empty() && !row.cells.empty()) return "a bad row with values";
        Design design = initialDesign();
        for (const BatchCell& cell : row.cells) {
            if (cell.field.find("picture") != std::string::npos) continue;
            setDesignField(design, {cell.field, cell.value, list.fromText, "list", {}, &warnings});
        }
    }
    return {};
}

}  // namespace brontel::fuzz
