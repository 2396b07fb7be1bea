/*
 * Moves a Design into the main window's controls and records what those controls hold beyond the
 * face styles. showDesignInControls() fills the shared group and then each state's settings page,
 * and recordFieldsBeyondFaces() reads the same controls back. A field shows the text kept by an
 * earlier record, or else the text derived from the design. A record keeps the shown text only
 * where it differs from that derived text, and leaves the optional empty otherwise, so showing
 * after recording gives back the same text. Every control is set with its signals blocked.
 */
#include "ui/window/design_controls.h"

#include <QRadioButton>
#include <QSignalBlocker>

#include "model/text_conversion.h"
#include "ui/dialogs/font_chooser.h"
#include "ui/dialogs/picture_file_chooser.h"
#include "ui/texts/main_window_texts.h"
#include "ui/widgets/colour_picker.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/edit_box.h"
#include "ui/window/field_texts.h"
#include "ui/window/main_window.h"
#include "ui/window/settings_page.h"
#include "ui/window/shared_group.h"

namespace brontel {
namespace {

// The picture-mode item meaning no picture: showPicture() selects it for an Unused row, and
// recordPage() reads it back as Unused.
constexpr int kNoPictureItem = 3;
// "真" (item value 0) wraps, "假" (1) keeps one line.
constexpr int kWrapValue = 0;
constexpr int kOneLineValue = 1;

// The placeholder shown when a field has nothing set. It is compared by value to tell an untouched
// field from typed text.
QString clickToSet() {
    return main_window_texts::kClickToSet;
}

QString numberText(int number) {
    return QString::fromStdString(numberToText(number));
}

// What each field shows when it shows what its face gives.
QString captionFieldText(const FaceStyle& face) {
    return face.caption().empty() ? clickToSet() : QString::fromStdString(face.caption());
}
QString frameWidthText(const FaceStyle& face) {
    return numberText(face.frameWidth());
}
PictureRow pictureRowOf(const FaceStyle& face) {
    return face.picture().empty() ? PictureRow::Unused : PictureRow::InUse;
}
QString captionsFieldText(const PerState<std::string>& captions) {
    // Captions equal to a default-constructed PerState show the placeholder instead of the joined
    // texts.
    return captions == PerState<std::string>{} ? clickToSet() : joinedCaptions(captions);
}

// A recorded text wins even when it is empty.
QString kept(const std::optional<std::string>& text, const QString& given) {
    return text ? QString::fromStdString(*text) : given;
}
// If the field shows "30" and the design gives 30, the result is nullopt; if it shows "31", "31"
// is kept.
std::optional<std::string> keptIfOther(const QString& shown, const QString& given) {
    if (shown == given) return std::nullopt;
    return shown.toStdString();
}

bool isOn(const QWidget& control) {
    // Tests only the control's own enabled flag relative to its parent, so a disabled window or
    // page does not make it count as off.
    return control.isEnabledTo(control.parentWidget());
}

// Each sets the control from code, raising none of its events.
void showText(EditBox& box, const QString& text, bool enabled = true) {
    const QSignalBlocker blocker(box);
    box.setEnabled(enabled);
    box.setContent(text);
}
void showValue(ComboBox& combo, int value, bool enabled = true) {
    const QSignalBlocker blocker(combo);
    combo.setEnabled(enabled);
    combo.selectValue(value);
}
// A picker without "透明" cannot hold the default-colour marker: it shows the marker's colour
// part, black, as after a back colour of "透明" was picked.
void showColour(ColourPicker& picker, Colour colour, bool enabled = true) {
    const QSignalBlocker blocker(picker);
    picker.setEnabled(enabled);
    picker.setColour(colour == NoColour && !picker.offersNoColour() ? rgb(0, 0, 0) : colour);
}

// The gradient colours are enabled only when the gradient mode is non-zero. On the Normal page, a
// shared picture disables the mode, and the back colour is enabled only with neither a gradient
// nor a shared picture. Other pages always enable the back colour.
void showGradient(const SettingsPage& page, const FaceStyle& face, bool sharedPicture) {
    const bool normal = page.state == ButtonState::Normal;
    const bool gradient = face.gradientMode() != 0;
    showValue(*page.gradientMode, face.gradientMode(), !(normal && sharedPicture));
    // The Normal page's pickers set the gradient colours in reverse order.
    showColour(*page.gradientColours[0], normal ? face.gradientColour3() : face.gradientColour1(),
               gradient);
    showColour(*page.gradientColours[1], face.gradientColour2(), gradient);
    showColour(*page.gradientColours[2], normal ? face.gradientColour1() : face.gradientColour3(),
               gradient);
    showColour(*page.backColour, face.backColour(), !normal || (!gradient && !sharedPicture));
}

void showFrame(const SettingsPage& page, const StateDesign& look) {
    const FaceStyle& face = look.face;
    // The frame colours and width are enabled only for the gradient-frame border.
    const bool frame = face.border() == border::GradientFrame;
    showValue(*page.border, face.border());
    // Frame pickers set the frame colours in reverse order on every page.
    showColour(*page.frameColours[0], face.frameColour3(), frame);
    showColour(*page.frameColours[1], face.frameColour2(), frame);
    showColour(*page.frameColours[2], face.frameColour1(), frame);
    showText(*page.frameWidth, kept(look.window.frameWidthField, frameWidthText(face)), frame);
}

void showCaption(const SettingsPage& page, const StateDesign& look) {
    const FaceStyle& face = look.face;
    showText(*page.fontField, fontFieldText(face.font()));
    showValue(*page.textEffect, face.textEffect());
    showColour(*page.textColour, face.textColour());
    // A face wordWrap() of 1 selects the wrapping item, and any other value selects the one-line
    // item.
    showValue(*page.wordWrap, face.wordWrap() == 1 ? kWrapValue : kOneLineValue);
    showText(*page.captionField, kept(look.window.captionField, captionFieldText(face)));
    const auto& positions = main_window_texts::kAlignmentPositions;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // A radio button is checked only when both its horizontal and vertical alignment match the
        // face. A pair that is not in the list leaves all of them unchecked.
        const QSignalBlocker blocker(page.alignment[i]);
        page.alignment[i]->setChecked(positions[i].hAlign == face.hAlign() &&
                                      positions[i].vAlign == face.vAlign());
    }
}

void showPicture(const SettingsPage& page, const StateDesign& look) {
    // A recorded row takes precedence over the one derived from whether the face has a picture.
    const PictureRow row = look.window.pictureRow.value_or(pictureRowOf(look.face));
    const int item = row == PictureRow::Unused ? kNoPictureItem : look.face.pictureMode();
    // A Cleared row disables the mode combo; recordPage() reads a disabled combo back as Cleared.
    showValue(*page.pictureMode, item, row != PictureRow::Cleared);
    QString field = clickToSet();
    // InUse shows the kept text or the placeholder, Cleared shows an empty field, and Unused shows
    // the placeholder with the field disabled.
    if (row == PictureRow::InUse) field = kept(look.window.pictureField, clickToSet());
    if (row == PictureRow::Cleared) field.clear();
    showText(*page.pictureField, field, row != PictureRow::Unused);
    page.pictureChooser->setLastFile(kept(look.window.pictureChooser, {}));
    page.fontChooser->setLastFont(look.window.fontChooser.value_or(FontSpec{}));
}

void showPage(const SettingsPage& page, const StateDesign& look, bool sharedPicture) {
    showGradient(page, look.face, sharedPicture);
    showCaption(page, look);
    showFrame(page, look);
    showPicture(page, look);
    showColour(*page.canvasColour, look.canvasColour);
}

// The caption and frame-width fields are recorded on every call. The picture row is written only
// when it differs from what the face gives, the picture field only for an InUse row, and the font
// only when it differs from a default FontSpec.
void recordPage(const SettingsPage& page, StateDesign& look) {
    const FaceStyle& face = look.face;
    PageFields& fields = look.window;
    fields.captionField = keptIfOther(page.captionField->content(), captionFieldText(face));
    fields.frameWidthField = keptIfOther(page.frameWidth->content(), frameWidthText(face));
    PictureRow row = PictureRow::InUse;
    // A disabled mode combo means Cleared, the no-picture item means Unused, and anything else
    // means InUse.
    if (!isOn(*page.pictureMode)) {
        row = PictureRow::Cleared;
    } else if (page.pictureMode->currentValue() == kNoPictureItem) {
        row = PictureRow::Unused;
    }
    if (row != pictureRowOf(face)) fields.pictureRow = row;
    if (row == PictureRow::InUse) {
        fields.pictureField = keptIfOther(page.pictureField->content(), clickToSet());
    }
    fields.pictureChooser = keptIfOther(page.pictureChooser->lastFile(), {});
    if (page.fontChooser->lastFont() != FontSpec{})
        fields.fontChooser = page.fontChooser->lastFont();
}

}  // namespace

