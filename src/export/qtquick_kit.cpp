/*
 * Writes the files for Qt Quick Controls' Imagine style: the nine-patch background names for each
 * state, the focus image and the checked look, and a Main.qml demonstration. imagineDemo joins a
 * header, a window sized from the design and two buttons made by button. Each button takes its
 * caption from the first face and, for a stretching skin, its palette and font from the caption of
 * each state's face.
 */
#include "export/qtquick_kit.h"

#include "export/skin_caption.h"

namespace brontel {
namespace {

// Read through indexOf(state). The empty first word gives the state at rest the bare name
// "button-background".
constexpr PerState<const char*> kStateWords{"", "-hovered", "-pressed", "-disabled"};

// The text as a QML string: quotes, backslashes and control characters escaped, so a
// caption from a design file stays a string.
QString qmlString(const std::string& utf8) {
    QString quoted = QStringLiteral("\"");
    for (QChar c : QString::fromStdString(utf8)) {
        // A quote or backslash gets a backslash before it, so it cannot end the string or start an
        // escape.
        if (c == '"' || c == '\\') {
            quoted += '\\' + QString(c);
        } else if (c.unicode() < 0x20 || c.category() == QChar::Other_Control) {
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

QString header() {
    return QStringLiteral(
        "// Brontel button for Qt Quick Controls' Imagine style: the button-background images\n"
        "// of this folder dress every Button once the style looks here. Try it with\n"
        "//     QT_QUICK_CONTROLS_STYLE=Imagine QT_QUICK_CONTROLS_IMAGINE_PATH=<this folder>/ "
        "qml Main.qml\n"
        "// In a program: QQuickStyle::setStyle(\"Imagine\") and the folder as Path in the\n"
        "// [Imagine] group of qtquickcontrols2.conf (or the variable above, set before the\n"
        "// engine starts, or Imagine.path on a window).\n");
}

// The caption's look as the Imagine style takes it: text at rest and hovered in buttonText,
// held down in brightText, disabled in the disabled group's buttonText.
QString captionLook(const ButtonLook& look) {
    // The font and the resting colour come from the normal face. Only the pressed and disabled
    // colours are read from their own faces, so hovering shows the resting colour.
    const SkinCaption caption = skinCaptionOf(look.faces[indexOf(ButtonState::Normal)]);
    const QFont& font = caption.font;
    // The first arg call fills %1 to %4 at once. Each later call fills the lowest marker still
    // left: %5, %6, then %7 to %9 from the three booleans.
    return QStringLiteral(
               "            palette.buttonText: \"%1\"\n"
               "            palette.brightText: \"%2\"\n"
               "            palette.disabled.buttonText: \"%3\"\n"
               "            font.family: %4\n            font.pixelSize: %5\n"
               "            font.weight: %6\n            font.italic: %7\n"
               "            font.underline: %8\n            font.strikeout: %9\n")
        .arg(caption.colour, skinCaptionOf(look.faces[indexOf(ButtonState::Pressed)]).colour,
             skinCaptionOf(look.faces[indexOf(ButtonState::Disabled)]).colour,
             quotedFamily(font.family()))
        .arg(font.pixelSize())
        .arg(font.weight())
        .arg(font.italic() ? "true" : "false", font.underline() ? "true" : "false",
             font.strikeOut() ? "true" : "false");
}

QString button(const ButtonLook& look, const SkinStretch& stretch, bool enabled) {
    // A skin that does not stretch gets the empty QML string, because its images already hold the
    // caption.
    const QString text = stretch.stretches ? qmlString(look.faces[0].caption()) : "\"\"";
    // %2 sets both enabled and checkable, so the disabled button is not checkable either.
    QString item = QStringLiteral(
                       "        Button {\n            text: %1\n            enabled: %2\n"
                       "            checkable: %2\n            width: %3\n            height: %4\n")
                       .arg(text, enabled ? "true" : "false")
                       .arg(look.width)
                       .arg(look.height);
    // Only a stretching skin lets Qt draw text, so only it needs the palette and font lines.
    if (stretch.stretches) item += captionLook(look);
    return item + QStringLiteral("        }\n");
}

// The background image named by the state's word, at `scale`.
QString backgroundFileName(const char* word, int scale) {
    const QString density = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return QStringLiteral("button-background%1%2.9.png").arg(QLatin1String(word), density);
}

}  // namespace

QString imagineImageFileName(ButtonState state, int scale) {
    return backgroundFileName(kStateWords[indexOf(state)], scale);
}

QString imagineFocusImageFileName(int scale) {
    return backgroundFileName("-focused", scale);
}

QString imagineCheckedImageFileName(int scale) {
    return backgroundFileName("-checked", scale);
}

QByteArray imagineDemo(const ButtonLook& look, const SkinStretch& stretch) {
    QString text = header();
    if (!stretch.stretches) {
        text += QStringLiteral(
                    "// The images hold the caption (%1), so the buttons keep the design's size\n"
                    "// and show no text of their own.\n")
                    .arg(englishText(stretch.reasons));
    }
    // The window leaves 64 pixels of width around the button and 80 pixels of height around two
    // stacked buttons, 16 of which are the spacing. A 120 by 40 design gives a 184 by 160 window.
    text += QStringLiteral(
                "import QtQuick\nimport QtQuick.Controls\n\nApplicationWindow {\n"
                "    visible: true\n    width: %1\n    height: %2\n    title: \"Brontel\"\n\n"
                "    Column {\n        anchors.centerIn: parent\n        spacing: 16\n")
                .arg(look.width + 64)
                .arg(2 * look.height + 80);
    // The enabled button comes first, then the disabled one, both inside the Column.
    text += button(look, stretch, true) + button(look, stretch, false);
    text += QStringLiteral("    }\n}\n");
    return text.toUtf8();
}

}  // namespace brontel
