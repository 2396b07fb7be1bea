/*
 * Derives per-scale file names by putting "@<scale>x" before the last dot.
 */
#include "export/export_file_names.h"

namespace brontel {

QString scaledFileName(const QString& name, int scale) {
    if (scale == 1) return name;
    const qsizetype dot = name.lastIndexOf('.');
    // A name without a dot takes the suffix at its end: "sheet" at scale 2 becomes "sheet@2x".
    const qsizetype end = dot < 0 ? name.size() : dot;
    return name.left(end) + QStringLiteral("@%1x").arg(scale) + name.mid(end);
}

}  // namespace brontel
