#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "design/field_reading.h"
#include "model/checked_look.h"
#include "model/focus_ring.h"

namespace brontel {

// The design's focus ring and checked look, at its top level (format 2 on):
//   "focusRing": {"colour": "#005FCC", "width": 2, "inset": 2, "style": "solid"}
//   "checkedLook": "hot"
// A ring's member left out keeps its default; null is no ring. A design without a ring, or
// whose checked buttons look pressed, writes neither.
inline constexpr std::string_view kFocusRingKey = "focusRing";
inline constexpr std::string_view kCheckedLookKey = "checkedLook";
// By the values they name.
inline constexpr std::array<std::string_view, 2> kFocusRingStyleNames{"solid", "dotted"};
inline constexpr std::array<std::string_view, 3> kCheckedLookNames{"normal", "hot", "pressed"};

std::optional<FocusRing> readFocusRing(const ReadingContext& ctx, const std::string& field,
                                       const JsonValue& value);
CheckedLook readCheckedLook(const ReadingContext& ctx, const std::string& field,
                            const JsonValue& value);

// The ring's object and the look's name as a design file writes them, on one line.
std::string focusRingJson(const FocusRing& ring);
std::string checkedLookJson(CheckedLook look);

}  // namespace brontel
