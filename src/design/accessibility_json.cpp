/*
 * Reads and writes the same focus ring and checked look as Qt JSON values, returning a problem in
 * a variant instead of reporting through a reading context. Helpers throw a file-local Problem
 * from fail, and only the two public readers catch it, so the first bad member ends the read and
 * its field path and message come back as the variant's second alternative. The writers produce
 * the one-line text these readers accept.
 */
#include "design/accessibility_json.h"

#include <QJsonObject>
#include <array>
#include <cmath>

#include "design/colour_text.h"
#include "design/design.h"
#include "design/json_type_name.h"

namespace brontel {
namespace {

constexpr const char* kRingField = "focusRing";
constexpr const char* kCheckedField = "checkedLook";
constexpr std::array<const char*, 2> kStyleNames{"solid", "dotted"};

// A type of this file alone, so the catch blocks stop only failures thrown here and any other
// exception passes on.
struct Problem {
    AccessibilityFieldProblem problem;
};

[[noreturn]] void fail(const std::string& field, const std::string& what) {
    throw Problem{{field, what}};
}

// Field paths for ring members: key "width" gives "focusRing.width".
std::string ringMember(const QString& key) {
    return std::string(kRingField) + "." + key.toStdString();
}

std::string found(const QJsonValue& value) {
    return std::string(", found ") + jsonTypeName(value);
}

int wholeNumberIn(const QString& key, const QJsonValue& value, int low, int high) {
    const std::string range = std::to_string(low) + " to " + std::to_string(high);
    // Qt holds every JSON number as a double, so wholeness is checked by hand: 2 and 2.0 pass, 2.5
    // fails with the range message, and a string fails naming the type found.
    if (!value.isDouble())
        fail(ringMember(key), "expected a whole number from " + range + found(value));
    const double number = value.toDouble();
    if (std::trunc(number) != number || number < low || number > high) {
        fail(ringMember(key), "must be a whole number from " + range);
    }
    return static_cast<int>(number);
}

// Example: text thick with "solid, dotted" gives "thick" is not one of solid, dotted.
std::string notOneOf(const QString& text, const char* allowed) {
    return QStringLiteral("\"%1\" is not one of %2")
        .arg(text, QLatin1String(allowed))
        .toStdString();
}

QString textOf(const std::string& field, const QJsonValue& value) {
    if (!value.isString()) fail(field, "expected a string" + found(value));
    return value.toString();
}

Colour ringColour(const QString& key, const QJsonValue& value) {
    const QString text = textOf(ringMember(key), value);
    const auto colour = parseColourText(text.toStdString());
    // A ring must have a colour of its own, so text parsing as NoColour is refused just like text
    // that parses to nothing.
    if (!colour || *colour == NoColour) {
        fail(ringMember(key),
             QStringLiteral("\"%1\" is not a colour; write \"#RRGGBB\"").arg(text).toStdString());
    }
    return *colour;
}

FocusRingStyle ringStyle(const QString& key, const QJsonValue& value) {
    const QString text = textOf(ringMember(key), value);
    if (text == QLatin1String(kStyleNames[0])) return FocusRingStyle::Solid;
    if (text == QLatin1String(kStyleNames[1])) return FocusRingStyle::Dotted;
    fail(ringMember(key), notOneOf(text, "solid, dotted"));
}

void readRingMember(const QString& key, const QJsonValue& value, FocusRing& ring) {
    if (key == QLatin1String("colour")) {
        ring.colour = ringColour(key, value);
    } else if (key == QLatin1String("width")) {
        ring.width = wholeNumberIn(key, value, kMinFocusRingWidth, kMaxFocusRingWidth);
    } else if (key == QLatin1String("inset")) {
        ring.inset = wholeNumberIn(key, value, kMinFocusRingInset, kMaxFocusRingInset);
    } else if (key == QLatin1String("style")) {
        ring.style = ringStyle(key, value);
    } else {
        fail(ringMember(key), "unknown field");
    }
}

std::optional<FocusRing> ringOf(const QJsonValue& value) {
    if (value.isNull()) return std::nullopt;
    if (!value.isObject()) fail(kRingField, "expected an object or null" + found(value));
    const QJsonObject object = value.toObject();
    FocusRing ring;
    // Members are read in the object's iteration order and the first that fails stops the read;
    // members left out keep FocusRing's defaults.
    for (auto it = object.begin(); it != object.end(); ++it) {
        readRingMember(it.key(), it.value(), ring);
    }
    return ring;
}

CheckedLook checkedLookOf(const QJsonValue& value) {
    const QString text = textOf(kCheckedField, value);
    for (CheckedLook look : {CheckedLook::Normal, CheckedLook::Hot, CheckedLook::Pressed}) {
        // A look's name is the state key of the state it maps to, the same table checkedLookJson
        // writes from, so each name written is one this loop accepts.
        if (text == QLatin1String(kStateKeys[indexOf(stateOf(look))])) return look;
    }
    fail(kCheckedField, notOneOf(text, "normal, hot, pressed"));
}

}  // namespace

std::variant<std::optional<FocusRing>, AccessibilityFieldProblem> readFocusRing(
    const QJsonValue& value) {
    try {
        return ringOf(value);
    } catch (const Problem& problem) {
        return problem.problem;
    }
}

std::variant<CheckedLook, AccessibilityFieldProblem> readCheckedLook(const QJsonValue& value) {
    try {
        return checkedLookOf(value);
    } catch (const Problem& problem) {
        return problem.problem;
    }
}

std::string focusRingJson(const FocusRing& ring) {
    // Any style other than Dotted is written as solid.
    const char* style = kStyleNames[ring.style == FocusRingStyle::Dotted ? 1 : 0];
    return "{\"colour\": \"" + colourText(ring.colour) +
           "\", \"width\": " + std::to_string(ring.width) +
           ", \"inset\": " + std::to_string(ring.inset) + ", \"style\": \"" + style + "\"}";
}

std::string checkedLookJson(CheckedLook look) {
    return std::string("\"") + kStateKeys[indexOf(stateOf(look))] + "\"";
}

}  // namespace brontel
