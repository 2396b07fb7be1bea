/*
 * Reads and writes a design's "export" object. readExportOptions runs readObject, whose helpers
 * stop at the first problem by throwing a local Problem that carries the dotted field and a
 * message. The outer call catches it and returns it as the variant's second alternative. Members
 * are checked one at a time by key, then the whole combination by exportOptionsProblem, and the
 * scales are sorted before returning. exportOptionsJson writes the reverse.
 */
#include "design/export_options_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

#include "design/json_type_name.h"

namespace brontel {
namespace {

constexpr const char* kField = "export";

struct Problem {
    ExportObjectProblem problem;
};

[[noreturn]] void fail(const QString& key, const std::string& what) {
    // The field is reported as "export.<key>", e.g. "export.kit".
    throw Problem{{std::string(kField) + "." + key.toStdString(), what}};
}

[[noreturn]] void failType(const QString& key, const char* expected, const QJsonValue& value) {
    fail(key, std::string("expected ") + expected + ", found " + jsonTypeName(value));
}

QString textOf(const QString& key, const QJsonValue& value) {
    if (!value.isString()) failType(key, "a string", value);
    return value.toString();
}

std::string notOneOf(const QString& text, const QString& allowed) {
    return QStringLiteral("\"%1\" is not one of %2").arg(text, allowed).toStdString();
}

SheetLayout layoutNamed(const QString& key, const QJsonValue& value) {
    const QString text = textOf(key, value);
    if (const auto layout = sheetLayoutNamed(text)) return *layout;
    fail(key, notOneOf(text, QStringLiteral("files, vertical, horizontal")));
}

SkinKit kitNamed(const QString& key, const QJsonValue& value) {
    const QString text = textOf(key, value);
    if (const auto kit = skinKitNamed(text)) return *kit;
    fail(key, notOneOf(text, QStringLiteral("none, qss, css, gtk, android, qtquick")));
}

ImageFormat formatNamed(const QString& key, const QJsonValue& value) {
    const QString text = textOf(key, value);
    if (const auto format = imageFormatNamed(text)) return *format;
    fail(key, notOneOf(text, QStringLiteral("bmp, png")));
}

// A factor as listed; anything but a whole number is out of range.
int scaleOf(const QJsonValue& value) {
    const double number = value.toDouble();
    for (int scale = kSmallestScale; scale <= kLargestScale; ++scale) {
        if (value.isDouble() && number == scale) return scale;
    }
    return 0;
}

std::vector<int> scalesOf(const QString& key, const QJsonValue& value) {
    if (!value.isArray()) failType(key, "an array", value);
    std::vector<int> scales;
    const QJsonArray items = value.toArray();
    // An item has no type error of its own. A bad item becomes 0 and a repeat stays in the list,
    // leaving both for the combination check.
    for (const QJsonValue item : items) scales.push_back(scaleOf(item));
    return scales;
}

// Members are read in the order of their names, "scales" last among them, so a problem of
// the combination comes after a bad member.
[[noreturn]] void failCombination(const ExportOptionsProblem& problem,
                                  const ExportOptions& options) {
    using Kind = ExportOptionsProblem::Kind;
    // Every listed kind but KitWithSheet fails on "scales". KitWithSheet leaves the switch and
    // fails on "layout", naming the chosen kit.
    switch (problem.kind) {
        case Kind::NoScale:
            fail("scales", "an export needs at least one scale");
        case Kind::ScaleOutOfRange:
            fail("scales", "each scale must be a whole number from 1 to 4");
        case Kind::ScaleRepeated:
            fail("scales", "scale " + std::to_string(problem.scale) + " is listed twice");
        case Kind::KitWithSheet:
            break;
    }
    fail("layout", "only the web skin takes a sheet; the kit \"" +
                       nameOf(options.kit).toStdString() + "\" takes the layout \"files\"");
}

// Each known key parses its value with its own helper, which throws on a wrong type or an unlisted
// name. Any other key fails as unknown.
void readMember(const QString& key, const QJsonValue& value, ExportOptions& options) {
    if (key == QLatin1String("format")) {
        options.format = formatNamed(key, value);
    } else if (key == QLatin1String("scales")) {
        options.scales = scalesOf(key, value);
    } else if (key == QLatin1String("layout")) {
        options.layout = layoutNamed(key, value);
    } else if (key == QLatin1String("kit")) {
        options.kit = kitNamed(key, value);
    } else {
        fail(key, "unknown field");
    }
}

ExportOptions readObject(const QJsonValue& value) {
    if (!value.isObject()) {
        // A value that is not an object fails on the bare field "export", with nothing after a
        // dot.
        throw Problem{{kField, std::string("expected an object, found ") + jsonTypeName(value)}};
    }
    const QJsonObject object = value.toObject();
    ExportOptions options;
    for (auto it = object.begin(); it != object.end(); ++it) {
        readMember(it.key(), it.value(), options);
    }
    // The combination is checked only after all members are read, so a bad member is reported
    // first. Sorting follows, so the returned scales ascend, e.g. [2, 1] becomes [1, 2].
    if (const auto problem = exportOptionsProblem(options)) failCombination(*problem, options);
    std::sort(options.scales.begin(), options.scales.end());
    return options;
}

}  // namespace

std::variant<ExportOptions, ExportObjectProblem> readExportOptions(const QJsonValue& value) {
    try {
        return readObject(value);
    } catch (const Problem& problem) {
        return problem.problem;
    }
}

// Members are written in the fixed order format, scales, layout, kit. The format is written by its
// extension, the others by name, all without escaping, and the scales in stored order.
std::string exportOptionsJson(const ExportOptions& options) {
    std::string scales;
    for (int scale : options.scales) scales += (scales.empty() ? "" : ", ") + std::to_string(scale);
    return std::string("{\"format\": \"") + extensionOf(options.format).toStdString() +
           "\", \"scales\": [" + scales + "], \"layout\": \"" +
           nameOf(options.layout).toStdString() + "\", \"kit\": \"" +
           nameOf(options.kit).toStdString() + "\"}";
}

}  // namespace brontel
