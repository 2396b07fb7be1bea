/*
 * Opens the caption dialogs from the window's fields and carries the results to the faces. The
 * per-state handler passes the text through shared.editingText. The shared handler edits
 * shared.stateTexts in place, and the field-changed handler copies those stored texts onto every
 * face.
 */
#include "ui/handlers/caption_field_handlers.h"

#include "model/face_style.h"
#include "ui/dialogs/caption_editor.h"
#include "ui/dialogs/four_captions_dialog.h"
#include "ui/texts/main_window_texts.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/face_widget.h"
#include "ui/window/face_board.h"
#include "ui/window/field_texts.h"

namespace brontel {

namespace {

void setCaption(FaceWidget& face, const std::string& caption) {
    face.changeStyle([&caption](FaceStyle& style) { style.setCaption(caption); });
}

}  // namespace

void onStateCaptionFieldReleased(EditBox& field, FaceWidget& face, SharedSettings& shared,
                                 QWidget* window) {
    // The editor starts from whatever the field shows, including the "点击设置" placeholder.
    shared.editingText = field.content().toStdString();
    CaptionEditor::edit(shared.editingText, window);
    field.setContent(QString::fromStdString(shared.editingText));
    setCaption(face, shared.editingText);
    // The placeholder is written only after the empty caption has reached the face, so the face
    // gets an empty caption rather than the placeholder text.
    if (shared.editingText.empty()) field.setContent(main_window_texts::kClickToSet);
}

void onSharedCaptionFieldReleased(EditBox& field, SharedSettings& shared, QWidget* window) {
    FourCaptionsDialog::edit(shared.stateTexts, window);
    field.setContent(joinedCaptions(shared.stateTexts));
}

void onSharedCaptionFieldChanged(const FaceBoard& board, const SharedSettings& shared) {
    for (const ButtonState state : kButtonStates)
        setCaption(board.face(state), shared.stateTexts[indexOf(state)]);
}

}  // namespace brontel
