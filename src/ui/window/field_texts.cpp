/*
 * Formats the texts that a page's font field and the shared captions field show, built from model
 * values.
 */
#include "ui/window/field_texts.h"

#include <QStringList>

#include "model/text_conversion.h"
#include "ui/texts/main_window_texts.h"

namespace brontel {

QString fontFieldText(const std::optional<FontSpec>& font) {
    if (!font) return main_window_texts::kClickToSet;
    return QString::fromStdString(font->name) + QStringLiteral(",字体大小：") +
           QString::fromStdString(numberToText(font->size));
}

// Captions are joined in PerState order with no escaping, so four empty captions give ",,,".
QString joinedCaptions(const PerState<std::string>& captions) {
    QStringList parts;
    for (const std::string& caption : captions) parts << QString::fromStdString(caption);
    return parts.join(QLatin1Char(','));
}

}  // namespace brontel
