#pragma once

#include <QString>
#include <vector>

#include "export/skin_stretch.h"

namespace brontel {

// What the user should know of a skin before exporting it, as data each program words in its
// own language (brontel-render in English for scripts, the window in Chinese).
struct ExportNote {
    enum class Kind {
        FixedSize,       // the skin's images hold the caption and fix the button's size
        NoFocusRing,     // the design has no focus ring: the toolkit's own focus mark stays
        QtSkinOneScale,  // the Qt skin holds its 1x images only
    };
    Kind kind = Kind::FixedSize;
    std::vector<SkinStretch::Reason> reasons;  // FixedSize: why

    bool operator==(const ExportNote&) const = default;
};

// The note as brontel-render prints it.
QString englishText(const ExportNote& note);

}  // namespace brontel
