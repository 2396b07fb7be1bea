/*
 * Connects a state page's font, picture and placement controls to their chooser dialogs and
 * applies the answers to that state's face. Each handler takes the dialog's answer and records it
 * as the chooser's last choice only on OK. It then writes the result into the face through
 * changeStyle and updates the page's controls to match. connectChooserHandlers ties each handler
 * to its control and captures the page by value and the face by pointer.
 */
#include "ui/handlers/chooser_handlers.h"

#include <QString>
#include <optional>

#include "design/picture_file.h"
#include "model/face_style.h"
#include "model/font_spec.h"
#include "model/text_conversion.h"
#include "ui/dialogs/chooser_dialogs.h"
#include "ui/dialogs/font_chooser.h"
#include "ui/dialogs/picture_file_chooser.h"
#include "ui/texts/main_window_texts.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/face_widget.h"
#include "ui/window/field_texts.h"
#include "ui/window/settings_page.h"

namespace brontel {
namespace {

// The placement combo's value that means no picture; every other value goes to setPictureMode
// unchanged.
constexpr int kNoPictureItem = 3;

// The font of the border row's label, which has none of its own and so reads as the
// desktop's user-interface font.
FontSpec borderLabelFont() {
    return toFontSpec(defaultUiFont());
}

void setPicture(FaceWidget& face, Bytes picture) {
    face.changeStyle([&picture](FaceStyle& style) { style.setPicture(std::move(picture)); });
}

}  // namespace

void onFontFieldReleased(const SettingsPage& page, FaceWidget& face, ChooserDialogs& dialogs) {
    const std::optional<FontSpec> chosen = dialogs.chooseFont(*page.fontChooser);
    // Only an OK updates the chooser's memory, so after a Cancel the dialog still opens on the
    // font chosen before.
    if (chosen) page.fontChooser->setLastFont(*chosen);
    FontSpec font = chosen.value_or(borderLabelFont());
    // Applies to both the dialog's font and the fallback, so the field and the face never show an
    // angle.
    font.angle = 0;  // captions chosen here are never rotated
    face.changeStyle([&font](FaceStyle& style) { style.setFont(font); });
    page.fontField->setContent(fontFieldText(font));
}

void onPictureFieldReleased(const SettingsPage& page, FaceWidget& face, ChooserDialogs& dialogs) {
    const std::optional<QString> path = dialogs.choosePictureFile(*page.pictureChooser);
    if (!path) {
        page.pictureField->setContent(QString());
        setPicture(face, {});
        page.pictureMode->setEnabled(false);
        return;
    }
    page.pictureChooser->setLastFile(*path);
    page.pictureField->setContent(*path);
    // The bytes are read from the path that was just written to the field, so the field and the
    // face's picture come from the same file.
    setPicture(face, readPictureFile(page.pictureField->content()).bytes);
    page.pictureMode->setEnabled(true);
}

void onPictureModeChosen(const SettingsPage& page, FaceWidget& face) {
    const int mode = page.pictureMode->currentValue();
    // Choosing no picture leaves the face's pictureMode as it was; only the picture is emptied.
    if (mode == kNoPictureItem) {
        page.pictureField->setEnabled(false);
        page.pictureField->setContent(main_window_texts::kClickToSet);
        setPicture(face, {});
        return;
    }
    page.pictureField->setEnabled(true);
    face.changeStyle([mode](FaceStyle& style) { style.setPictureMode(mode); });
}

void connectChooserHandlers(const SettingsPage& page, FaceWidget& face, ChooserDialogs& dialogs) {
    // Each connection uses its control as the context, so it ends when that control is destroyed.
    // The face must outlive the controls, because the lambdas reach it through this pointer.
    FaceWidget* target = &face;
    QObject::connect(page.fontField, &EditBox::activated, page.fontField,
                     [page, target, &dialogs] { onFontFieldReleased(page, *target, dialogs); });
    QObject::connect(page.pictureField, &EditBox::activated, page.pictureField,
                     [page, target, &dialogs] { onPictureFieldReleased(page, *target, dialogs); });
    QObject::connect(page.pictureMode, &ComboBox::itemChosen, page.pictureMode,
                     [page, target] { onPictureModeChosen(page, *target); });
}

}  // namespace brontel
