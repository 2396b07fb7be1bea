/*
 * Words each export note in English for brontel-render's output.
 */
#include "export/export_note.h"

namespace brontel {

QString englishText(const ExportNote& note) {
    switch (note.kind) {
        case ExportNote::Kind::FixedSize:
            // A fixed-size note ends with its reasons, worded by the reasons' own englishText.
            return QStringLiteral(
                       "the skin's images hold the caption and fix the button's size: ") +
                   englishText(note.reasons);
        case ExportNote::Kind::NoFocusRing:
            return QStringLiteral(
                "the design has no focus ring: the skin leaves the toolkit's own focus mark");
        case ExportNote::Kind::QtSkinOneScale:
            return QStringLiteral(
                "the Qt skin holds its 1x images only: Qt's style sheets would draw @2x images at "
                "twice their size; Qt enlarges the 1x images on dense screens");
    }
    // Reached only if the kind holds a value outside the three enumerators.
    return {};
}

}  // namespace brontel
