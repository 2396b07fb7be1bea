#include "design/export_options_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

#include "design/json_type_name.h"

namespace brontel {
namespace {

constexpr const char* kField = "export";

struct Problem {
    ExportOptionsProblem problem;
};

[[noreturn]] void fail(const QString& key, const std::string& what) {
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
    fail(key, notOneOf(text, QStringLiteral("none, qss, css")));
}

ImageFormat formatNamed(const QString& key, const QJsonValue& value) {
    const QString text = textOf(key, value);
    if (const auto format = imageFormatNamed(text)) return *format;
    fail(key, notOneOf(text, QStringLiteral("bmp, png")));
}

int scaleOf(const QString& key, const QJsonValue& value) {
    const double number = value.toDouble();
    for (int scale = kSmallestScale; scale <= kLargestScale; ++scale) {
        if (value.isDouble() && number == scale) return scale;
    }
    fail(key, "each scale must be a whole number from 1 to 4");
}

std::vector<int> scalesOf(const QString& key, const QJsonValue& value) {
    if (!value.isArray()) failType(key, "an array", value);
    std::vector<int> scales;
    const QJsonArray items = value.toArray();
    for (const QJsonValue item : items) {
        const int scale = scaleOf(key, item);
        if (std::find(scales.begin(), scales.end(), scale) != scales.end()) {
            fail(key, "scale " + std::to_string(scale) + " is listed twice");
        }
        scales.push_back(scale);
    }
    if (scales.empty()) fail(key, "an export needs at least one scale");
    std::sort(scales.begin(), scales.end());
    return scales;
}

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
        throw Problem{{kField, std::string("expected an object, found ") + jsonTypeName(value)}};
    }
    const QJsonObject object = value.toObject();
    ExportOptions options;
    for (auto it = object.begin(); it != object.end(); ++it) {
        readMember(it.key(), it.value(), options);
    }
    if (options.kit == SkinKit::Qss && options.layout != SheetLayout::Files) {
        fail("layout", "the Qt skin names the four images; it takes the layout \"files\"");
    }
    return options;
}

}  // namespace

std::variant<ExportOptions, ExportOptionsProblem> readExportOptions(const QJsonValue& value) {
    try {
        return readObject(value);
    } catch (const Problem& problem) {
        return problem.problem;
    }
}

std::string exportOptionsJson(const ExportOptions& options) {
    std::string scales;
    for (int scale : options.scales) scales += (scales.empty() ? "" : ", ") + std::to_string(scale);
    return std::string("{\"format\": \"") + extensionOf(options.format).toStdString() +
           "\", \"scales\": [" + scales + "], \"layout\": \"" +
           nameOf(options.layout).toStdString() + "\", \"kit\": \"" +
           nameOf(options.kit).toStdString() + "\"}";
}

}  // namespace brontel
