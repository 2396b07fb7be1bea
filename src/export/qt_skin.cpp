#include "export/qt_skin.h"

#include <QStringList>

#include "export/skin_caption.h"
#include "render/gradient_mode.h"

namespace brontel {
namespace {

constexpr PerState<const char*> kPseudoStates{"", ":hover", ":pressed", ":disabled"};

QString imageUrl(ButtonState state, ImageFormat format) {
    return QStringLiteral("url(%1:%2)")
        .arg(QLatin1String(kQtSkinSearchPrefix), stateImageFileName(state, format));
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

QString stateRule(const ButtonLook& look, const SkinStretch& stretch, ButtonState state,
                  ImageFormat format) {
    const int s = stretch.slice;
    QString rule = QStringLiteral("    border-image: %1 %2 %2 %2 %2 %3;\n")
                       .arg(imageUrl(state, format))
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
        " *     button->setObjectName(\"brontel\");\n");
    text += stretch.stretches
                ? QStringLiteral(" * The button may take any size; its text is drawn by Qt.\n")
                : QStringLiteral(
                      " * The images hold the caption (%1), so the button keeps the\n"
                      " * design's size and its own text is not shown.\n")
                      .arg(stretch.reasons.join("; "));
    return text + QStringLiteral(" */\n");
}

}  // namespace

QByteArray qtStyleSheet(const ButtonLook& look, const SkinStretch& stretch, ImageFormat format) {
    QString sheet = header(stretch);
    for (ButtonState state : kButtonStates) {
        sheet += QStringLiteral("\nQPushButton#brontel%1 {\n").arg(kPseudoStates[indexOf(state)]);
        if (state == ButtonState::Normal) sheet += commonRule(look, stretch);
        sheet += stateRule(look, stretch, state, format) + "}\n";
    }
    return sheet.toUtf8();
}

}  // namespace brontel
