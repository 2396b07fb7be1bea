#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <string>

#include "design/design_reader.h"
#include "design/design_writer.h"
#include "design/scaled_design.h"
#include "export/export_options.h"
#include "export/rounded_region.h"

namespace brontel::fuzz {

// Whether every "picture" anywhere in the value is empty or a plain file name, which the
// reader can only find inside the folder it is given.
inline bool picturesStayInFolder(const QJsonValue& value) {
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            if (!picturesStayInFolder(item)) return false;
    }
    if (!value.isObject()) return true;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString name = it.value().toString();
        if (it.key() == QLatin1String("picture") && !name.isEmpty() &&
            (!plainName.match(name).hasMatch() || name.contains(QLatin1String(".."))))
            return false;
        if (!picturesStayInFolder(it.value())) return false;
    }
    return true;
}

// Whether reading the design text can open no file outside the folder it is read from.
inline bool picturesStayInFolder(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    return picturesStayInFolder(document.isArray() ? QJsonValue(document.array())
                                                   : QJsonValue(document.object()));
}

// Puts the files a design may name as pictures into `folder`: readable pictures and one file
// that is none. True when all were written.
inline bool fillPictureFolder(const QString& folder) {
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QFile text(folder + QStringLiteral("/notes.txt"));
    return image.save(folder + QStringLiteral("/face.bmp"), "BMP") &&
           image.save(folder + QStringLiteral("/face.png"), "PNG") &&
           text.open(QIODevice::WriteOnly) && text.write("not a picture") > 0;
}

// Makes the rounded region that clips a read design's faces at every export scale: its size
// and corners come straight from the file, and drawing the design makes it first.
inline void makeCornerRegions(const Design& design) {
    for (int scale = kSmallestScale; scale <= kLargestScale; ++scale) {
        const Design scaled = scaledDesign(design, scale);
        const RegionSize region = cornerRegionOf(scaled);
        const RoundedRegion rounded(region.width, region.height, scaled.cornerDiameter);
        static_cast<void>(rounded.rowSpan(0));
    }
}

// What is wrong with reading the design text from `folder`; empty when nothing is. A design
// is read or refused with a reason, never both or neither, its corner regions are made, and
// what the writer makes of a read design reads back as the same design: the same text once
// written again, and the same picture bytes.
inline std::string designReadingFault(const QByteArray& json, const QString& folder) {
    const DesignReading reading = parseDesign(json, "d.json", folder);
    if (reading.design.has_value() == !reading.error.empty())
        return "read and refused at once, or neither: \"" + reading.error + "\"";
    if (!reading.design) return {};
    makeCornerRegions(*reading.design);
    const std::string written = writeDesign(*reading.design);
    const DesignReading again = parseDesign(QByteArray::fromStdString(written), "w.json", folder);
    if (!again.design) return "the written design is refused: " + again.error;
    if (writeDesign(*again.design) != written) return "the written design reads back differently";
    for (std::size_t i = 0; i < again.design->states.size(); ++i) {
        if (again.design->states[i].face.picture() != reading.design->states[i].face.picture())
            return "the written design reads back with other picture bytes";
    }
    return {};
}

}  // namespace brontel::fuzz
