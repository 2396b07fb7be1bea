#include "export/css_skin.h"

#include <QString>
#include <QStringList>

#include "export/export_file_names.h"
#include "export/skin_caption.h"
#include "export/state_sheet.h"
#include "render/gradient_mode.h"

namespace brontel {
namespace {

// image-set() of a file at every scale, so dense screens take the sharper image.
QString imageSet(const QString& name, const std::vector<int>& scales) {
    QStringList entries;
    for (int scale : scales) {
        entries.append(
            QStringLiteral("url(\"%1\") %2x").arg(scaledFileName(name, scale)).arg(scale));
    }
    return "image-set(" + entries.join(", ") + ")";
}

// The text-shadow that stands for the caption's effect: a white copy below and right of an
// engraved caption, above and left of an embossed one, a black one two pixels off for a
// shadow.
QString textShadow(int effect) {
    switch (effect) {
        case 1:
            return "1px 1px 0 #ffffff";
        case 2:
            return "-1px -1px 0 #ffffff";
        case 3:
            return "2px 2px 0 #000000";
        default:
            return "none";
    }
}

QString repeatRule(const FaceStyle& face) {
    const int mode = face.gradientMode();
    const bool across = mode == gradient::LeftToRight || mode == gradient::RightToLeft;
    const bool down = mode == gradient::TopToBottom || mode == gradient::BottomToTop;
    return QStringLiteral("%1 %2").arg(across ? "stretch" : "repeat", down ? "stretch" : "repeat");
}

// The look of `state` drawn from the image `fileName` (the state's own, or the focus image
// drawn over the normal face) at every scale.
QString stretchRule(const ButtonLook& look, const SkinStretch& stretch, ButtonState state,
                    const QString& fileName, const std::vector<int>& scales) {
    const FaceStyle& face = look.faces[indexOf(state)];
    const SkinCaption caption = skinCaptionOf(face);
    return QStringLiteral(
               "    border-image-source: %1;\n"
               "    border-image-slice: %2 fill;\n    border-image-repeat: %3;\n"
               "    color: %4;\n    text-align: %5;\n    text-shadow: %6;\n"
               "    white-space: %7;\n    %8\n")
        .arg(imageSet(fileName, scales))
        .arg(stretch.slice)
        .arg(repeatRule(face), caption.colour, caption.alignment, textShadow(face.textEffect()),
             face.wordWrap() ? "normal" : "nowrap", cssFontDeclarations(caption.font));
}

// The cell at `index` of the sprite sheet: a state's, or 4 for the focus image.
QString spriteRule(const ButtonLook& look, std::size_t index, SheetLayout layout) {
    const QPoint at = cellOffset(index, QSize(look.width, look.height), layout);
    return QStringLiteral("    background-position: %1px %2px;\n").arg(-at.x()).arg(-at.y());
}

QString baseRule(const ButtonLook& look, const SkinStretch& stretch, ImageFormat format,
                 const std::vector<int>& scales, SheetLayout layout) {
    QString rule = QStringLiteral(
                       "    box-sizing: border-box;\n    width: %1px;\n    height: %2px;\n"
                       "    margin: 0;\n    padding: 0;\n")
                       .arg(look.width)
                       .arg(look.height);
    if (stretch.stretches) {
        return rule + QStringLiteral(
                          "    border-style: solid;\n    border-width: %1px;\n"
                          "    border-image-width: %1px;\n    background: transparent;\n")
                          .arg(stretch.slice);
    }
    const int cells = look.focusRing ? 5 : 4;
    const QSize sheet = layout == SheetLayout::Horizontal ? QSize(cells * look.width, look.height)
                                                          : QSize(look.width, cells * look.height);
    const QString name = QString::fromUtf8(kSheetBaseName) + '.' + extensionOf(format);
    return rule + QStringLiteral(
                      "    border: 0;\n    background: %1 0 0 / %2px %3px no-repeat;\n"
                      "    color: transparent;\n    text-shadow: none;\n")
                      .arg(imageSet(name, scales))
                      .arg(sheet.width())
                      .arg(sheet.height());
}

QString header(const SkinStretch& stretch) {
    return QStringLiteral(
               "/* Brontel button skin: <button class=\"brontel-button\">...</button>\n"
               " * %1\n */\n")
        .arg(stretch.stretches
                 ? QStringLiteral("Set any width and height; the browser draws the text.")
                 : QStringLiteral("The images hold the caption (%1), so the button keeps the "
                                  "design's size.")
                       .arg(englishText(stretch.reasons)));
}

QString rule(const char* selectors, const QString& declarations) {
    return QStringLiteral("\n%1 {\n%2}\n").arg(QLatin1String(selectors), declarations);
}

// The declarations of each look: from the state's own image when the skin stretches, else
// its cell of the sprite sheet.
struct CssLooks {
    const ButtonLook& look;
    const SkinStretch& stretch;
    ImageFormat format;
    const std::vector<int>& scales;
    SheetLayout layout;

    QString of(ButtonState state) const {
        if (!stretch.stretches) return spriteRule(look, indexOf(state), layout);
        return stretchRule(look, stretch, state, stateImageFileName(state, format), scales);
    }

    // Keyboard focus shows the focus image in place of the browser's outline; hover, press
    // and the checked look come after it and win over it. Without a ring the browser's own
    // outline stays.
    QString focusRule() const {
        if (!look.focusRing) return {};
        const QString image = stretch.stretches ? stretchRule(look, stretch, ButtonState::Normal,
                                                              focusImageFileName(format), scales)
                                                : spriteRule(look, kButtonStates.size(), layout);
        return rule(".brontel-button:focus-visible", image + "    outline: none;\n");
    }
};

QString htmlEscaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

}  // namespace

QByteArray cssStyleSheet(const ButtonLook& look, const SkinStretch& stretch, ImageFormat format,
                         const std::vector<int>& scales, SheetLayout layout) {
    const CssLooks looks{look, stretch, format, scales, layout};
    QString sheet = header(stretch);
    sheet += rule(".brontel-button",
                  baseRule(look, stretch, format, scales, layout) + looks.of(ButtonState::Normal));
    sheet += looks.focusRule();
    sheet += rule(".brontel-button:hover", looks.of(ButtonState::Hot));
    sheet += rule(".brontel-button:active", looks.of(ButtonState::Pressed));
    sheet += rule(".brontel-button[aria-pressed=\"true\"]", looks.of(stateOf(look.checkedLook)));
    sheet += rule(".brontel-button:disabled, .brontel-button[aria-pressed=\"true\"]:disabled",
                  looks.of(ButtonState::Disabled));
    return sheet.toUtf8();
}

QByteArray cssDemoPage(const ButtonLook& look) {
    const QString caption = htmlEscaped(look.faces[0].caption());
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"zh\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<title>Brontel button</title>\n"
               "<link rel=\"stylesheet\" href=\"%1\">\n"
               "<style>body { margin: 0; background: #ffffff; } "
               "p { margin: 0; display: flex; gap: 16px; }</style>\n"
               "</head>\n<body>\n<p>\n"
               "<button id=\"brontel-demo\" class=\"brontel-button\">%2</button>\n"
               "<button class=\"brontel-button\" disabled>%2</button>\n"
               "</p>\n</body>\n</html>\n")
        .arg(QLatin1String(kCssSkinFileName), caption)
        .toUtf8();
}

}  // namespace brontel
