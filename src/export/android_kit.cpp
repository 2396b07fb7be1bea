/*
 * Builds the Android part of a skin: the paths of the nine-patch images in the density folders,
 * and the state-list selector XML that picks among them. The image paths take their folder from a
 * table indexed by scale minus one and their name from a table indexed by state. The selector is a
 * run of item lines in first-match order. It opens with a usage comment whose wording depends on
 * whether the skin stretches.
 */
#include "export/android_kit.h"

#include <QStringList>

namespace brontel {
namespace {

constexpr PerState<const char*> kDrawableNames{"brontel_button_normal", "brontel_button_hot",
                                               "brontel_button_pressed", "brontel_button_disabled"};

// Indexed by scale minus one, so scale 2 gives "drawable-xhdpi" and scale 4 gives
// "drawable-xxxhdpi"; exportOptionsProblem keeps scales within 1 to 4.
constexpr const char* kDensityFolders[] = {"drawable-mdpi", "drawable-xhdpi", "drawable-xxhdpi",
                                           "drawable-xxxhdpi"};

constexpr const char* kFocusDrawableName = "brontel_button_focused";

// The condition carries its own trailing space, so an empty condition yields a plain "<item
// android:drawable=...>" line, which matches every state.
QString item(const char* condition, const char* drawable) {
    return QStringLiteral("    <item %1android:drawable=\"@drawable/%2\" />\n")
        .arg(QLatin1String(condition), QLatin1String(drawable));
}

QString item(const char* condition, ButtonState state) {
    return item(condition, kDrawableNames[indexOf(state)]);
}

// A stretching skin only says the button may take any size. Otherwise the comment names the
// reasons and asks for the design's width and height in dp, which at mdpi are its 1x pixels.
QString usage(const ButtonLook& look, const SkinStretch& stretch) {
    QString text = QStringLiteral(
        "<!-- Brontel button: give a Button android:background=\"@drawable/brontel_button\".\n"
        "     The nine-patch images sit in the density folders beside this one.\n");
    if (stretch.stretches) {
        return text + QStringLiteral(
                          "     The button may take any size; its text is drawn by Android "
                          "inside the frame. -->\n");
    }
    return text + QStringLiteral(
                      "     The images hold the caption (%1), so give the button the design's "
                      "size,\n     %2dp by %3dp, and no text. -->\n")
                      .arg(englishText(stretch.reasons))
                      .arg(look.width)
                      .arg(look.height);
}

}  // namespace

QString androidImageFileName(ButtonState state, int scale) {
    return QStringLiteral("%1/%2.9.png")
        .arg(QLatin1String(kDensityFolders[scale - 1]),
             QLatin1String(kDrawableNames[indexOf(state)]));
}

QString androidFocusImageFileName(int scale) {
    return QStringLiteral("%1/%2.9.png")
        .arg(QLatin1String(kDensityFolders[scale - 1]), QLatin1String(kFocusDrawableName));
}

// Android uses the first item whose conditions match. Disabled therefore comes before pressed, so
// a disabled button never looks pressed, and the unconditioned normal item comes last as the
// fallback.
QByteArray androidSelector(const ButtonLook& look, const SkinStretch& stretch) {
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
    text += usage(look, stretch);
    text +=
        QStringLiteral("<selector xmlns:android=\"http://schemas.android.com/apk/res/android\">\n");
    text += item("android:state_enabled=\"false\" ", ButtonState::Disabled);
    text += item("android:state_pressed=\"true\" ", ButtonState::Pressed);
    // The checked item shows whichever state image the design's checked look maps to, not an image
    // of its own.
    text += item("android:state_checked=\"true\" ", stateOf(look.checkedLook));
    // Without a focus ring there is no focus image, so the item is left out and focus falls
    // through to the hovered or normal item.
    if (look.focusRing) text += item("android:state_focused=\"true\" ", kFocusDrawableName);
    text += item("android:state_hovered=\"true\" ", ButtonState::Hot);
    text += item("", ButtonState::Normal);
    // Encoded as UTF-8 to match the encoding the XML declaration names.
    return (text + QStringLiteral("</selector>\n")).toUtf8();
}

}  // namespace brontel
