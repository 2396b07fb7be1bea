/*
 * Reads the design's focus ring and checked look from parsed JSON through the shared
 * ReadingContext helpers, reporting a bad value with ctx.fail and the member's field path, and
 * writes both back as one-line JSON text. The ring is filled member by member into a default
 * FocusRing, so members may come in any order and any left out keep their defaults.
 */
#include "design/accessibility_fields.h"

#include "design/colour_text.h"
#include "design/json_value.h"

namespace brontel {
namespace {

// readInteger does the type check; this adds the range and names the number found in the message.
int wholeNumberIn(const ReadingContext& ctx, const std::string& field, const JsonValue& value,
                  int low, int high) {
    const int number = readInteger(ctx, field, value);
    if (number < low || number > high) {
        ctx.fail(value, field,
                 "must be from " + std::to_string(low) + " to " + std::to_string(high) +
                     ", found " + std::to_string(number));
    }
    return number;
}

void readRingMember(const ReadingContext& ctx, const std::string& field, const std::string& key,
                    const JsonValue& value, FocusRing& ring) {
    if (key == "colour") {
        // A ring always has a colour of its own: "none" is refused with the rest.
        const std::string text = readText(ctx, field, value);
        const auto colour = parseColourText(text);
        if (!colour || *colour == NoColour) {
            ctx.fail(value, field, "\"" + text + "\" is not a colour; write \"#RRGGBB\"");
        }
        ring.colour = *colour;
    } else if (key == "width") {
        ring.width = wholeNumberIn(ctx, field, value, kMinFocusRingWidth, kMaxFocusRingWidth);
    } else if (key == "inset") {
        ring.inset = wholeNumberIn(ctx, field, value, kMinFocusRingInset, kMaxFocusRingInset);
    } else if (key == "style") {
        // The cast relies on readName's index into kFocusRingStyleNames following the enum's
        // order.
        ring.style = static_cast<FocusRingStyle>(readName(ctx, field, value, kFocusRingStyleNames));
    } else {
        ctx.fail(value, field, "unknown field");
    }
}

// No escaping is done; the names passed in come from the fixed name tables.
std::string quotedName(std::string_view name) {
    std::string text;
    text.reserve(name.size() + 2);
    text.append(1, '"').append(name).append(1, '"');
    return text;
}

}  // namespace

std::optional<FocusRing> readFocusRing(const ReadingContext& ctx, const std::string& field,
                                       const JsonValue& value) {
    // null means no ring, unlike an empty object, which gives a ring with every default.
    if (value.kind() == JsonValue::Kind::Null) return std::nullopt;
    if (value.kind() != JsonValue::Kind::Object) {
        ctx.fail(value, field,
                 std::string("expected an object or null, found ") + kindName(value.kind()));
    }
    FocusRing ring;
    value.forEachMember([&](const std::string& key, const JsonValue& inner) {
        readRingMember(ctx, member(field, key), key, inner, ring);
    });
    return ring;
}

CheckedLook readCheckedLook(const ReadingContext& ctx, const std::string& field,
                            const JsonValue& value) {
    return static_cast<CheckedLook>(readName(ctx, field, value, kCheckedLookNames));
}

// All four members are written, so reading this text back sets each of them instead of falling
// back to defaults.
std::string focusRingJson(const FocusRing& ring) {
    return "{\"colour\": \"" + colourText(ring.colour) +
           "\", \"width\": " + std::to_string(ring.width) +
           ", \"inset\": " + std::to_string(ring.inset) + ", \"style\": " +
           quotedName(kFocusRingStyleNames[static_cast<std::size_t>(ring.style)]) + "}";
}

std::string checkedLookJson(CheckedLook look) {
    return quotedName(kCheckedLookNames[static_cast<std::size_t>(look)]);
}

}  // namespace brontel
