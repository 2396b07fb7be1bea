#pragma once

#include <QJsonValue>
#include <string>
#include <variant>

#include "model/checked_look.h"
#include "model/focus_ring.h"

namespace brontel {

// Where a design's "focusRing" or "checkedLook" breaks the format: the dotted field and what
// is wrong.
struct AccessibilityFieldProblem {
    std::string field;
    std::string what;
};

// The design's focus ring:
//   "focusRing": {"colour": "#005FCC", "width": 2, "inset": 2, "style": "solid"}
// colour "#RRGGBB"; width 1 to 4 and inset 0 to 8, whole design pixels; style "solid" or
// "dotted". A member left out keeps its default; any other member, value or type is a
// problem. null is no ring.
std::variant<std::optional<FocusRing>, AccessibilityFieldProblem> readFocusRing(
    const QJsonValue& value);

// The look a checked button wears: "checkedLook": "normal", "hot" or "pressed".
std::variant<CheckedLook, AccessibilityFieldProblem> readCheckedLook(const QJsonValue& value);

// The ring's object and the look's name as a design file writes them, on one line.
std::string focusRingJson(const FocusRing& ring);
std::string checkedLookJson(CheckedLook look);

}  // namespace brontel