void showDesignInControls(const Design& design, const MainWindow& window) {
    const SharedGroup& group = window.sharedGroup();
    const SharedFields& fields = design.window;
    // Any text other than the placeholder counts as a shared picture, and the pages use that to
    // disable the Normal page's gradient mode and back colour.
    const QString sharedPicture = kept(fields.pictureField, clickToSet());
    showText(*group.heightField, kept(fields.heightField, numberText(design.height)));
    showText(*group.widthField, kept(fields.widthField, numberText(design.width)));
    showText(*group.cornerField, kept(fields.cornerField, numberText(design.cornerDiameter)));
    showText(*group.captionsField, kept(fields.captionsField, captionsFieldText(fields.captions)));
    showText(*group.pictureField, sharedPicture);
    group.pictureChooser->setLastFile(kept(fields.pictureChooser, {}));
    // Without a recorded colour, the shared picker shows the first state's canvas colour.
    showColour(*group.canvasColour, fields.canvasColour.value_or(design.states[0].canvasColour));
    for (ButtonState state : kButtonStates) {
        showPage(window.settingsPage(state), design.states[indexOf(state)],
                 sharedPicture != clickToSet());
    }
}

void recordFieldsBeyondFaces(const MainWindow& window, const SharedSettings& shared,
                             Design& design) {
    const SharedGroup& group = window.sharedGroup();
    SharedFields& fields = design.window;
    fields.heightField = keptIfOther(group.heightField->content(), numberText(design.height));
    fields.widthField = keptIfOther(group.widthField->content(), numberText(design.width));
    fields.cornerField =
        keptIfOther(group.cornerField->content(), numberText(design.cornerDiameter));
    // The captions are taken from the shared settings first, so the derived text compared below
    // reflects them.
    fields.captions = shared.stateTexts;
    fields.captionsField =
        keptIfOther(group.captionsField->content(), captionsFieldText(fields.captions));
    fields.pictureField = keptIfOther(group.pictureField->content(), clickToSet());
    fields.pictureChooser = keptIfOther(group.pictureChooser->lastFile(), {});
    // Recorded only when it differs from the first state's canvas colour; otherwise the earlier
    // value is left as it was.
    if (group.canvasColour->colour() != design.states[0].canvasColour) {
        fields.canvasColour = group.canvasColour->colour();
    }
    for (ButtonState state : kButtonStates) {
        // indexOf(state) pairs each settings page with its own state's design.
        recordPage(window.settingsPage(state), design.states[indexOf(state)]);
    }
}

}  // namespace brontel
