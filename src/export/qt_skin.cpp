#include "export/qt_skin.h"

#include <QStringList>

#include "export/skin_caption.h"
#include "render/gradient_mode.h"

namespace brontel {
namespace {

QString imageUrl(const QString& fileName) {
    return QStringLiteral("url(%1:%2)").arg(QLatin1String(kQtSkinSearchPrefix), fileName);
}

// The declarations every state shares: how the image is laid over the button.
QString commonRule(const ButtonLook& look, const SkinStretch& stretch) {
    QString rule =
        QStringLiteral("    border-width: %1px;\n    padding: 0px;\n").arg(stretch.slice);
    if (!stretch.stretches) {
        rule += QStringLiteral(
                    "    min-width: %1px;\n    max-width: %1px;\n"
                    "    min-height: %2px;\n    max-height: %2px;\n    color: transparent;\n")
                    .arg(look.width)
                    .arg(look.height);
    }
    return rule;
}

// How the image's edges and middle fill a larger button along each axis: a face that does
// not change along an axis is repeated, which keeps every pixel exact; a gradient running
// along the axis is stretched, which keeps its colours in order.
QString fillRule(const FaceStyle& face) {
    const int mode = face.gradientMode();
    const bool across = mode == gradient::LeftToRight || mode == gradient::RightToLeft;
    const bool down = mode == gradient::TopToBottom || mode == gradient::BottomToTop;
    return QStringLiteral("%1 %2").arg(across ? "stretch" : "repeat", down ? "stretch" : "repeat");
}

// The look of `state`, its image the file `fileName` (the state's own, or the focus image
// drawn over the normal face).
QString stateRule(const ButtonLook& look, const SkinStretch& stretch, ButtonState state,
                  const QString& fileName) {
    const int s = stretch.slice;
    QString rule = QStringLiteral("    border-image: %1 %2 %2 %2 %2 %3;\n")
                       .arg(imageUrl(fileName))
                       .arg(s)
                       .arg(fillRule(look.faces[indexOf(state)]));
    if (stretch.stretches) {
        const SkinCaption caption = skinCaptionOf(look.faces[indexOf(state)]);
        rule += QStringLiteral("    color: %1;\n    text-align: %2;\n    %3\n")
                    .arg(caption.colour, caption.alignment, cssFontDeclarations(caption.font));
    }
    return rule;
}

QString header(const SkinStretch& stretch) {
    QString text = QStringLiteral(
        "/* Brontel button skin. Dress a QPushButton with it:\n"
        " *     QDir::addSearchPath(\"brontel\", \"<the folder of this file>\");\n"
        " *     app.setStyleSheet(<the text of this file>);\n"
        " *     button->setObjectName(\"brontel\");\n"
        " * A checkable button (button->setCheckable(true)) shows its checked look.\n");
    text += stretch.stretches
                ? QStringLiteral(" * The button may take any size; its text is drawn by Qt.\n")
                : QStringLiteral(
                      " * The images hold the caption (%1), so the button keeps the\n"
                      " * design's size and its own text is not shown.\n")
                      .arg(englishText(stretch.reasons));
    return text + QStringLiteral(" */\n");
}

QString rule(const QString& selectors, const QString& declarations) {
    return QStringLiteral("\n%1 {\n%2}\n").arg(selectors, declarations);
}

QString selector(const char* pseudoStates) {
    return QStringLiteral("QPushButton#brontel%1").arg(QLatin1String(pseudoStates));
}

// Keyboard focus shows the focus image in place of the toolkit's own mark; hover, press and
// the checked look come after it and win over it. Without a ring the toolkit's mark stays.
QString focusRule(const ButtonLook& look, const SkinStretch& stretch, ImageFormat format) {
    if (!look.focusRing) return {};
    return rule(selector(":focus"),
                stateRule(look, stretch, ButtonState::Normal, focusImageFileName(format)) +
                    QStringLiteral("    outline: none;\n"));
}

// A checked button keeps its look under the pointer; a disabled one looks disabled whether
// checked or not.
QString checkedAndDisabledRules(const ButtonLook& look, const SkinStretch& stretch,
                                ImageFormat format) {
    const ButtonState checked = stateOf(look.checkedLook);
    const ButtonState disabled = ButtonState::Disabled;
    return rule(selector(":checked") + ", " + selector(":checked:hover"),
                stateRule(look, stretch, checked, stateImageFileName(checked, format))) +
           rule(selector(":disabled") + ", " + selector(":checked:disabled"),
                stateRule(look, stretch, disabled, stateImageFileName(disabled, format)));
}

QString plainStateRule(const ButtonLook& look, const SkinStretch& stretch, ButtonState state,
                       ImageFormat format, const char* pseudoState) {
    return rule(selector(pseudoState),
                stateRule(look, stretch, state, stateImageFileName(state, format)));
}

}  // namespace

QByteArray qtStyleSheet(const ButtonLook& look, const SkinStretch& stretch, ImageFormat format) {
    const ButtonState normal = ButtonState::Normal;
    QString sheet = header(stretch);
    sheet += rule(selector(""),
                  commonRule(look, stretch) +
                      stateRule(look, stretch, normal, stateImageFileName(normal, format)));
    sheet += focusRule(look, stretch, format);
    sheet += plainStateRule(look, stretch, ButtonState::Hot, format, ":hover");
    sheet += plainStateRule(look, stretch, ButtonState::Pressed, format, ":pressed");
    sheet += checkedAndDisabledRules(look, stretch, format);
    return sheet.toUtf8();
}

}  // namespace brontel
